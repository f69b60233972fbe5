// The section codec against zlib (deflate level 6, inflate of the same bytes) and a plain memory
// copy, on three inputs shaped like what a data file holds. After the runs a table gives MB/s,
// the codec's speed as a multiple of zlib's and both compression ratios.
#include "sysdata/lzss.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// About 20 KB of an INI file: sections of key = value lines with paths, numbers and words.
Bytes IniText() {
    // Section headings walk these 16 words in order and start over; key names and values are drawn
    // from them at random, so strings repeat as they do in a real settings file.
    static const char* const words[] = {
        "Device",   "Driver", "Port",    "Font", "Timer", "Mouse", "Display", "Network",
        "Keyboard", "Sound",  "Printer", "Boot", "Shell", "Swap",  "Memory",  "Cache"};
    // The seed is fixed, so each run of one build packs the same text and its figures can be set
    // beside earlier ones.
    std::mt19937 random(7);
    std::string text;
    int section = 0;
    while (text.size() < 20 * 1024) {
        text += "[" + std::string(words[section++ % 16]) + " Settings]\r\n";
        // Gives 5 to 16 keys a section.
        int keys = 5 + int(random() % 12);
        for (int k = 0; k < keys; ++k) {
            const char* w = words[random() % 16];
            char line[128];
            switch (random() % 4) {
            case 0:
                std::snprintf(line, sizeof line, "%s%u=C:\\WINDOWS\\SYSTEM\\%s.DRV\r\n", w,
                              unsigned(random() % 4), w);
                break;
            case 1:
                std::snprintf(line, sizeof line, "%sTimeout=%u\r\n", w, unsigned(random() % 1000));
                break;
            case 2:
                std::snprintf(line, sizeof line, "%s=%s %s,%u\r\n", w, words[random() % 16],
                              words[random() % 16], unsigned(random() % 64));
                break;
            default:
                std::snprintf(line, sizeof line, "%sEnabled=%s\r\n", w,
                              random() % 2 ? "yes" : "no");
            }
            text += line;
        }
        text += "\r\n";
    }
    // The loop stops only after a whole section, so the text overshoots; this cuts it to exactly
    // 20480 bytes, perhaps in the middle of a line.
    text.resize(20 * 1024);
    return Bytes(text.begin(), text.end());
}

// About 14 KB of a record image: fixed-size records of small integers, flags, zero padding and
// short names, as the system record's arrays hold them.
Bytes RecordImage() {
    std::mt19937 random(11);
    Bytes image;
    static const char* const names[] = {"COM1",     "LPT1",     "HIMEM.SYS", "EMM386.EXE",
                                        "SMARTDRV", "ANSI.SYS", "MOUSE.COM", "SETVER.EXE"};
    // 256 records of 56 bytes make exactly 14336 bytes, so the resize below cuts nothing at the
    // present sizes. It matters if the record size changes.
    while (image.size() < 14 * 1024) {
        uint8_t record[56] = {};
        // The port is 0x3F8, 0x2F8 or 0x1F8, and the size below is a multiple of 16 up to 1048560,
        // so certain bytes recur at the same offset from record to record.
        uint16_t type = uint16_t(random() % 8), port = uint16_t(0x3F8 - 0x100 * (random() % 3));
        uint32_t size = uint32_t(random() % 65536) * 16;
        std::memcpy(record, &type, 2);
        std::memcpy(record + 2, &port, 2);
        std::memcpy(record + 4, &size, 4);
        record[8] = uint8_t(random() % 16);
        const char* name = names[random() % 8];
        // The NUL is not copied; the zeroed record supplies it. The longest names have 10
        // characters and end at offset 21, which leaves offsets 22 to 55 zero in each record.
        std::memcpy(record + 12, name, std::strlen(name));
        image.insert(image.end(), record, record + sizeof record);
    }
    image.resize(14 * 1024);
    return image;
}

// Noise offers next to no repeats, so this input shows how each codec behaves when it cannot
// shrink the data.
Bytes RandomBytes() {
    std::mt19937 random(3);
    Bytes bytes(32 * 1024);
    for (auto& b : bytes)
        b = uint8_t(random());
    return bytes;
}

