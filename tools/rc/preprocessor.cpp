/*
 * Turns a resource script and its includes into one flat token list, with comments removed,
 * conditionals resolved and macros expanded. Run starts ProcessFile, which blanks comments and
 * then goes line by line: Directive handles lines that begin with #, and Tokenize followed by
 * Expand sends the others to out_. Directive calls ProcessFile again for an #include, so macros_,
 * conds_ and files_ are shared by nested files, while the header mode and the string encoding are
 * restored when a file ends. The first Fail sets failed_, which also stops the loops of the
 * enclosing files.
 */
#include "preprocessor.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace rc {

FileReader DiskFileReader() {
    return [](const std::string& path, std::string* content) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::ostringstream s;
        s << in.rdbuf();
        *content = s.str();
        return true;
    };
}

namespace {

// Headers that supply the Windows constants; the compiler knows those constants itself.
bool IsSystemHeader(const std::string& name) {
    std::string n;
    for (char c : name)
        n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n == "windows.h" || n == "winres.h" || n == "afxres.h" || n == "winuser.h" ||
           n == "dlgs.h";
}

// Keeps the slash so that an include name can be appended directly: "res/app.rc" gives "res/", and
// a path without a slash gives an empty string.
std::string DirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Files with these extensions are read for their directives only: ProcessFile drops their other
// lines, so C declarations never reach the tokenizer, which would refuse a character such as ';'.
bool EndsWithHeaderExtension(const std::string& path) {
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot + 1);
    return ext == "h" || ext == "H" || ext == "c" || ext == "C" || ext == "hpp";
}

// Code points of cp1252's 0x80-0x9F row (0 where the code page has no character).
const uint16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps a Unicode code point to its code page 1252 byte. ASCII and 0xA0 to 0xFF keep their value;
// others are searched in the table, where the index gives the byte: the euro sign 0x20AC is at
// index 0 and becomes 0x80. False when the code page has no such character.
bool ToCp1252(uint32_t cp, char* out) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        *out = static_cast<char>(cp);
        return true;
    }
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == cp) {
            *out = static_cast<char>(0x80 + i);
            return true;
        }
    return false;
}

bool IsIdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Replaces comments by blanks (keeping line ends), leaving strings alone.
std::string StripComments(const std::string& text) {
    std::string out = text;
    size_t i = 0, n = text.size();
    while (i < n) {
        char c = text[i];
        // Strings are skipped with the rules DecodeString uses for escapes and doubled quotes, so
        // a double slash inside quotes survives. If the two disagreed about where a string ends,
        // part of its text could be blanked as a comment.
        if (c == '"') {
            ++i;
            while (i < n && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < n && text[i + 1] != '\n') {
                    i += 2;
                } else if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        i += 2;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    ++i;
                }
            }
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n')
                out[i++] = ' ';
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            out[i] = out[i + 1] = ' ';
            // Steps past both characters of the opener first, so that its star cannot also begin
            // the closing pair. A comment that is never closed blanks the rest of the text.
            i += 2;
            while (i < n && !(text[i] == '*' && i + 1 < n && text[i + 1] == '/')) {
                if (text[i] != '\n') out[i] = ' ';
                ++i;
            }
            if (i < n) {
                out[i] = out[i + 1] = ' ';
                i += 2;
            }
        } else {
            ++i;
        }
    }
    return out;
}

} // namespace

