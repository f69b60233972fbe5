// Any bytes as a data file: every present section read into a bounded buffer and extracted,
// the file's info read, then one store whose section must read back as stored.
#include "sysdata/datafile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "crt/stdio.h"
#include "tq/kernel.h"

namespace {

const char kPath[] = "C:\\F.TQD";
// Set once by SetUpMachine and read again by RemoveMachine at exit.
std::string home;

// The error_code overload keeps a failed removal from throwing inside the exit handler.
void RemoveMachine() {
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

// mkdtemp rewrites the template in place, so folder is a writable array. home is set before the
// exit handler is registered, and drive_c exists before drive C: is mapped to it.
void SetUpMachine() {
    char folder[] = "/tmp/tq-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    home = folder;
    std::atexit(RemoveMachine);
    std::string drive = home + "/drive_c";
    mkdir(drive.c_str(), 0755);
    tq::SetHomeDirectory(home);
    if (!tq::MapDrive('C', "../drive_c")) std::abort();
}

// An empty input still leaves an empty file. fclose stands left of the && so that the file is
// closed even after a short write.
bool WriteFile(const uint8_t* data, size_t size) {
    crt::FILE* f = crt::fopen(kPath, "wb");
    if (!f) return false;
    bool ok = size == 0 || crt::fwrite(data, 1, size, f) == size;
    return crt::fclose(f) == 0 && ok;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetUpMachine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 200000 || !WriteFile(data, size)) return 0;
    DataFileHeader header;
    // A file whose header is refused must not yield a section through FindSection either.
    if (!ReadDataFileHeader(kPath, &header)) {
        if (FindSection(kPath, 1, nullptr) != -1) std::abort();
        return 0;
    }
    // The last 16 bytes are a guard: ReadSection is told of 4096, so they must keep the 0x5A fill.
    static std::vector<uint8_t> buffer(4096 + 16);
    for (int slot = 0; slot < SECTION_DIRECTORY_SLOTS; ++slot) {
        SectionDirectoryEntry e;
        std::memcpy(&e, &header.directory[slot], sizeof e);
        if (e.sectionId == SECTION_FREE_SLOT) continue;
        std::fill(buffer.begin(), buffer.end(), 0x5A);
        if (ReadSection(kPath, e.sectionId, buffer.data(), 4096) != 1) std::abort();
        for (size_t k = 4096; k < buffer.size(); ++k)
            if (buffer[k] != 0x5A) std::abort();
        if (slot < 3) ExtractSectionToFile(kPath, e.sectionId, "C:\\OUT.TMP");
    }
    DataFileInfo info;
    ReadDataFileInfo(kPath, &info);

    // A store lands inside the file (never past its end) and reads back.
    const uint8_t sample[] = "[boot]\r\nshell=progman.exe\r\n";
    // Ids run from 1 to 59: size 118 gives 1, size 60 gives 2.
    uint16_t id = uint16_t(1 + size % 59);
    // Taken before the store, which may lengthen the file; an offset equal to it means the section
    // was appended.
    uint32_t before = GetFileLength(kPath);
    // A refused store is accepted; only a reported success is checked. sizeof sample counts the
    // closing NUL, so that byte must come back too.
    if (StoreBufferAsSection(kPath, id, sample, sizeof sample)) {
        SectionDirectoryEntry e;
        if (FindSection(kPath, id, &e) < 0) std::abort();
        if (e.offset > before || e.offset < DATA_FILE_HEADER_SIZE) std::abort();
        std::vector<uint8_t> back(sizeof sample);
        if (ReadSection(kPath, id, back.data(), sizeof sample) != 1) std::abort();
        if (std::memcmp(back.data(), sample, sizeof sample) != 0) std::abort();
    }
    return 0;
}
