// rc: compiles a resource script into C++ tables.
//   rc [-I dir]... [-D NAME[=value]]... [--function NAME] [--depfile FILE] -o OUT.cpp SCRIPT.rc
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "compiler.h"
#include "emit_cpp.h"

namespace {

// Status 2 marks a bad command line; main returns 1 when compiling or writing fails, so a build
// script can tell the two apart.
int Usage() {
    std::fprintf(stderr, "usage: rc [-I dir]... [-D NAME[=value]]... [--function NAME] "
                         "[--depfile FILE] -o OUT.cpp SCRIPT.rc\n");
    return 2;
}

std::string DepfileEscape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the last buffered bytes, so a full disk shows in the stream state tested
    // next; a file that could not be opened fails the same test.
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    rc::CompileOptions options;
    std::string input, output, depfile, function = "tq::ProgramResources";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) return false;
            *out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "-o") {
            if (!value(&output)) return Usage();
        } else if (a == "--function") {
            if (!value(&function)) return Usage();
        } else if (a == "--depfile") {
            if (!value(&depfile)) return Usage();
        } else if (a == "-I" || a == "-D") {
            if (!value(&v)) return Usage();
            // Joins the split form into the one-word form, so "-I res" and "-Ires" meet in the
            // same code below.
            a += v;
        } else if (a.size() > 1 && a[0] == '-' && a[1] != 'I' && a[1] != 'D') {
            return Usage();
        } else if (a[0] != '-') {
            if (!input.empty()) return Usage();
            input = a;
        }
        if (a.rfind("-I", 0) == 0 && a.size() > 2) options.includeDirs.push_back(a.substr(2));
        if (a.rfind("-D", 0) == 0 && a.size() > 2) {
            std::string d = a.substr(2);
            // Splits at the first '=': "A=b=c" defines A as "b=c", "A=" defines it empty, and a
            // bare "A" gets 1.
            size_t eq = d.find('=');
            options.defines.emplace_back(d.substr(0, eq),
                                         eq == std::string::npos ? "1" : d.substr(eq + 1));
        }
    }
    if (input.empty() || output.empty()) return Usage();

    rc::Script script;
    rc::Diagnostic error;
    if (!rc::CompileScript(input, options, &script, &error)) {
        std::fprintf(stderr, "%s\n", error.Text().c_str());
        return 1;
    }
    if (!WriteFile(output, rc::EmitCpp(script, function, input))) {
        std::fprintf(stderr, "rc: cannot write %s\n", output.c_str());
        return 1;
    }
    if (!depfile.empty()) {
        // Builds one rule that makes the output depend on the paths in script.files, one per
        // continued line. It comes last, so a failed compile writes no depfile.
        std::string d = DepfileEscape(output) + ":";
        for (const auto& f : script.files)
            d += " \\\n  " + DepfileEscape(f);
        if (!WriteFile(depfile, d + "\n")) {
            std::fprintf(stderr, "rc: cannot write %s\n", depfile.c_str());
            return 1;
        }
    }
    return 0;
}