// Decodes the string whose opening quote is at *pos and leaves *pos just after the closing quote.
// With utf8 set, non-ASCII characters are converted to code page 1252 bytes; without it, such
// bytes pass through unchanged. On failure *pos stays where it was and message holds the reason.
bool DecodeString(const std::string& text, size_t* pos, bool utf8, std::string* out,
                  std::string* message) {
    size_t i = *pos + 1, n = text.size();
    out->clear();
    for (;;) {
        if (i >= n || text[i] == '\n' || text[i] == '\r') {
            *message = "string is not closed on its line";
            return false;
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
                out->push_back('"');
                i += 2;
                continue;
            }
            *pos = i + 1;
            return true;
        }
        // A backslash right before the line end is not an escape; it is stored, and the next round
        // reports the string as not closed.
        if (c == '\\' && i + 1 < n && text[i + 1] != '\n' && text[i + 1] != '\r') {
            char e = text[i + 1];
            i += 2;
            switch (e) {
            case 'n':
                out->push_back('\n');
                break;
            case 't':
                out->push_back('\t');
                break;
            case 'r':
                out->push_back('\r');
                break;
            case 'a':
                out->push_back('\b');
                break; // right-aligns the rest of a menu item
            case 'b':
                out->push_back('\b');
                break;
            case 'f':
                out->push_back('\f');
                break;
            case 'v':
                out->push_back('\v');
                break;
            case '\\':
                out->push_back('\\');
                break;
            case '"':
                out->push_back('"');
                break;
            case '\'':
                out->push_back('\'');
                break;
            case 'x':
            case 'X': {
                // Takes at most two digits, so \x41B yields the byte 0x41 followed by a plain B.
                // The byte goes out as written, without the UTF-8 conversion further down.
                int v = 0, digits = 0;
                while (digits < 2 && i < n && std::isxdigit(static_cast<unsigned char>(text[i]))) {
                    char d = text[i++];
                    v = v * 16 + (std::isdigit(static_cast<unsigned char>(d))
                                      ? d - '0'
                                      : std::tolower(static_cast<unsigned char>(d)) - 'a' + 10);
                    ++digits;
                }
                if (digits == 0) {
                    *message = "\\x without hexadecimal digits";
                    return false;
                }
                out->push_back(static_cast<char>(v));
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    // Up to three octal digits, the first already in e: \101 goes 1, 8, 65, the
                    // letter A. Three digits can reach 511, so the mask keeps the low eight bits.
                    int v = e - '0', digits = 1;
                    while (digits < 3 && i < n && text[i] >= '0' && text[i] <= '7') {
                        v = v * 8 + (text[i++] - '0');
                        ++digits;
                    }
                    out->push_back(static_cast<char>(v & 0xFF));
                } else {
                    // Not an escape: the backslash stays, as in a DOS path.
                    out->push_back('\\');
                    // i is already past both characters; going back one lets the next round read
                    // the second one normally, so "C:\dir" keeps its backslash and its d.
                    --i;
                }
            }
            continue;
        }
        if (utf8 && c >= 0x80) {
            // The lead byte gives the number of continuation bytes; 0x80 to 0xBF cannot start a
            // character and gets -1. For the bytes E2 82 AC, cp goes from 2 to 0x82 to 0x20AC,
            // which ToCp1252 turns into 0x80.
            int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
            uint32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
            bool ok = extra > 0 && i + extra < n;
            for (int k = 1; ok && k <= extra; ++k) {
                unsigned char d = static_cast<unsigned char>(text[i + k]);
                if ((d & 0xC0) != 0x80) ok = false;
                cp = (cp << 6) | (d & 0x3F);
            }
            char b = 0;
            if (!ok || !ToCp1252(cp, &b)) {
                *message = ok ? "character has no form in code page 1252" : "bad UTF-8 in string";
                return false;
            }
            out->push_back(b);
            i += extra + 1;
            continue;
        }
        out->push_back(static_cast<char>(c));
        ++i;
    }
}

Preprocessor::Preprocessor(FileReader reader, std::vector<std::string> includeDirs)
    : reader_(std::move(reader)), includeDirs_(std::move(includeDirs)) {}

// Keeps only the first error, since later ones may merely follow from it, and returns false in
// every case so that callers can return its result directly.
bool Preprocessor::Fail(const Location& at, const std::string& message) {
    if (!failed_) {
        failed_ = true;
        error_.where = at;
        error_.message = message;
    }
    return false;
}

// Replaces an earlier definition without complaint, unlike #define. A value that does not tokenize
// sets failed_ here, and Run then returns false with that error.
void Preprocessor::Define(const std::string& name, const std::string& value) {
    std::vector<Token> body;
    Location at{"<command line>", 0};
    if (Tokenize(value, at, &body, false)) macros_[name] = body;
}

// Succeeds only when the body is exactly one number token. Bodies are stored unexpanded, so a
// macro defined as another macro's name, or as (5), gives false.
bool Preprocessor::MacroNumber(const std::string& name, uint32_t* value) const {
    auto it = macros_.find(name);
    if (it == macros_.end() || it->second.size() != 1 || it->second[0].kind != TokenKind::Number)
        return false;
    *value = it->second[0].value;
    return true;
}

