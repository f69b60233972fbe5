// The memory test: walking bits, checkerboard and address-in-address patterns over a bounded
// block of memory. Command tail: A [V] /O:path\tqmem.rpt,A /O:path\tqmem.jnl,J
//   A       run all tests          V   show every pass on the output
//   /O:file,A  the result file     /O:file,J  the journal (appended to when it exists)
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dos_files.h"
#include "test_report.h"

using namespace dosprog;

namespace {

constexpr size_t kWords = 4u << 20 >> 2; // 4 MB of 32-bit words

struct Options {
    bool all = false;
    bool verbose = false;
    std::string report = "tqmem.rpt";
    std::string journal = "tqmem.jnl";
};

Options Parse(const std::vector<std::string>& words) {
    Options o;
    for (const auto& w : words) {
        std::string upper;
        for (char c : w)
            upper += static_cast<char>(toupper(static_cast<unsigned char>(c)));
        if (upper == "A")
            o.all = true;
        else if (upper == "V")
            o.verbose = true;
        else if (upper.rfind("/O:", 0) == 0) {
            size_t comma = w.find_last_of(',');
            std::string path =
                w.substr(3, comma == std::string::npos ? std::string::npos : comma - 3);
            char kind = comma == std::string::npos
                            ? 'A'
                            : static_cast<char>(toupper(static_cast<unsigned char>(w[comma + 1])));
            (kind == 'J' ? o.journal : o.report) = HostPathOfArgument(path);
        }
    }
    return o;
}

void Progress(const char* name, size_t done, size_t total, int& shown) {
    int percent = static_cast<int>(done * 100 / total);
    if (percent / 25 != shown / 25) {
        shown = percent;
        printf("%s: %d%%\n", name, percent);
        fflush(stdout);
    }
}

size_t WalkingBits(std::vector<uint32_t>& m, bool verbose) {
    size_t errors = 0;
    int shown = -1;
    for (int bit = 0; bit < 32; ++bit) {
        uint32_t ones = 1u << bit, zeros = ~ones;
        for (auto& w : m)
            w = ones;
        for (auto& w : m)
            errors += w != ones;
        for (auto& w : m)
            w = zeros;
        for (auto& w : m)
            errors += w != zeros;
        if (verbose) printf("  bit %d done\n", bit);
        Progress("Walking bits", static_cast<size_t>(bit + 1), 32, shown);
    }
    return errors;
}

size_t Checkerboard(std::vector<uint32_t>& m) {
    size_t errors = 0;
    int shown = -1;
    const uint32_t patterns[2] = {0x55555555u, 0xAAAAAAAAu};
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < m.size(); ++i)
            m[i] = patterns[(i + pass) & 1];
        for (size_t i = 0; i < m.size(); ++i)
            errors += m[i] != patterns[(i + pass) & 1];
        Progress("Checkerboard", static_cast<size_t>(pass + 1), 2, shown);
    }
    return errors;
}

size_t AddressInAddress(std::vector<uint32_t>& m) {
    size_t errors = 0;
    int shown = -1;
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<uint32_t>(i * 4);
    Progress("Address in address", 1, 2, shown);
    for (size_t i = 0; i < m.size(); ++i)
        errors += m[i] != static_cast<uint32_t>(i * 4);
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = ~static_cast<uint32_t>(i * 4);
    for (size_t i = 0; i < m.size(); ++i)
        errors += m[i] != ~static_cast<uint32_t>(i * 4);
    Progress("Address in address", 2, 2, shown);
    return errors;
}

} // namespace

int main(int argc, char** argv) {
    Options o = Parse(SplitTail(argc, argv));
    TestReport report("Memory Test");
    std::vector<uint32_t> memory;
    memory.resize(kWords);
    report.Line(Format("Memory tested: %zu KB", kWords * 4 / 1024));
    report.Line("");
    size_t walking = WalkingBits(memory, o.verbose);
    report.Check("Walking bits", Format("%zu error(s)", walking), walking == 0);
    if (o.all) {
        size_t board = Checkerboard(memory);
        report.Check("Checkerboard", Format("%zu error(s)", board), board == 0);
        size_t address = AddressInAddress(memory);
        report.Check("Address in address", Format("%zu error(s)", address), address == 0);
    }
    return report.Write(o.report, o.journal, false, true) ? (report.AllPassed() ? 0 : 1) : 2;
}
