/*
 * Turns a resource script into a Script holding strings, menus, dialogs, accelerator tables and
 * the data of bitmap, icon and cursor files. CompileScript has the preprocessor produce a token
 * list, and a recursive-descent parser then walks it once and fills the Script as it goes. The
 * parsing methods share one token index and one recorded error: a false return means the error is
 * already stored, and callers simply back out. Strings are stored as they are read, while the
 * other resources are appended when complete, so a failed compile can leave a partly filled
 * Script.
 */
#include "compiler.h"

#include <cctype>
#include <cstring>

#include "builtins.h"

namespace rc {

namespace {

// kWsCaption contains the kWsBorder bit (0x00C00000 is 0x00800000 | 0x00400000), so a dialog given
// a caption also has a border.
constexpr uint32_t kWsPopup = 0x80000000, kWsChild = 0x40000000, kWsVisible = 0x10000000;
constexpr uint32_t kWsCaption = 0x00C00000, kWsBorder = 0x00800000, kWsSysMenu = 0x00080000;
constexpr uint32_t kWsGroup = 0x00020000, kWsTabStop = 0x00010000, kDsSetFont = 0x40;

// Ignores case in a but not in b, so b must be written in upper case: "begin" matches "BEGIN", but
// nothing matches a b of "begin". The cast is needed because toupper is undefined for negative
// char values.
bool SameWord(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// Unquoted and quoted resource names go through this before they are stored, which makes the plain
// == in the duplicate checks ignore case.
std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Wording for error messages. A string keeps its double quotes, so the string "END" can be told
// from the keyword 'END'.
std::string Describe(const Token& t) {
    switch (t.kind) {
    case TokenKind::End:
        return "the end of the file";
    case TokenKind::String:
        return "string \"" + t.text + "\"";
    default:
        return "'" + t.text + "'";
    }
}

// Default styles of the control statements, with the class each makes.
struct ControlKind {
    // Must be in upper case, since SameWord folds just the script's side.
    const char* keyword;
    const char* className;
    // Control() adds the child and visible bits, so they are not part of this value.
    uint32_t style;
    // True when the statement starts with a text, as in LTEXT "Name", 5, ...; false when it starts
    // with the id, as in EDITTEXT 5, ....
    bool hasText;
};
// CONTROL and ICON are missing here because Control() parses them separately: their operands come
// in a different order or are partly optional.
const ControlKind kControls[] = {
    {"LTEXT", "STATIC", 0x0 | kWsGroup, true},
    {"RTEXT", "STATIC", 0x2 | kWsGroup, true},
    {"CTEXT", "STATIC", 0x1 | kWsGroup, true},
    {"PUSHBUTTON", "BUTTON", 0x0 | kWsTabStop, true},
    {"DEFPUSHBUTTON", "BUTTON", 0x1 | kWsTabStop, true},
    {"CHECKBOX", "BUTTON", 0x2 | kWsTabStop, true},
    {"AUTOCHECKBOX", "BUTTON", 0x3 | kWsTabStop, true},
    {"STATE3", "BUTTON", 0x5 | kWsTabStop, true},
    {"AUTO3STATE", "BUTTON", 0x6 | kWsTabStop, true},
    {"RADIOBUTTON", "BUTTON", 0x4, true},
    {"AUTORADIOBUTTON", "BUTTON", 0x9, true},
    {"GROUPBOX", "BUTTON", 0x7, true},
    {"EDITTEXT", "EDIT", 0x0 | kWsBorder | kWsTabStop, false},
    {"LISTBOX", "LISTBOX", 0x1 | kWsBorder, false},
    {"COMBOBOX", "COMBOBOX", 0x1 | kWsTabStop, false},
    {"SCROLLBAR", "SCROLLBAR", 0x0, false},
};

// Keeps references to the tokens and options and a plain pointer to the Script, so all three must
// outlive it. The token list must not be empty and must finish with an End token, which is what
// stops the loops. The error state is never reset, so use one Parser for one run.
class Parser {
public:
    Parser(const std::vector<Token>& tokens, const CompileOptions& options, Script* script)
        : t_(tokens), options_(options), script_(script) {}

    // A script with no statements succeeds. The caller's error is written just on failure.
    bool Run(Diagnostic* error) {
        while (ok_ && Peek().kind != TokenKind::End)
            Statement();
        if (!ok_) *error = error_;
        return ok_;
    }

private:
    // Stops at the last token, so looking past the end keeps returning End: with 5 tokens and i_
    // at 4, Peek(1) still gives token 4. An empty list would make size() - 1 wrap around.
    const Token& Peek(size_t ahead = 0) const {
        size_t i = std::min(i_ + ahead, t_.size() - 1);
        return t_[i];
    }
    // Returns the token it steps over and never moves past the last one. The reference stays valid
    // because the list does not change during parsing, so callers can keep a token and use its
    // position in a later error.
    const Token& Next() {
        const Token& t = t_[i_];
        if (i_ + 1 < t_.size()) ++i_;
        return t;
    }
    // The first error wins; later ones, raised while callers back out, are ignored. The result is
    // false in every case, so a bool method can end with return Fail(...), and a void one casts it
    // away.
    bool Fail(const Token& at, const std::string& message) {
        if (ok_) {
            ok_ = false;
            error_.where = at.where;
            error_.message = message;
        }
        return false;
    }
    // Keywords must be identifier tokens, so a quoted "BEGIN" is plain text and does not open a
    // block.
    bool IsWord(const Token& t, const char* w) const {
        return t.kind == TokenKind::Identifier && SameWord(t.text, w);
    }
    bool IsPunct(const Token& t, const char* p) const {
        return t.kind == TokenKind::Punct && t.text == p;
    }
    bool IsBegin(const Token& t) const { return IsWord(t, "BEGIN") || IsPunct(t, "{"); }
    bool IsEnd(const Token& t) const { return IsWord(t, "END") || IsPunct(t, "}"); }
    // Consumes the token just when it matches; on failure the index still points at the token the
    // message describes.
    bool Expect(const char* punct, const char* what) {
        if (IsPunct(Peek(), punct)) {
            Next();
            return true;
        }
        return Fail(Peek(), std::string("expected '") + punct + "' " + what + ", found " +
                                Describe(Peek()));
    }
    bool ExpectBegin(const char* what) {
        if (IsBegin(Peek())) {
            Next();
            return true;
        }
        return Fail(Peek(), std::string("expected BEGIN ") + what + ", found " + Describe(Peek()));
    }
    bool SkipComma() {
        if (IsPunct(Peek(), ",")) {
            Next();
            return true;
        }
        return false;
    }
    // Takes any number of these words in any order and drops them, since nothing in the Script
    // records them.
    void SkipMemoryOptions() {
        static const char* const kOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED",
                                               "PURE",        "IMPURE",   "PRELOAD",
                                               "LOADONCALL",  "SHARED",   "NONSHARED"};
        for (;;) {
            bool any = false;
            for (const char* o : kOptions)
                if (IsWord(Peek(), o)) any = true;
            if (!any) return;
            Next();
        }
    }

    // Arithmetic over numbers and the built-in constants, as C orders it.
    bool Primary(int64_t* v) {
        const Token& t = Peek();
        if (IsPunct(t, "(")) {
            Next();
            if (!Expr(v, 0)) return false;
            return Expect(")", "to close the expression");
        }
        // The operand is another Primary, so signs bind tighter than any binary operator and can
        // be stacked: -~1 is -(-2), which is 2.
        if (IsPunct(t, "-") || IsPunct(t, "~") || IsPunct(t, "+")) {
            char op = Next().text[0];
            if (!Primary(v)) return false;
            *v = op == '-' ? -*v : op == '~' ? ~*v : *v;
            return true;
        }
        if (t.kind == TokenKind::Number) {
            *v = Next().value;
            return true;
        }
        if (t.kind == TokenKind::Identifier) {
            uint32_t value;
            // Built-in constants are the only names known at this point; a name from the script's
            // own defines must already have been replaced by the preprocessor.
            if (BuiltinConstant(t.text, &value)) {
                // A constant of 0xFFFFFFFF is read as -1 so that it passes Number16 and becomes
                // 65535. Other values stay positive, so 0x80000000 is 2147483648 and not a
                // negative number.
                Next();
                *v = static_cast<int32_t>(value) == -1 ? -1 : static_cast<int64_t>(value);
                return true;
            }
            return Fail(t, "'" + t.text + "' is not defined");
        }
        return Fail(t, "expected a number, found " + Describe(t));
    }
    // level 0: |, 1: &, 2: + -, 3: * /
    bool Expr(int64_t* v, int level) {
        // Each level reads its operands from the next one up, which gives the precedence: for 2 +
        // 3 * 4, level 2 reads 2, gets 12 from level 3 as its right side, and ends with 14.
        if (level == 4) return Primary(v);
        if (!Expr(v, level + 1)) return false;
        static const char* const kOps[4][2] = {
            {"|", nullptr}, {"&", nullptr}, {"+", "-"}, {"*", "/"}};
        for (;;) {
            const Token& t = Peek();
            const char* op = nullptr;
            for (const char* o : kOps[level])
                if (o && IsPunct(t, o)) op = o;
            if (!op) return true;
            Next();
            int64_t r;
            // Reading the right side one level higher leaves the next operator of this level to
            // the loop, so equal operators group from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
            if (!Expr(&r, level + 1)) return false;
            switch (op[0]) {
            case '|':
                *v |= r;
                break;
            case '&':
                *v &= r;
                break;
            case '+':
                *v += r;
                break;
            case '-':
                *v -= r;
                break;
            case '*':
                *v *= r;
                break;
            case '/':
                // t is still the '/' token here, so the error points at the operator.
                if (r == 0) return Fail(t, "division by zero");
                *v /= r;
                break;
            }
        }
    }
    // Accepts the signed and the unsigned 16-bit range together, so -1 and 65535 both store 0xFFFF
    // while 65536 is an error. The first token is kept because by the time of the range check the
    // index is past the expression.
    bool Number16(uint16_t* out, const char* what) {
        const Token& at = Peek();
        int64_t v;
        if (!Expr(&v, 0)) return false;
        if (v < -32768 || v > 65535) return Fail(at, std::string(what) + " is out of range");
        *out = static_cast<uint16_t>(v);
        return true;
    }
    // Signed range only: 40000 passes Number16 but is an error here.
    bool Coordinate(int16_t* out) {
        const Token& at = Peek();
        int64_t v;
        if (!Expr(&v, 0)) return false;
        if (v < -32768 || v > 32767) return Fail(at, "coordinate is out of range");
        *out = static_cast<int16_t>(v);
        return true;
    }
    // Terms joined by |; NOT clears its term's bits from what the left side (or the default) has.
    bool Style(uint32_t base, uint32_t* out) {
        // Terms are read from level 1, which leaves each | to this loop so that NOT can apply to a
        // single term. From the EDITTEXT default 0x50810000, NOT WS_BORDER clears 0x00800000 and
        // leaves 0x50010000. Terms apply from left to right, so NOT does not affect bits that a
        // later term sets.
        uint32_t acc = base;
        for (;;) {
            bool clear = false;
            if (IsWord(Peek(), "NOT")) {
                Next();
                clear = true;
            }
            int64_t v;
            if (!Expr(&v, 1)) return false;
            // Keeps the low 32 bits, so a negative value from ~ or - becomes the matching bit
            // pattern.
            uint32_t bits = static_cast<uint32_t>(v);
            acc = clear ? acc & ~bits : acc | bits;
            if (!IsPunct(Peek(), "|")) break;
            Next();
        }
        *out = acc;
        return true;
    }
    bool String(std::string* out, const char* what) {
        if (Peek().kind != TokenKind::String)
            return Fail(Peek(),
                        std::string("expected a string ") + what + ", found " + Describe(Peek()));
        *out = Next().text;
        return true;
    }
    // A string or an unknown identifier is a name, stored in upper case: SampleKeys becomes
    // SAMPLEKEYS. Anything else is parsed as a number.
    bool Name(ResourceName* name) {
        const Token& t = Peek();
        if (t.kind == TokenKind::String) {
            name->isNumber = false;
            name->name = Upper(Next().text);
            return true;
        }
        uint32_t builtin;
        // An identifier that is also a built-in constant counts as a number, so such a word can
        // name a resource only when it is quoted.
        if (t.kind == TokenKind::Identifier && !BuiltinConstant(t.text, &builtin)) {
            name->isNumber = false;
            name->name = Upper(Next().text);
            return true;
        }
        name->isNumber = true;
        return Number16(&name->number, "resource number");
    }

    void Statement() {
        const Token& first = Peek();
        // STRINGTABLE and LANGUAGE have no resource name in front, so they must be tested before
        // Name() would take the word as one.
        if (IsWord(first, "STRINGTABLE")) {
            Next();
            StringTable();
            return;
        }
        if (IsWord(first, "LANGUAGE")) { // one language only: the numbers are read and dropped
            Next();
            int64_t v;
            // The last result can be ignored, because a failure is already recorded in ok_ and Run
            // stops on it.
            if (Expr(&v, 0) && Expect(",", "between the language numbers")) Expr(&v, 0);
            return;
        }
        ResourceName name;
        if (!Name(&name)) return;
        const Token& type = Peek();
        if (type.kind != TokenKind::Identifier)
            return (void)Fail(type, "expected a resource type after " + name.Describe() +
                                        ", found " + Describe(type));
        // type still refers to the type word after this step. The resource methods take it as the
        // place to report duplicates and to record as the resource's position.
        Next();
        if (IsWord(type, "MENU")) return MenuResource(name, type);
        if (IsWord(type, "DIALOG")) return DialogResource(name, type);
        if (IsWord(type, "ACCELERATORS")) return AcceleratorResource(name, type);
        if (IsWord(type, "BITMAP")) return RawFile(RawKind::Bitmap, name, type);
        if (IsWord(type, "ICON")) return RawFile(RawKind::Icon, name, type);
        if (IsWord(type, "CURSOR")) return RawFile(RawKind::Cursor, name, type);
        Fail(type, "unknown resource type '" + type.text + "'");
    }

    // Every STRINGTABLE in a script adds to the same map, so an id must be unique across all of
    // them and not just within its own block.
    void StringTable() {
        SkipMemoryOptions();
        if (!ExpectBegin("after STRINGTABLE")) return;
        while (ok_ && !IsEnd(Peek())) {
            const Token& at = Peek();
            if (at.kind == TokenKind::End) return (void)Fail(at, "STRINGTABLE without END");
            uint16_t id;
            if (!Number16(&id, "string id")) return;
            // The comma is optional: 100 "Hello" and 100, "Hello" mean the same.
            SkipComma();
            std::string text;
            if (!String(&text, "after the string id")) return;
            // The limit applies to the text in the token, and a string of exactly 255 characters
            // passes.
            if (text.size() > 255)
                return (void)Fail(at, "string " + std::to_string(id) +
                                          " is longer than 255 characters");
            auto it = script_->strings.find(id);
            if (it != script_->strings.end())
                return (void)Fail(at, "string " + std::to_string(id) +
                                          " is defined twice (first at " + it->second.where.file +
                                          ":" + std::to_string(it->second.where.line) + ")");
            script_->strings[id] = StringEntry{text, at.where};
        }
        Next();
    }

    // Options may be separated by commas or by spaces alone, but a comma must be followed by an
    // option. Bits are added to what flags already holds, so a popup keeps its kMenuPopup bit. A
    // zero f means "not an option", which works as long as no option has the value 0.
    bool MenuOptions(uint16_t* flags) {
        for (;;) {
            size_t save = i_;
            bool comma = SkipComma();
            const Token& t = Peek();
            uint16_t f = IsWord(t, "CHECKED")        ? kMenuChecked
                         : IsWord(t, "GRAYED")       ? kMenuGrayed
                         : IsWord(t, "INACTIVE")     ? kMenuInactive
                         : IsWord(t, "MENUBARBREAK") ? kMenuBarBreak
                         : IsWord(t, "MENUBREAK")    ? kMenuBreak
                         : IsWord(t, "HELP")         ? kMenuHelp
                                                     : 0;
            if (!f) {
                if (comma) return Fail(t, "unknown menu item option " + Describe(t));
                i_ = save;
                return true;
            }
            Next();
            *flags |= f;
        }
    }
    // Calls itself for each POPUP. The menu bar is depth 0 and depth 16 is the deepest accepted,
    // which bounds the recursion however the script nests.
    bool MenuItems(std::vector<MenuItem>* items, int depth) {
        if (depth > 16) return Fail(Peek(), "menu nested too deeply");
        if (!ExpectBegin("to open the menu items")) return false;
        while (ok_ && !IsEnd(Peek())) {
            const Token& t = Peek();
            MenuItem item;
            if (IsWord(t, "MENUITEM")) {
                Next();
                if (IsWord(Peek(), "SEPARATOR")) {
                    Next();
                    item.flags = kMenuSeparator;
                } else {
                    if (!String(&item.text, "for the menu item")) return false;
                    if (!Expect(",", "after the menu item's text")) return false;
                    if (!Number16(&item.id, "command id")) return false;
                    if (!MenuOptions(&item.flags)) return false;
                }
            } else if (IsWord(t, "POPUP")) {
                Next();
                if (!String(&item.text, "for the popup")) return false;
                // Set before MenuOptions, which adds to the flags; setting it afterwards would
                // drop options such as GRAYED.
                item.flags = kMenuPopup;
                if (!MenuOptions(&item.flags)) return false;
                if (!MenuItems(&item.items, depth + 1)) return false;
            } else {
                // The end of the file also arrives here, since IsEnd looks for the word END or a
                // brace and not for the End token.
                return Fail(t, "expected MENUITEM, POPUP or END in the menu, found " + Describe(t));
            }
            items->push_back(std::move(item));
        }
        Next();
        return ok_;
    }
    void MenuResource(const ResourceName& name, const Token& at) {
        SkipMemoryOptions();
        // Duplicates are looked for among menus alone, so a menu and a dialog may share a name or
        // number.
        for (const Menu& m : script_->menus)
            if (m.name == name)
                return (void)Fail(at, "menu " + name.Describe() + " is defined twice");
        Menu menu;
        menu.name = name;
        menu.where = at.where;
        if (MenuItems(&menu.items, 0)) script_->menus.push_back(std::move(menu));
    }

    // The text of a control: a string, or a resource named by number or name (icons).
    bool ControlText(DialogControl* c) {
        // A quoted string is kept as written, while a bare name is stored in upper case, so an
        // unquoted AppIcon becomes APPICON.
        const Token& t = Peek();
        if (t.kind == TokenKind::String) {
            c->text = Next().text;
            return true;
        }
        ResourceName n;
        if (!Name(&n)) return false;
        // A number goes to textOrdinal and leaves text empty; a name does the opposite.
        if (n.isNumber)
            c->textOrdinal = n.number;
        else
            c->text = n.name;
        return true;
    }
    bool Rect(DialogControl* c, bool sizeOptional, bool* hadSize) {
        if (!Coordinate(&c->x) || !Expect(",", "between the control's coordinates") ||
            !Coordinate(&c->y))
            return false;
        *hadSize = false;
        // Without a comma after y an optional size is absent, and that is not an error. Once the
        // comma is there, both cx and cy are required.
        if (sizeOptional && !IsPunct(Peek(), ",")) return true;
        if (!Expect(",", "between the control's coordinates") || !Coordinate(&c->cx) ||
            !Expect(",", "between the control's coordinates") || !Coordinate(&c->cy))
            return false;
        *hadSize = true;
        return true;
    }
    // Handles three layouts: CONTROL, which spells out class and style before the rectangle; ICON,
    // whose size may be left out; and the shorthand statements of kControls, whose class and
    // default style come from the table.
    bool Control(Dialog* d) {
        const Token& t = Peek();
        DialogControl c;
        bool hadSize = false;
        if (IsWord(t, "CONTROL")) {
            Next();
            if (!ControlText(&c) || !Expect(",", "after the control's text") ||
                !Number16(&c.id, "control id") || !Expect(",", "after the control id"))
                return false;
            const Token& cls = Peek();
            if (cls.kind == TokenKind::String || cls.kind == TokenKind::Identifier) {
                // A quoted class name keeps its case and a bare one is stored in upper case. cls
                // is a reference into the token list, so it stays good after Next().
                c.className = cls.kind == TokenKind::String ? Next().text : Upper(Next().text);
            } else {
                return Fail(cls, "expected the control's class, found " + Describe(cls));
            }
            if (c.className.empty()) return Fail(cls, "the control's class is empty");
            if (!Expect(",", "after the control's class") ||
                !Style(kWsChild | kWsVisible, &c.style) ||
                !Expect(",", "after the control's style") || !Rect(&c, false, &hadSize))
                return false;
        } else if (IsWord(t, "ICON")) {
            Next();
            c.className = "STATIC";
            if (!ControlText(&c) || !Expect(",", "after the icon's name") ||
                !Number16(&c.id, "control id") || !Expect(",", "after the control id") ||
                !Rect(&c, true, &hadSize))
                return false;
            c.style = kWsChild | kWsVisible | 0x3; // SS_ICON
            // A style can follow just when the size was given, because a comma after y is always
            // taken as the start of the size.
            if (hadSize && SkipComma() && !Style(c.style, &c.style)) return false;
        } else {
            const ControlKind* kind = nullptr;
            for (const ControlKind& k : kControls)
                if (IsWord(t, k.keyword)) kind = &k;
            if (!kind)
                return Fail(t, "expected a control statement or END in the dialog, found " +
                                   Describe(t));
            Next();
            c.className = kind->className;
            if (kind->hasText && (!ControlText(&c) || !Expect(",", "after the control's text")))
                return false;
            if (!Number16(&c.id, "control id") || !Expect(",", "after the control id") ||
                !Rect(&c, false, &hadSize))
                return false;
            // The defaults are set first and then passed to Style as its base, so the script can
            // add bits or remove a default: NOT WS_TABSTOP on a PUSHBUTTON turns 0x50010000 into
            // 0x50000000.
            c.style = kWsChild | kWsVisible | kind->style;
            if (SkipComma() && !Style(c.style, &c.style)) return false;
        }
        d->controls.push_back(std::move(c));
        return true;
    }
    void DialogResource(const ResourceName& name, const Token& at) {
        SkipMemoryOptions();
        for (const Dialog& x : script_->dialogs)
            if (x.name == name)
                return (void)Fail(at, "dialog " + name.Describe() + " is defined twice");
        Dialog d;
        d.name = name;
        d.where = at.where;
        if (!Coordinate(&d.x) || !Expect(",", "between the dialog's coordinates") ||
            !Coordinate(&d.y) || !Expect(",", "between the dialog's coordinates") ||
            !Coordinate(&d.cx) || !Expect(",", "between the dialog's coordinates") ||
            !Coordinate(&d.cy))
            return;
        // hasStyle tells STYLE 0 from no STYLE at all; just the latter gets the default style.
        bool hasStyle = false, hasCaption = false;
        uint32_t style = 0;
        // These statements may come in any order and may repeat, with the last one taking effect.
        // The end of the file falls to the last branch, which reports it.
        while (ok_ && !IsBegin(Peek())) {
            const Token& s = Peek();
            if (IsWord(s, "STYLE")) {
                Next();
                if (!Style(0, &style)) return;
                hasStyle = true;
            } else if (IsWord(s, "CAPTION")) {
                Next();
                if (!String(&d.caption, "after CAPTION")) return;
                hasCaption = true;
            } else if (IsWord(s, "FONT")) {
                Next();
                if (!Number16(&d.pointSize, "point size") || !Expect(",", "after the point size") ||
                    !String(&d.fontName, "for the font's name"))
                    return;
                // A point size of 0 stands for "no FONT statement" when the style is completed
                // below, so it cannot be accepted as a real size.
                if (d.pointSize == 0) return (void)Fail(s, "the font's point size is 0");
            } else if (IsWord(s, "CLASS")) {
                Next();
                if (Peek().kind == TokenKind::Identifier)
                    d.className = Upper(Next().text);
                else if (!String(&d.className, "after CLASS"))
                    return;
            } else if (IsWord(s, "MENU")) {
                Next();
                if (!Name(&d.menu)) return;
                d.hasMenu = true;
            } else {
                return (void)Fail(s, "expected STYLE, CAPTION, FONT, CLASS, MENU or BEGIN in the "
                                     "dialog, found " +
                                         Describe(s));
            }
        }
        // The caption and font bits are added after the loop, so they hold whether STYLE comes
        // before or after CAPTION and FONT, and even when STYLE leaves them out. With no STYLE the
        // base is 0x80880000.
        d.style = hasStyle ? style : (kWsPopup | kWsBorder | kWsSysMenu);
        if (hasCaption) d.style |= kWsCaption;
        if (d.pointSize) d.style |= kDsSetFont;
        if (!ExpectBegin("to open the dialog's controls")) return;
        while (ok_ && !IsEnd(Peek())) {
            // Checked before Control() so that a missing END is reported as such and not as an
            // unknown control statement.
            if (Peek().kind == TokenKind::End) return (void)Fail(Peek(), "DIALOG without END");
            if (!Control(&d)) return;
        }
        Next();
        script_->dialogs.push_back(std::move(d));
    }

    bool AcceleratorLine(AcceleratorTable* table) {
        const Token& at = Peek();
        Accelerator a;
        std::string event;
        // Remembered because the checks after the options treat a key written as a string
        // differently from a numeric one.
        bool isString = at.kind == TokenKind::String;
        if (isString) {
            event = Next().text;
            // A caret and a letter give the control character: ^O and ^o are both 0x4F & 0x1F =
            // 0x0F. A caret alone is an ordinary one-character key.
            if (event.size() == 2 && event[0] == '^' &&
                std::isalpha(static_cast<unsigned char>(event[1])))
                a.key = static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(event[1])) &
                                              0x1F);
            else if (event.size() == 1)
                a.key = static_cast<unsigned char>(event[0]);
            else
                return Fail(at,
                            "accelerator key \"" + event + "\" is not one character or ^letter");
        } else if (!Number16(&a.key, "accelerator key")) {
            return false;
        }
        if (!Expect(",", "after the accelerator key") || !Number16(&a.id, "command id"))
            return false;
        // ASCII is what a key is without VIRTKEY, so it sets no flag and is remembered just to
        // catch the two being used together.
        bool ascii = false;
        while (SkipComma()) {
            const Token& o = Peek();
            if (IsWord(o, "VIRTKEY"))
                a.flags |= kAccelVirtKey;
            else if (IsWord(o, "ASCII"))
                ascii = true;
            else if (IsWord(o, "NOINVERT"))
                a.flags |= kAccelNoInvert;
            else if (IsWord(o, "SHIFT"))
                a.flags |= kAccelShift;
            else if (IsWord(o, "CONTROL"))
                a.flags |= kAccelControl;
            else if (IsWord(o, "ALT"))
                a.flags |= kAccelAlt;
            else
                return Fail(o, "unknown accelerator option " + Describe(o));
            Next();
        }
        bool virt = a.flags & kAccelVirtKey;
        if (virt && ascii) return Fail(at, "accelerator is both VIRTKEY and ASCII");
        // event cannot be empty here, because an empty key string has already failed above.
        if (virt && isString && event[0] == '^') return Fail(at, "a ^ key cannot be VIRTKEY");
        // The virtual key codes of letters are their upper-case characters, so "a", VIRTKEY is
        // stored as 0x41.
        if (virt && isString) a.key = static_cast<uint16_t>(std::toupper(a.key));
        // ALT is left out of this test and is accepted for character keys as well.
        if (!virt && (a.flags & (kAccelShift | kAccelControl)))
            return Fail(at, "SHIFT and CONTROL need VIRTKEY");
        table->entries.push_back(a);
        return true;
    }
    void AcceleratorResource(const ResourceName& name, const Token& at) {
        SkipMemoryOptions();
        for (const AcceleratorTable& x : script_->accelerators)
            if (x.name == name)
                return (void)Fail(at, "accelerators " + name.Describe() + " are defined twice");
        AcceleratorTable table;
        table.name = name;
        table.where = at.where;
        if (!ExpectBegin("after ACCELERATORS")) return;
        while (ok_ && !IsEnd(Peek())) {
            // The End token does not count as END in IsEnd, so without this check it would be
            // reported as a bad accelerator key.
            if (Peek().kind == TokenKind::End)
                return (void)Fail(Peek(), "ACCELERATORS without END");
            if (!AcceleratorLine(&table)) return;
        }
        Next();
        script_->accelerators.push_back(std::move(table));
    }

