// Tokens of a resource script after #include, #define and the conditionals have been applied.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "script.h"

namespace rc {

enum class TokenKind { Identifier, Number, String, Punct, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;   // identifier or punctuator as written; a string's decoded bytes
    uint32_t value = 0; // a number's value
    Location where;
};

// Reads a whole file; false when it cannot be read. Tests give one that serves files from memory.
using FileReader = std::function<bool(const std::string& path, std::string* content)>;
FileReader DiskFileReader();

struct Diagnostic {
    Location where;
    std::string message;
    std::string Text() const {
        return where.file + ":" + std::to_string(where.line) + ": error: " + message;
    }
};

class Preprocessor {
public:
    Preprocessor(FileReader reader, std::vector<std::string> includeDirs);

    void Define(const std::string& name, const std::string& value);
    // Fills tokens (ending with one End token); false with the first error in *error.
    bool Run(const std::string& path, std::vector<Token>* tokens, Diagnostic* error);
    const std::vector<std::string>& Files() const { return files_; }
    // The value of a macro that expands to one number, for callers that look ids up by name.
    bool MacroNumber(const std::string& name, uint32_t* value) const;

private:
    struct Conditional {
        bool active; // this branch is being read
        bool taken;  // some branch of this #if has been taken
        bool sawElse;
        bool parentActive;
    };
    bool ProcessFile(const std::string& path, Location from, int depth);
    bool Directive(const std::string& line, const Location& at, const std::string& dir, int depth);
    bool Tokenize(const std::string& text, const Location& at, std::vector<Token>* out,
                  bool utf8Strings);
    bool Expand(const Token& t, std::vector<Token>* out, std::set<std::string>& active, int depth);
    bool EvalCondition(const std::vector<Token>& tokens, const Location& at, bool* result);
    bool Active() const { return conds_.empty() || conds_.back().active; }
    bool Fail(const Location& at, const std::string& message);

    FileReader reader_;
    std::vector<std::string> includeDirs_;
    std::map<std::string, std::vector<Token>> macros_;
    std::vector<Conditional> conds_;
    std::vector<Token>* out_ = nullptr;
    std::vector<std::string> files_;
    bool utf8_ = false; // #pragma code_page(65001): strings are UTF-8, stored as cp1252
    bool headerOnly_ = false;
    Diagnostic error_;
    bool failed_ = false;
};

// Decodes one quoted string as the resource compiler reads it ("" is a quote, C escapes);
// false with a message when it is not closed on its line or a byte has no cp1252 form.
bool DecodeString(const std::string& text, size_t* pos, bool utf8, std::string* out,
                  std::string* message);

} // namespace rc
