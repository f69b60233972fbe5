#include "tqd_writer.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "sysdata/lzss.h"

namespace tqdata {

namespace {

constexpr size_t kHeaderSize = 1826;
constexpr size_t kDirectoryOffset = 86;
constexpr size_t kEntrySize = 29;
constexpr int kSlots = 60;

void Put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* p, uint32_t v) {
    Put16(p, v & 0xFFFF);
    Put16(p + 2, v >> 16);
}

} // namespace

bool TqdWriter::Add(int sectionId, const void* payload, size_t size) {
    if (sectionId < 1 || sectionId > 59 || size > 65535 || sections_.size() >= kSlots) return false;
    BitStream stream;
    memset(&stream, 0, sizeof stream);
    if (!OpenCompressStream(&stream, static_cast<const uint8_t*>(payload),
                            static_cast<uint16_t>(size)))
        return false;
    LzssCompress(&stream);
    FlushBitStream(&stream);
    bool fits = stream.outputCount <= stream.outputCapacity;
    Section s{sectionId, static_cast<uint32_t>(size), {}};
    if (fits) s.stored.assign(stream.outputBase, stream.outputBase + stream.outputCount);
    FreeBitStream(&stream);
    if (!fits) return false;
    sections_.push_back(std::move(s));
    return true;
}

bool TqdWriter::Write(const std::string& hostPath) const {
    std::vector<uint8_t> file(kHeaderSize, 0);
    const char title[] = "Tarquel PRO: Configuration Data File";
    memcpy(file.data(), title, sizeof title); // with its NUL
    file[sizeof title] = 0x1A;
    memcpy(file.data() + 80, "QDX", 4);
    file[84] = 'E';
    file[85] = '0';

    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    timespec precise{};
    clock_gettime(CLOCK_REALTIME, &precise);
    for (size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        uint8_t* e = file.data() + kDirectoryOffset + kEntrySize * i;
        Put16(e, static_cast<uint32_t>(s.id));
        Put16(e + 2, 0x0031);
        Put32(e + 4, static_cast<uint32_t>(file.size()));
        Put32(e + 8, s.expandedSize);
        e[16] = static_cast<uint8_t>(local.tm_mday);
        e[17] = static_cast<uint8_t>(local.tm_mon + 1);
        Put16(e + 18, static_cast<uint32_t>(local.tm_year + 1900));
        e[20] = static_cast<uint8_t>(local.tm_wday);
        e[21] = static_cast<uint8_t>(local.tm_hour);
        e[22] = static_cast<uint8_t>(local.tm_min);
        e[23] = static_cast<uint8_t>(local.tm_sec);
        e[24] = static_cast<uint8_t>(precise.tv_nsec / 10000000);
        Put32(e + 25, static_cast<uint32_t>(s.stored.size()));
        file.insert(file.end(), s.stored.begin(), s.stored.end());
    }
    FILE* f = fopen(hostPath.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(file.data(), 1, file.size(), f) == file.size();
    ok = fclose(f) == 0 && ok;
    if (!ok) unlink(hostPath.c_str());
    return ok;
}

} // namespace tqdata