    void RawFile(RawKind kind, const ResourceName& name, const Token& at) {
        // Indexed by the value of RawKind, so the order must follow that enumeration.
        static const char* const kKinds[] = {"bitmap", "icon", "cursor"};
        const char* what = kKinds[static_cast<int>(kind)];
        SkipMemoryOptions();
        // Both kind and name must match, so an icon and a bitmap may share a name.
        for (const RawResource& r : script_->raws)
            if (r.kind == kind && r.name == name)
                return (void)Fail(at,
                                  std::string(what) + " " + name.Describe() + " is defined twice");
        const Token& fileTok = Peek();
        std::string file;
        if (!String(&file, "naming the file")) return;
        // Backslashes become slashes first, because the tests for an absolute path and for the
        // directory part look for '/' alone.
        for (char& c : file)
            if (c == '\\') c = '/';
        std::vector<std::string> candidates;
        if (!file.empty() && file[0] == '/') {
            candidates.push_back(file);
        } else {
            // The directory of the file that holds this statement is tried first, then the include
            // directories in order. For a statement in res/app.rc, "tiny.bmp" becomes
            // res/tiny.bmp; a script path without a slash leaves the name as it is.
            size_t slash = at.where.file.find_last_of('/');
            candidates.push_back(
                (slash == std::string::npos ? std::string() : at.where.file.substr(0, slash + 1)) +
                file);
            for (const auto& d : options_.includeDirs)
                candidates.push_back(d + "/" + file);
        }
        std::string bytes, found;
        // The first candidate that can be read wins, even if its contents are then refused; later
        // ones are not tried.
        for (const auto& c : candidates)
            if (options_.reader(c, &bytes)) {
                found = c;
                break;
            }
        if (found.empty())
            return (void)Fail(fileTok,
                              "cannot open " + std::string(what) + " file \"" + file + "\"");
        // Added to the list that CompileScript started with the preprocessor's files, so the
        // Script names its data files as well.
        script_->files.push_back(found);
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        RawResource r;
        r.kind = kind;
        r.name = name;
        r.where = at.where;
        r.file = found;
        if (kind == RawKind::Bitmap) {
            // A .bmp file's 14-byte header is not part of the resource.
            if (bytes.size() < 14 + 12 || b[0] != 'B' || b[1] != 'M')
                return (void)Fail(fileTok, "\"" + file + "\" is not a bitmap file");
            // The size test above guarantees at least 26 bytes, so this start lies within the
            // data.
            r.data.assign(b + 14, b + bytes.size());
        } else {
            uint16_t type = kind == RawKind::Icon ? 1 : 2;
            // Bytes 4 and 5 hold the image count, low byte first: 2 and 0 mean 2 images. A file
            // under 6 bytes gives 0 without being indexed, and 0 is refused below.
            size_t count = bytes.size() >= 6 ? b[4] | (b[5] << 8) : 0;
            // The file must start with a zero word and the type expected for its kind, and have
            // room for the 6-byte header and 16 bytes for each image: 2 images need at least 38
            // bytes.
            if (bytes.size() < 6 || b[0] || b[1] || (b[2] | (b[3] << 8)) != type || count == 0 ||
                bytes.size() < 6 + 16 * count)
                return (void)Fail(fileTok,
                                  "\"" + file + "\" is not an " + std::string(what) + " file");
            // Unlike a bitmap, an icon or cursor keeps its whole file, header included.
            r.data.assign(b, b + bytes.size());
        }
        script_->raws.push_back(std::move(r));
    }

