// A machine of its own for one test: a temporary TQ_HOME that the platform points at while the
// object lives, removed with everything in it afterwards.
#pragma once

#include <string>
#include <string_view>

#include "tq/kernel.h"

class TempMachine {
public:
    enum class Layout {
        Drives, // C: and Z: only
        Full,   // the whole first-run set-up
    };

    explicit TempMachine(Layout layout = Layout::Full);
    ~TempMachine();
    TempMachine(const TempMachine&) = delete;
    TempMachine& operator=(const TempMachine&) = delete;

    const std::string& Home() const { return home_; }
    const tq::SetupLog& SetupLog() const { return log_; }

    // Writes a file at a DOS path, making the directories on the way.
    bool WriteDosFile(const std::string& dosPath, std::string_view bytes);
    // The file's bytes; empty when it cannot be read.
    std::string ReadDosFile(const std::string& dosPath) const;
    bool DosFileExists(const std::string& dosPath) const;
    std::string HostPath(const std::string& dosPath) const;

private:
    std::string home_;
    std::string previousHome_;
    tq::SetupLog log_;
};