// The inputs are built on the first call and shared by reference afterwards, so no benchmark may
// change them. The index must be 0 to 2 and is not checked; its order must match kInputNames.
const Bytes& Input(int which) {
    static const Bytes inputs[] = {IniText(), RecordImage(), RandomBytes()};
    return inputs[which];
}
const char* const kInputNames[] = {"text", "record", "random"};

// Packs in one go for the expansion benchmark. The input length is passed as 16 bits, so an input
// must stay below 65536 bytes; the largest here is 32768.
Bytes LzssPack(const Bytes& in) {
    BitStream s{};
    Bytes out(LzssCompressBound(uint32_t(in.size())));
    s.outputBase = out.data();
    s.outputCapacity = uint32_t(out.size());
    OpenCompressStream(&s, in.data(), uint16_t(in.size()));
    LzssCompress(&s);
    // The flush comes after the compression and returns the packed length, to which the
    // bound-sized buffer is then cut.
    out.resize(size_t(FlushBitStream(&s)));
    return out;
}

Bytes DeflatePack(const Bytes& in) {
    // zlib reads size as the room in the buffer and overwrites it with the packed length.
    uLongf size = compressBound(uLong(in.size()));
    Bytes out(size);
    compress2(out.data(), &size, in.data(), uLong(in.size()), 6);
    out.resize(size);
    return out;
}

// Compression ratios (packed / input) per codec and input, filled as the benchmarks set up.
std::map<std::string, double> ratios;

// The output buffer is allocated once, outside the timed loop, while the stream is set up again in
// each iteration because a pass uses it up. The timing therefore covers opening, compressing and
// flushing, but no allocation.
void LzssCompressBench(benchmark::State& state) {
    const Bytes& in = Input(int(state.range(0)));
    Bytes out(LzssCompressBound(uint32_t(in.size())));
    int32_t packed = 0;
    for (auto _ : state) {
        BitStream s{};
        s.outputBase = out.data();
        s.outputCapacity = uint32_t(out.size());
        OpenCompressStream(&s, in.data(), uint16_t(in.size()));
        LzssCompress(&s);
        packed = FlushBitStream(&s);
        benchmark::DoNotOptimize(out.data());
    }
    // Each iteration packs the same bytes, so the last length stands for all of them. The key,
    // such as lzss/text, is the one main looks up for the table.
    ratios[std::string("lzss/") + kInputNames[state.range(0)]] = double(packed) / in.size();
    // Counts input bytes, not packed ones, so that codecs with different ratios can be compared by
    // speed.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
    state.SetLabel(kInputNames[state.range(0)]);
}

// Packing happens once before the timing starts; the loop measures opening the stream and
// expanding it.
void LzssExpandBench(benchmark::State& state) {
    const Bytes& in = Input(int(state.range(0)));
    const Bytes packed = LzssPack(in);
    Bytes out(in.size());
    for (auto _ : state) {
        BitStream s{};
        s.outputBase = out.data();
        OpenExpandStreamLarge(&s, packed.data(), uint32_t(packed.size()), uint32_t(out.size()));
        benchmark::DoNotOptimize(LzssExpand(&s));
    }
    // Checked after the loop to keep the comparison out of the timing; it sees what the last
    // iteration left in the buffer.
    if (out != in) state.SkipWithError("expansion differs from the input");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
    state.SetLabel(kInputNames[state.range(0)]);
}

void DeflateBench(benchmark::State& state) {
    const Bytes& in = Input(int(state.range(0)));
    Bytes out(compressBound(uLong(in.size())));
    uLongf size = 0;
    for (auto _ : state) {
        // Must be reset each time: the previous call left the packed length here, and the next one
        // would take that for the buffer's capacity.
        size = uLongf(out.size());
        compress2(out.data(), &size, in.data(), uLong(in.size()), 6);
        benchmark::DoNotOptimize(out.data());
    }
    ratios[std::string("zlib/") + kInputNames[state.range(0)]] = double(size) / in.size();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
    state.SetLabel(kInputNames[state.range(0)]);
}