    const std::vector<Token>& t_;
    const CompileOptions& options_;
    Script* script_;
    // Index of the next token to read; it stays within the list because Next stops at the last
    // token.
    size_t i_ = 0;
    // Turns false at the first Fail and stays so, which ends every parsing loop.
    bool ok_ = true;
    Diagnostic error_;
};

} // namespace

bool CompileScript(const std::string& path, const CompileOptions& options, Script* script,
                   Diagnostic* error) {
    // A copy, so that a missing reader can be filled in without touching the caller's options. The
    // parser keeps a reference to it, so it has to live until Run returns.
    CompileOptions opts = options;
    if (!opts.reader) opts.reader = DiskFileReader();
    Preprocessor pp(opts.reader, opts.includeDirs);
    for (const auto& [name, value] : opts.defines)
        pp.Define(name, value);
    pp.Define("RC_INVOKED", "1");
    std::vector<Token> tokens;
    *script = Script();
    // The Script has been reset by now, so a preprocessing failure leaves it empty and not with
    // results of an earlier compile.
    if (!pp.Run(path, &tokens, error)) return false;
    // Must come before the parser runs: RawFile appends to this list, and assigning it later would
    // drop those entries.
    script->files = pp.Files();
    Parser parser(tokens, opts, script);
    return parser.Run(error);
}

} // namespace rc