// The End token is appended even after an error, so the list is never empty; it takes the location
// of the last token, so a message about a premature end can point at real text. error is written
// only on failure.
bool Preprocessor::Run(const std::string& path, std::vector<Token>* tokens, Diagnostic* error) {
    out_ = tokens;
    tokens->clear();
    bool ok = ProcessFile(path, Location{path, 0}, 0);
    Token end;
    end.kind = TokenKind::End;
    end.where = Location{path, 0};
    if (!tokens->empty()) end.where = tokens->back().where;
    tokens->push_back(end);
    if (!ok || failed_) {
        *error = error_;
        return false;
    }
    return true;
}

bool Preprocessor::Tokenize(const std::string& text, const Location& at, std::vector<Token>* out,
                            bool utf8Strings) {
    size_t i = 0, n = text.size();
    while (i < n) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' ||
            c == '\x1a') {
            ++i;
            continue;
        }
        Token t;
        t.where = at;
        if (c == 'L' && i + 1 < n && text[i + 1] == '"') {
            ++i;
            c = '"';
        }
        if (c == '"') {
            std::string message;
            t.kind = TokenKind::String;
            if (!DecodeString(text, &i, utf8Strings, &t.text, &message)) return Fail(at, message);
        } else if (IsIdentStart(c)) {
            size_t s = i;
            while (i < n && IsIdentChar(text[i]))
                ++i;
            t.kind = TokenKind::Identifier;
            t.text = text.substr(s, i - s);
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t s = i;
            uint64_t v = 0;
            // bad is sticky: digits go on being consumed so that the message can quote the whole
            // word. v is 64 bits wide, so the first value above 0xFFFFFFFF is noticed before it
            // can wrap.
            bool bad = false;
            if (c == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
                i += 2;
                if (i >= n || !std::isxdigit(static_cast<unsigned char>(text[i]))) bad = true;
                while (i < n && std::isxdigit(static_cast<unsigned char>(text[i]))) {
                    char d = text[i++];
                    v = v * 16 + (std::isdigit(static_cast<unsigned char>(d))
                                      ? d - '0'
                                      : std::tolower(static_cast<unsigned char>(d)) - 'a' + 10);
                    if (v > 0xFFFFFFFFull) bad = true;
                }
            } else {
                bool octal = c == '0';
                while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
                    int d = text[i++] - '0';
                    if (octal && d > 7) bad = true;
                    v = v * (octal ? 8 : 10) + d;
                    if (v > 0xFFFFFFFFull) bad = true;
                }
            }
            while (i < n && (text[i] == 'L' || text[i] == 'l' || text[i] == 'U' || text[i] == 'u'))
                ++i;
            // Anything word-like still attached after the suffix spoils the number: 10UL is fine,
            // while 12abc is refused as a whole instead of splitting into 12 and abc.
            if (i < n && IsIdentChar(text[i])) bad = true;
            while (i < n && IsIdentChar(text[i]))
                ++i;
            if (bad) return Fail(at, "bad number '" + text.substr(s, i - s) + "'");
            t.kind = TokenKind::Number;
            // Keeps the spelling beside the value: the redefinition check in Directive compares
            // text, so 16 and 0x10 count as different.
            t.text = text.substr(s, i - s);
            t.value = static_cast<uint32_t>(v);
        } else {
            static const char* const kTwo[] = {"&&", "||", "==", "!=", "<=", ">=", "<<", ">>"};
            t.kind = TokenKind::Punct;
            for (const char* two : kTwo)
                if (i + 1 < n && text[i] == two[0] && text[i + 1] == two[1]) t.text = two;
            if (t.text.empty()) {
                if (std::string(",|(){}+-*/~&!=<>^%?:").find(c) == std::string::npos) {
                    char buf[64];
                    if (std::isprint(static_cast<unsigned char>(c)))
                        std::snprintf(buf, sizeof buf, "unexpected character '%c'", c);
                    else
                        std::snprintf(buf, sizeof buf, "unexpected byte 0x%02X",
                                      static_cast<unsigned char>(c));
                    return Fail(at, buf);
                }
                t.text = std::string(1, c);
            }
            i += t.text.size();
        }
        out->push_back(t);
    }
    return true;
}