void InflateBench(benchmark::State& state) {
    const Bytes& in = Input(int(state.range(0)));
    const Bytes packed = DeflatePack(in);
    Bytes out(in.size());
    for (auto _ : state) {
        // Reset for the same reason as in DeflateBench: the call reads it as capacity and writes
        // back the expanded length.
        uLongf size = uLongf(out.size());
        uncompress(out.data(), &size, packed.data(), uLong(packed.size()));
        benchmark::DoNotOptimize(out.data());
    }
    if (out != in) state.SkipWithError("inflate differs from the input");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
    state.SetLabel(kInputNames[state.range(0)]);
}

void MemcpyBench(benchmark::State& state) {
    const Bytes& in = Input(int(state.range(0)));
    Bytes out(in.size());
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler assume that memory was read and written, so it cannot drop the
        // repeated identical copies.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
    state.SetLabel(kInputNames[state.range(0)]);
}

// Both ends of the range are included: 0 text, 1 record, 2 random.
BENCHMARK(LzssCompressBench)->DenseRange(0, 2);
BENCHMARK(DeflateBench)->DenseRange(0, 2);
BENCHMARK(LzssExpandBench)->DenseRange(0, 2);
BENCHMARK(InflateBench)->DenseRange(0, 2);
BENCHMARK(MemcpyBench)->DenseRange(0, 2);

// Keeps every run's MB/s for the closing table.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> rates; // "LzssCompressBench/0" -> MB/s

    // The base class still prints its usual lines; the rates are picked up beside them.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The library derives this counter from SetBytesProcessed. A run without it has no
            // rate to keep.
            auto it = run.counters.find("bytes_per_second");
            if (it == run.counters.end()) continue;
            std::string name = run.benchmark_name();
            // With repetitions the median stands for the run.
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") continue;
                // Turns LzssCompressBench/0_median into LzssCompressBench/0, the name a run
                // without repetitions has, so Rate finds either.
                name.resize(name.size() - std::strlen("_median"));
            }
            rates[name] = it->second / 1e6;
        }
    }
};

// Gives 0 when nothing was stored under the name, for example because a filter on the command line
// left the benchmark out.
double Rate(const SummaryReporter& r, const char* bench, int input) {
    auto it = r.rates.find(std::string(bench) + "/" + std::to_string(input));
    return it == r.rates.end() ? 0 : it->second;
}

} // namespace

int main(int argc, char** argv) {
    // On a shared machine load drifts during a run: repeated runs in random order, each
    // benchmark summed up by its median, keep the codec and zlib measured under the same load.
    // Flags given on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    // These are writable static arrays because the argument list holds char pointers, which a
    // string literal cannot supply.
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static char minTime[] = "--benchmark_min_time=0.1";
    // Placed right after the program name, ahead of the user's own flags.
    args.insert(args.begin() + 1, {repetitions, interleaving, aggregates, minTime});
    // Taken before the closing null is added, since an argument count leaves that null out.
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-7s %9s %9s %6s %9s %9s %6s %9s %7s %7s\n", "input", "lzss-c", "deflate", "x",
                "lzss-e", "inflate", "x", "memcpy", "lzss%", "zlib%");
    for (int i = 0; i < 3; ++i) {
        // The numbers in these names follow DenseRange, so i selects the same input here, in
        // kInputNames and in the ratio keys.
        double lc = Rate(reporter, "LzssCompressBench", i), zc = Rate(reporter, "DeflateBench", i);
        double le = Rate(reporter, "LzssExpandBench", i), ze = Rate(reporter, "InflateBench", i);
        double mc = Rate(reporter, "MemcpyBench", i);
        std::string name = kInputNames[i];
        // A missing zlib rate prints a factor of 0 instead of dividing by zero, and a missing
        // ratio reads as 0 from the map. A ratio of 0.4 prints as 40.0.
        std::printf("%-7s %9.1f %9.1f %6.2f %9.1f %9.1f %6.2f %9.0f %7.1f %7.1f\n", name.c_str(),
                    lc, zc, zc > 0 ? lc / zc : 0, le, ze, ze > 0 ? le / ze : 0, mc,
                    100 * ratios["lzss/" + name], 100 * ratios["zlib/" + name]);
    }
    std::printf("(MB/s of input bytes; x = the codec's speed over zlib's; %% = packed size of the "
                "input)\n");
    benchmark::Shutdown();
    return 0;
}
