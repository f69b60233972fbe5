#include "dos_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "tq/kernel.h"

namespace dosprog {

std::string ReadText(const std::string& hostPath) {
    FILE* f = fopen(hostPath.c_str(), "rb");
    if (!f) return "";
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0 && text.size() < (1u << 20))
        text.append(buf, n);
    fclose(f);
    return text;
}

std::string FirstLine(const std::string& hostPath) {
    std::string text = ReadText(hostPath);
    size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

std::vector<std::string> ListDirectory(const std::string& hostPath) {
    std::vector<std::string> names;
    if (DIR* d = opendir(hostPath.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsDirectory(const std::string& hostPath) {
    struct stat st;
    return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string HostPathOfArgument(const std::string& path) {
    if (!tq::IsDosPath(path)) return path;
    std::string host;
    return tq::HostPathOf(path, &host) ? host : path;
}

std::vector<std::string> SplitTail(int argc, char** argv) {
    std::vector<std::string> words;
    for (int a = 1; a < argc; ++a) {
        std::string tail = argv[a], word;
        bool quoted = false, any = false;
        for (char c : tail) {
            if (c == '"') {
                quoted = !quoted;
                any = true;
            } else if ((c == ' ' || c == '\t') && !quoted) {
                if (any) words.push_back(word);
                word.clear();
                any = false;
            } else {
                word += c;
                any = true;
            }
        }
        if (any) words.push_back(word);
    }
    return words;
}

} // namespace dosprog
