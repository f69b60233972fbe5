// The bare section codec over whole files: compress, expand.
#include "tqdtool.h"

#include <string>

#include "crt/stdio.h"
#include "sysdata/lzss.h"

namespace {

using tqdtool::Fail;

// Runs one direction of the codec from the file in to the file out.
int RunCodec(char** args, bool compress) {
    std::string in, out;
    // The output path is looked at only when the input path is good, and both calls print their
    // own message.
    if (!tqdtool::InputPath(args[0], &in) || !tqdtool::OutputPath(args[1], &out)) return 1;
    crt::FILE* input = crt::fopen(in.c_str(), "rb");
    if (!input) return Fail("%s: cannot open", args[0]);
    crt::FILE* output = crt::fopen(out.c_str(), "wb");
    if (!output) {
        crt::fclose(input);
        return Fail("%s: cannot create", args[1]);
    }
    BitStream stream{};
    stream.inputFile = input;
    stream.outputFile = output;
    if (compress) {
        OpenCompressStream(&stream, nullptr, 0);
        LzssCompress(&stream);
        // Compressed codes need not end on a byte boundary, so the last bits reach the output only
        // through this flush.
        FlushBitStream(&stream);
    } else {
        OpenExpandStreamLarge(&stream, nullptr, 0, 0);
        LzssExpand(&stream);
    }
    // The error flag has to be read before fclose ends the stream.
    bool readFailed = crt::ferror(input) != 0;
    crt::fclose(input);
    // fclose stands first so that the output is closed even when an earlier write failed; it can
    // also be the call that reports a failure to write buffered bytes.
    bool writeFailed = crt::fclose(output) != 0 || stream.writeFailed;
    FreeBitStream(&stream);
    if (readFailed) return Fail("%s: read error", args[0]);
    if (writeFailed) return Fail("%s: write error", args[1]);
    return 0;
}

int RunCompress(char** args) {
    return RunCodec(args, true);
}
int RunExpand(char** args) {
    return RunCodec(args, false);
}

// Each constructor adds its command to the table before main runs. The limits 2, 2 guarantee
// RunCodec both args[0] and args[1].
const tqdtool::CommandRegistration registrations[] = {
    tqdtool::CommandRegistration{
        {"compress", "IN OUT", 2, 2, RunCompress, "compress the file IN into OUT"}},
    tqdtool::CommandRegistration{
        {"expand", "IN OUT", 2, 2, RunExpand, "expand the compressed file IN into OUT"}},
};

} // namespace
