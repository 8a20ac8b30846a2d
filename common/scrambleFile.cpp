#include "scrambleFile.h"

#include "Scrambler.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t kTempNameLimit = 10000;   // room for the name, ".temp" and the terminator
constexpr std::size_t kBufferSize = 64 * 1024;

void reportOpenFailure(const char *name)
{
    std::printf("ERROR: Could not open: %s\n", name);
    std::fflush(stdout);
}

// Copies source to target through the scrambling; false on any read or write error.
bool transformStream(std::FILE *source, std::FILE *target, Scrambler &scrambler)
{
    static_assert(kBufferSize % 4 == 0, "groups must not straddle buffers");
    unsigned char buffer[kBufferSize];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, source);
        if (got < sizeof buffer && std::ferror(source))
            return false;
        const std::size_t whole = got & ~std::size_t(3);
        scrambler.transformGroups(buffer, whole);
        if (whole < got)   // the tail: only at the end of the file, since full reads are multiples of 4
            scrambler.transformTail(buffer + whole, unsigned(got - whole));
        if (got > 0 && std::fwrite(buffer, 1, got, target) != got)
            return false;
        if (got < sizeof buffer)
            return true;
    }
}

bool closeWritten(std::FILE *file)
{
    bool ok = std::fflush(file) == 0;
    ok = ::fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

} // namespace

bool scrambleFile(const char *path, unsigned key, int mode)
{
    if (!path)
        return false;
    Scrambler scrambler(key, mode != 0);

    const std::size_t pathLength = std::strlen(path);
    if (pathLength == 0 || pathLength + std::strlen(".temp") >= kTempNameLimit) {
        reportOpenFailure(path);
        return false;
    }
    const std::string tempName = std::string(path) + ".temp";

    std::FILE *source = std::fopen(path, "rb");
    if (!source) {
        reportOpenFailure(path);
        return false;
    }
    std::FILE *target = std::fopen(tempName.c_str(), "wb");
    if (!target) {
        reportOpenFailure(tempName.c_str());
        std::fclose(source);
        return false;
    }

    const bool transformed = transformStream(source, target, scrambler);
    std::fclose(source);   // opened for reading only: nothing to lose when closing fails
    const bool written = closeWritten(target);

    if (!transformed || !written || std::rename(tempName.c_str(), path) != 0) {
        std::remove(tempName.c_str());
        return false;
    }
    return true;
}
