// A machine of its own for each test: TQ_HOME in a temporary folder, drive C, the settings file
// naming the directories, and the DOS programs installed by their set-up step (with PROBE.EXE).
#pragma once

#include <string>

class DosMachine {
public:
    DosMachine();
    ~DosMachine();
    DosMachine(const DosMachine&) = delete;
    DosMachine& operator=(const DosMachine&) = delete;

    std::string Host(const std::string& dosPath) const;
    void Write(const std::string& dosPath, const std::string& bytes) const;
    std::string Read(const std::string& dosPath) const;
    bool Exists(const std::string& dosPath) const;
    void Remove(const std::string& dosPath) const;

    std::string home;
};
