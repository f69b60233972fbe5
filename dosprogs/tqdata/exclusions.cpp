#include <cctype>

#include "collect.h"

namespace tqdata {

unsigned ParseExclusions(const std::string& value) {
    static const struct {
        const char* word;
        unsigned group;
    } groups[] = {{"MEM", kMemory},       {"DSK", kDisks},    {"PRT", kPorts},
                  {"VID", kVideo},        {"NET", kNetwork},  {"DEV", kDevices},
                  {"IRQ", kIrq},          {"DRV", kDrivers},  {"ENV", kEnvironment},
                  {"CFG", kStartupFiles}, {"BEN", kBenchmark}};
    unsigned bits = 0;
    std::string word;
    for (size_t i = 0; i <= value.size(); ++i) {
        char c = i < value.size() ? value[i] : ',';
        if (isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(toupper(static_cast<unsigned char>(c)));
            continue;
        }
        for (const auto& g : groups)
            if (word == g.word) bits |= g.group;
        word.clear();
    }
    return bits;
}

} // namespace tqdata
