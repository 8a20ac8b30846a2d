// libFuzzer target: the PRM reader and the rewrite on arbitrary files. The first byte chooses
// the probe kind (bit 0) and the extended argument (bit 1); the rest is the file. A file the
// reader accepts must still be readable after a rewrite.
#include "CKivoProbePRM.h"
#include "KVResult.h"
#include "MessageSink.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A plain array, so that it still exists when the exit handler removes the folder.
char folderPath[64] = "/tmp/prm-fuzz-XXXXXX";

const std::string& folder()
{
    static const std::string path = [] {
        if (!::mkdtemp(folderPath))
            std::abort();
        MessageSink::install([](const MessageSink::Message&) {});
        std::atexit([] { std::filesystem::remove_all(folderPath); });
        return std::string(folderPath);
    }();
    return path;
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool ks3 = data[0] & 1;
    const bool extended = data[0] & 2;
    const std::string& dir = folder();
    writeFile(dir + "/412-KivoProbe.prm", data + 1, size - 1);
    const std::u16string dir16(dir.begin(), dir.end());

    CKivoProbePRM store;
    store.setKivoscan3(ks3);
    if (store.ReadCalibrateFile(dir16.c_str(), 412, extended, false) != kv::ok)
        return 0;
    const int rewrite = store.UpdateCalibrateFile(extended);
    if (rewrite != kv::prmRewritten && rewrite != kv::prmFormatError)
        std::abort();
    CKivoProbePRM again;
    again.setKivoscan3(ks3);
    if (rewrite == kv::prmRewritten && again.ReadCalibrateFile(dir16.c_str(), 412, extended, false) != kv::ok)
        std::abort(); // the rewrite made an unreadable file
    CKivoProbePRM copy(store);
    copy = again;
    return 0;
}