// Appends t to out or, when it names a macro, its recursively expanded body. active holds the
// names now being expanded, so a cycle ends: with A defined as B and B as A, the token A expands
// to B, then to A, which is passed through as a plain name. The depth limit covers long chains
// without a cycle.
bool Preprocessor::Expand(const Token& t, std::vector<Token>* out, std::set<std::string>& active,
                          int depth) {
    if (t.kind == TokenKind::Identifier && !active.count(t.text)) {
        auto it = macros_.find(t.text);
        if (it != macros_.end()) {
            if (depth > 64) return Fail(t.where, "macro " + t.text + " expands too deeply");
            active.insert(t.text);
            for (Token b : it->second) {
                b.where = t.where;
                if (!Expand(b, out, active, depth + 1)) return false;
            }
            active.erase(t.text);
            return true;
        }
    }
    out->push_back(t);
    return true;
}

namespace {

// #if arithmetic over numbers that macros and defined() have already produced. Sums, products
// and negation wrap around in 64 bits; a division that overflows is refused, as is nesting past
// what a script could need.
class ConditionEval {
public:
    explicit ConditionEval(const std::vector<Token>& t) : t_(t) {}
    bool Parse(int64_t* v) { return Or(v) && i_ == t_.size(); }
    const std::string& Error() const { return error_; } // empty: just malformed

private:
    bool Is(const char* p) const {
        return i_ < t_.size() && t_[i_].kind == TokenKind::Punct && t_[i_].text == p;
    }
    // Each level reads its operands from the next tighter level, and past the last one Unary takes
    // over. The loop makes operators group to the left: in 8 - 3 - 2, *v goes from 8 to 5 to 3.
    bool Binary(int level, int64_t* v) {
        static const std::vector<std::vector<std::string>> kLevels = {{"||"},
                                                                      {"&&"},
                                                                      {"|"},
                                                                      {"^"},
                                                                      {"&"},
                                                                      {"==", "!="},
                                                                      {"<", ">", "<=", ">="},
                                                                      {"<<", ">>"},
                                                                      {"+", "-"},
                                                                      {"*", "/", "%"}};
        if (level == static_cast<int>(kLevels.size())) return Unary(v);
        if (!Binary(level + 1, v)) return false;
        for (;;) {
            std::string op;
            for (const auto& o : kLevels[level])
                if (Is(o.c_str())) op = o;
            if (op.empty()) return true;
            ++i_;
            int64_t r;
            if (!Binary(level + 1, &r)) return false;
            if ((op == "/" || op == "%") && r == 0) return Refuse("division by zero in #if");
            // INT64_MIN can be reached with 1 << 63, and dividing it by -1, or taking the
            // remainder, is undefined in C++ and can trap.
            if ((op == "/" || op == "%") && r == -1 && *v == INT64_MIN)
                return Refuse("division overflows in #if");
            // Comparisons and logical operators leave 0 or 1. Shift counts keep their low six
            // bits, because C++ leaves shifts of a 64-bit value by 64 or more undefined: 1 << 65
            // gives 2.
            if (op == "||")
                *v = *v || r;
            else if (op == "&&")
                *v = *v && r;
            else if (op == "|")
                *v |= r;
            else if (op == "^")
                *v ^= r;
            else if (op == "&")
                *v &= r;
            else if (op == "==")
                *v = *v == r;
            else if (op == "!=")
                *v = *v != r;
            else if (op == "<")
                *v = *v < r;
            else if (op == ">")
                *v = *v > r;
            else if (op == "<=")
                *v = *v <= r;
            else if (op == ">=")
                *v = *v >= r;
            else if (op == "<<")
                *v = Wrap(uint64_t(*v) << (r & 63));
            else if (op == ">>")
                *v = *v >> (r & 63);
            else if (op == "+")
                *v = Wrap(uint64_t(*v) + uint64_t(r));
            else if (op == "-")
                *v = Wrap(uint64_t(*v) - uint64_t(r));
            else if (op == "*")
                *v = Wrap(uint64_t(*v) * uint64_t(r));
            else if (op == "/")
                *v /= r;
            else
                *v %= r;
        }
    }
    bool Or(int64_t* v) { return Binary(0, v); }
    static int64_t Wrap(uint64_t v) { return static_cast<int64_t>(v); }
    bool Refuse(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    // Parentheses and unary operators nest by recursion: bounded well inside any stack.
    static constexpr int kMaxNesting = 256;
    bool Unary(int64_t* v) {
        // A parenthesis passes through Or and the Binary levels before it gets here again, so one
        // nesting level costs many stack frames. depth_ is lowered on failure as well.
        if (depth_ >= kMaxNesting) return Refuse("#if expression nested too deeply");
        ++depth_;
        bool ok = Operand(v);
        --depth_;
        return ok;
    }
    bool Operand(int64_t* v) {
        if (Is("!") || Is("~") || Is("-") || Is("+")) {
            char op = t_[i_++].text[0];
            if (!Unary(v)) return false;
            *v = op == '!' ? !*v : op == '~' ? ~*v : op == '-' ? Wrap(0 - uint64_t(*v)) : *v;
            return true;
        }
        if (Is("(")) {
            ++i_;
            if (!Or(v) || !Is(")")) return false;
            ++i_;
            return true;
        }
        // Values are unsigned 32-bit and widen to int64_t without a sign: 0xFFFFFFFF is 4294967295
        // here and does not equal -1.
        if (i_ < t_.size() && t_[i_].kind == TokenKind::Number) {
            *v = t_[i_++].value;
            return true;
        }
        if (i_ < t_.size() && t_[i_].kind == TokenKind::Identifier) { // undefined names are 0
            ++i_;
            *v = 0;
            return true;
        }
        return false;
    }
    const std::vector<Token>& t_;
    size_t i_ = 0;
    int depth_ = 0;
    std::string error_;
};

} // namespace

// Works in two steps: defined is replaced by 1 or 0 and the other tokens are expanded, then
// ConditionEval computes the result. With VER as 3, "defined(VER) && VER > 2" becomes "1 && 3 >
// 2", which is true.
bool Preprocessor::EvalCondition(const std::vector<Token>& tokens, const Location& at,
                                 bool* result) {
    std::vector<Token> resolved;
    for (size_t i = 0; i < tokens.size(); ++i) {
        // This must come before expansion; otherwise the name after defined would be replaced by
        // its macro body and there would be nothing left to look up.
        if (tokens[i].kind == TokenKind::Identifier && tokens[i].text == "defined") {
            size_t j = i + 1;
            bool paren = j < tokens.size() && tokens[j].text == "(";
            if (paren) ++j;
            if (j >= tokens.size() || tokens[j].kind != TokenKind::Identifier)
                return Fail(at, "defined needs a name");
            Token v;
            v.kind = TokenKind::Number;
            v.value = macros_.count(tokens[j].text) ? 1 : 0;
            v.where = at;
            if (paren) {
                if (j + 1 >= tokens.size() || tokens[j + 1].text != ")")
                    return Fail(at, "defined( without )");
                ++j;
            }
            resolved.push_back(v);
            i = j;
            continue;
        }
        std::set<std::string> active;
        if (!Expand(tokens[i], &resolved, active, 0)) return false;
    }
    int64_t v = 0;
    ConditionEval eval(resolved);
    if (resolved.empty()) return Fail(at, "cannot evaluate #if expression");
    if (!eval.Parse(&v))
        return Fail(at, eval.Error().empty() ? "cannot evaluate #if expression" : eval.Error());
    *result = v != 0;
    return true;
}

// Handles one directive, already free of comments and joined over its continuation lines.
// ProcessFile calls it only when the first non-blank character is #, so the find below succeeds.
// dir is the folder of the current file and depth its include level.
bool Preprocessor::Directive(const std::string& line, const Location& at, const std::string& dir,
                             int depth) {
    size_t i = line.find('#') + 1;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    size_t s = i;
    while (i < line.size() && IsIdentChar(line[i]))
        ++i;
    std::string name = line.substr(s, i - s);
    std::string rest = line.substr(i);

    if (name == "ifdef" || name == "ifndef" || name == "if") {
        bool parent = Active();
        bool cond = false;
        // In a skipped branch the condition is not even tokenized, so it may hold text that would
        // be refused, but the entry is still pushed to pair with its #endif.
        if (parent) {
            std::vector<Token> t;
            if (!Tokenize(rest, at, &t, false)) return false;
            if (name == "if") {
                if (!EvalCondition(t, at, &cond)) return false;
            } else {
                if (t.size() != 1 || t[0].kind != TokenKind::Identifier)
                    return Fail(at, "#" + name + " needs one name");
                cond = macros_.count(t[0].text) != 0;
                if (name == "ifndef") cond = !cond;
            }
        }
        conds_.push_back(Conditional{parent && cond, cond, false, parent});
        return true;
    }
    if (name == "elif" || name == "else" || name == "endif") {
        if (conds_.empty()) return Fail(at, "#" + name + " without #if");
        Conditional& c = conds_.back();
        if (name == "endif") {
            conds_.pop_back();
            return true;
        }
        if (c.sawElse) return Fail(at, "#" + name + " after #else");
        if (name == "else") {
            c.sawElse = true;
            c.active = c.parentActive && !c.taken;
            c.taken = true;
            return true;
        }
        bool cond = false;
        // Once a branch was taken, later #elif conditions are neither read nor evaluated. For #if
        // 0, #elif 1, #else: taken starts false, becomes true with the #elif, and the #else then
        // stays inactive.
        if (c.parentActive && !c.taken) {
            std::vector<Token> t;
            if (!Tokenize(rest, at, &t, false) || !EvalCondition(t, at, &cond)) return false;
        }
        c.active = c.parentActive && !c.taken && cond;
        c.taken = c.taken || cond;
        return true;
    }
    // Only conditionals matter in skipped text: a #define, #include, #error or unknown directive
    // there has no effect.
    if (!Active()) return true;

    if (name == "define") {
        size_t j = 0;
        while (j < rest.size() && (rest[j] == ' ' || rest[j] == '\t'))
            ++j;
        size_t ns = j;
        while (j < rest.size() && IsIdentChar(rest[j]))
            ++j;
        std::string macro = rest.substr(ns, j - ns);
        if (macro.empty() || !IsIdentStart(macro[0])) return Fail(at, "#define needs a name");
        if (j < rest.size() && rest[j] == '(')
            return Fail(at, "function-like macro " + macro + " is not supported");
        std::vector<Token> body;
        // The body is stored unexpanded and expanded at each use, so it sees macros defined later.
        // Its strings are decoded now, with the encoding in force at this line.
        if (!Tokenize(rest.substr(j), at, &body, utf8_)) return false;
        auto it = macros_.find(macro);
        if (it != macros_.end()) {
            // An identical repeat is accepted; blanks between tokens do not count, since tokens
            // are compared. To change a value, the script needs #undef first.
            bool same = it->second.size() == body.size();
            for (size_t k = 0; same && k < body.size(); ++k)
                same = it->second[k].kind == body[k].kind && it->second[k].text == body[k].text;
            if (!same) return Fail(at, macro + " redefined with a different value");
        }
        macros_[macro] = body;
        return true;
    }
    if (name == "undef") {
        std::vector<Token> t;
        if (!Tokenize(rest, at, &t, false)) return false;
        if (t.size() != 1 || t[0].kind != TokenKind::Identifier)
            return Fail(at, "#undef needs one name");
        macros_.erase(t[0].text);
        return true;
    }
    if (name == "include") {
        size_t j = 0;
        while (j < rest.size() && (rest[j] == ' ' || rest[j] == '\t'))
            ++j;
        char open = j < rest.size() ? rest[j] : 0;
        char close = open == '"' ? '"' : open == '<' ? '>' : 0;
        size_t e = close ? rest.find(close, j + 1) : std::string::npos;
        if (e == std::string::npos) return Fail(at, "#include needs \"file\" or <file>");
        std::string file = rest.substr(j + 1, e - j - 1);
        for (char& ch : file)
            if (ch == '\\') ch = '/';
        std::vector<std::string> candidates;
        if (!file.empty() && file[0] == '/') {
            candidates.push_back(file);
        } else {
            // The including file's folder comes first, but only for the quoted form, then the
            // include directories in order. From res/app.rc with -I inc, "a.h" is looked up as
            // res/a.h and then as inc/a.h.
            if (open == '"') candidates.push_back(dir + file);
            for (const auto& d : includeDirs_)
                candidates.push_back(d.empty() || d.back() == '/' ? d + file : d + "/" + file);
        }
        std::string probe;
        for (const auto& c : candidates)
            if (reader_(c, &probe)) return ProcessFile(c, at, depth + 1);
        // Tested after the search, so a project's own windows.h on the include path is read
        // instead of being ignored.
        if (IsSystemHeader(file)) return true;
        return Fail(at, "cannot open include file \"" + file + "\"");
    }
    if (name == "pragma") {
        std::vector<Token> t;
        if (!Tokenize(rest, at, &t, false)) return false;
        // code_page(65001) arrives as four tokens, with the number third. The choice affects
        // strings decoded from here on in this file and in files it includes afterwards;
        // ProcessFile undoes it at the end of the file.
        if (t.size() >= 4 && t[0].text == "code_page" && t[1].text == "(") {
            if (t[2].kind == TokenKind::Number && t[2].value == 65001)
                utf8_ = true;
            else if (t[2].kind == TokenKind::Number && t[2].value == 1252)
                utf8_ = false;
            else if (t[2].text == "DEFAULT")
                utf8_ = false;
            else
                return Fail(at, "code page " + t[2].text + " is not supported");
        }
        return true; // other pragmas (once among them) mean nothing here
    }
    if (name == "error") {
        size_t j = 0;
        while (j < rest.size() && (rest[j] == ' ' || rest[j] == '\t'))
            ++j;
        return Fail(at, "#error " + rest.substr(j));
    }
    if (name == "line" || name.empty()) return true;
    return Fail(at, "unknown directive #" + name);
}

bool Preprocessor::ProcessFile(const std::string& path, Location from, int depth) {
    if (depth > 32) return Fail(from, "#include nested too deeply");
    // Paths are compared as spelled. This also ends include cycles: if a.h includes b.h and b.h
    // includes a.h under the same path, the second a.h returns at once.
    for (const auto& f : files_)
        if (f == path && depth > 0) {
            // A header read twice adds no tokens; its #defines are already known.
            return true;
        }
    std::string raw;
    if (!reader_(path, &raw)) return Fail(from, "cannot open file \"" + path + "\"");
    files_.push_back(path);
    std::string text = StripComments(raw);
    std::string dir = DirectoryOf(path);
    bool savedHeaderOnly = headerOnly_, savedUtf8 = utf8_;
    headerOnly_ = EndsWithHeaderExtension(path);
    // Marks how many conditionals the including files have open, so that the check after the loop
    // reports only those this file opened and left open.
    size_t condDepth = conds_.size();

    size_t pos = 0;
    int lineNo = 0;
    while (pos <= text.size() && !failed_) {
        size_t e = text.find('\n', pos);
        if (e == std::string::npos) e = text.size();
        std::string line = text.substr(pos, e - pos);
        ++lineNo;
        Location at{path, lineNo};
        pos = e + 1;
        size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos && line[first] == '#') {
            // A directive continues over lines that end with a backslash.
            while (!line.empty() &&
                   (line.back() == '\\' ||
                    (line.back() == '\r' && line.size() > 1 && line[line.size() - 2] == '\\')) &&
                   pos <= text.size()) {
                line.erase(line.find_last_of('\\'));
                size_t e2 = text.find('\n', pos);
                if (e2 == std::string::npos) e2 = text.size();
                line += " " + text.substr(pos, e2 - pos);
                pos = e2 + 1;
                ++lineNo;
            }
            if (!Directive(line, at, dir, depth)) break;
        } else if (Active() && !headerOnly_ && first != std::string::npos) {
            std::vector<Token> raw;
            if (!Tokenize(line, at, &raw, utf8_)) break;
            std::set<std::string> active;
            // The break leaves only this inner loop; failed_ then ends the outer one.
            for (const Token& t : raw)
                if (!Expand(t, out_, active, 0)) break;
        }
        if (e == text.size()) break;
    }
    if (!failed_ && conds_.size() > condDepth)
        Fail(Location{path, lineNo}, "#if without #endif at the end of the file");
    conds_.resize(std::min(conds_.size(), condDepth));
    // A header's modes must not leak into the file that includes it: without this, an .rc file
    // would lose its tokens after its first .h include.
    headerOnly_ = savedHeaderOnly;
    utf8_ = savedUtf8;
    return !failed_;
}

} // namespace rc
