// Check Hard Disk: the disk that holds the machine (TQ_HOME), a write-and-read test over a
// scratch file on it with its throughput, and random-position reads for the seek figure.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "dos_files.h"
#include "test_report.h"
#include "tq/kernel.h"

using namespace dosprog;

namespace {

constexpr size_t kBlock = 64 * 1024;
constexpr size_t kBlocks = 256; // 16 MB scratch file
constexpr int kSeeks = 256;

double Seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void Fill(std::vector<uint8_t>& block, size_t index) {
    uint32_t x = static_cast<uint32_t>(index * 2654435761u + 1);
    for (auto& b : block) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 24);
    }
}

// The block device of the disk holding path, as /sys names it ("sda" for "sda1").
std::string DiskOf(const std::string& path, std::string& partition) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return "";
    std::string sys = Format("/sys/dev/block/%u:%u", major(st.st_dev), minor(st.st_dev));
    char target[512];
    ssize_t n = readlink(sys.c_str(), target, sizeof target - 1);
    if (n <= 0) return "";
    std::string link(target, static_cast<size_t>(n));
    size_t slash = link.find_last_of('/');
    partition = link.substr(slash + 1);
    std::string parent = link.substr(0, slash);
    std::string parentName = parent.substr(parent.find_last_of('/') + 1);
    return IsDirectory("/sys/block/" + parentName) ? parentName : partition;
}

} // namespace

int main() {
    TestReport report("Check Hard Disk");
    std::string home = tq::HomeDirectory();
    std::string partition;
    std::string disk = DiskOf(home, partition);
    if (!disk.empty()) {
        std::string model = FirstLine("/sys/block/" + disk + "/device/model");
        long long sectors = atoll(FirstLine("/sys/block/" + disk + "/size").c_str());
        report.Line(Format("Disk: %s (%s)  %lld MB%s%s", disk.c_str(), partition.c_str(),
                           sectors / 2048, model.empty() ? "" : "  ", model.c_str()));
    } else {
        report.Line(
            "Disk: not identified (the machine lies on a file system without a block device)");
    }
    report.Line("");

    std::string scratch = home + "/tmp";
    mkdir(scratch.c_str(), 0755);
    scratch += Format("/tqhd%d.tmp", static_cast<int>(getpid()));
    int fd = open(scratch.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        report.Check("Write test", "scratch file cannot be created", false);
        return report.Write("tqhd.rpt", "tqhd.jnl", false, false) ? 1 : 2;
    }
    std::vector<uint8_t> block(kBlock), back(kBlock);
    bool written = true;
    double t0 = Seconds();
    for (size_t i = 0; i < kBlocks && written; ++i) {
        Fill(block, i);
        written = write(fd, block.data(), kBlock) == static_cast<ssize_t>(kBlock);
    }
    written = written && fsync(fd) == 0;
    double writeTime = Seconds() - t0;
    report.Check("Write test",
                 Format("%zu MB, %.1f MB/s", kBlocks * kBlock >> 20,
                        writeTime > 0 ? (kBlocks * kBlock / 1048576.0) / writeTime : 0.0),
                 written);

    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED); // read from the disk, not the cache, when allowed
    bool same = written;
    t0 = Seconds();
    for (size_t i = 0; i < kBlocks && same; ++i) {
        same = pread(fd, back.data(), kBlock, static_cast<off_t>(i * kBlock)) ==
               static_cast<ssize_t>(kBlock);
        Fill(block, i);
        same = same && block == back;
    }
    double readTime = Seconds() - t0;
    report.Check("Read test",
                 Format("%.1f MB/s, data %s",
                        readTime > 0 ? (kBlocks * kBlock / 1048576.0) / readTime : 0.0,
                        same ? "verified" : "differs"),
                 same);

    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    bool seeks = written;
    uint32_t x = 12345;
    t0 = Seconds();
    for (int i = 0; i < kSeeks && seeks; ++i) {
        x = x * 1103515245u + 12345u;
        size_t index = (x >> 8) % kBlocks;
        seeks = pread(fd, back.data(), 4096, static_cast<off_t>(index * kBlock)) == 4096;
        Fill(block, index);
        seeks = seeks && std::equal(back.begin(), back.begin() + 4096, block.begin());
    }
    double seekTime = Seconds() - t0;
    report.Check("Seek test",
                 Format("%d reads, %.2f ms average", kSeeks, seekTime * 1000.0 / kSeeks), seeks);
    close(fd);
    unlink(scratch.c_str());
    return report.Write("tqhd.rpt", "tqhd.jnl", false, false) ? (report.AllPassed() ? 0 : 1) : 2;
}
