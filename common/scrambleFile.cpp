#include "scrambleFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The C runtime generator that scrambled files were made with; kept here bit for bit so that files
// restore on every platform: state = state * 214013 + 2531011, draw = bits 16..30 of the new state.
class ScrambleRandom
{
public:
    explicit ScrambleRandom(std::uint32_t seed)
        : m_state(seed)
    {
    }

    unsigned next(unsigned modulus)
    {
        m_state = m_state * 214013u + 2531011u;
        return ((m_state >> 16) & 0x7fffu) % modulus;
    }

    // The same draw for a modulus that is a power of two (2, 32, 256): the remainder is the low bits.
    unsigned nextMasked(unsigned mask)
    {
        m_state = m_state * 214013u + 2531011u;
        return (m_state >> 16) & mask;
    }

private:
    std::uint32_t m_state;
};

constexpr std::size_t kTempNameLimit = 10000;   // room for the name, ".temp" and the terminator
constexpr std::size_t kBufferSize = 64 * 1024;

std::uint32_t rotateLeft(std::uint32_t value, unsigned bits, unsigned width)
{
    const std::uint32_t mask = width == 32 ? 0xffffffffu : ((1u << width) - 1u);
    value &= mask;
    if (bits == 0)
        return value;
    return ((value << bits) | (value >> (width - bits))) & mask;
}

std::uint32_t rotateRight(std::uint32_t value, unsigned bits, unsigned width)
{
    return rotateLeft(value, bits == 0 ? 0 : width - bits, width);
}

// One group of 1 to 4 bytes, scrambled or restored in place. The draws are the same in both modes.
void transformGroup(unsigned char *bytes, unsigned count, ScrambleRandom &random, bool scramble)
{
    const unsigned width = count * 8;
    const bool left = random.next(2) == 1;
    const unsigned bits = random.next(width);
    std::uint32_t keyValue = 0;
    for (unsigned i = 0; i < count; ++i)
        keyValue = (keyValue << 8) | random.next(256);   // first key draw is the most significant byte

    std::uint32_t value = 0;
    for (unsigned i = 0; i < count; ++i)
        value |= std::uint32_t(bytes[i]) << (8 * i);

    if (scramble) {
        value ^= keyValue;
        value = left ? rotateLeft(value, bits, width) : rotateRight(value, bits, width);
    } else {
        value = left ? rotateRight(value, bits, width) : rotateLeft(value, bits, width);
        value ^= keyValue;
    }

    for (unsigned i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

void reportOpenFailure(const char *name)
{
    std::printf("ERROR: Could not open: %s\n", name);
    std::fflush(stdout);
}

// A whole group of four bytes: the draws of transformGroup with their power-of-two moduli as masks.
inline void transformWord(unsigned char *bytes, ScrambleRandom &random, bool scramble)
{
    const bool left = random.nextMasked(1) == 1;
    const unsigned bits = random.nextMasked(31);
    std::uint32_t keyValue = random.nextMasked(255);
    keyValue = (keyValue << 8) | random.nextMasked(255);
    keyValue = (keyValue << 8) | random.nextMasked(255);
    keyValue = (keyValue << 8) | random.nextMasked(255);
    std::uint32_t value = std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16)
                          | (std::uint32_t(bytes[3]) << 24);
    const unsigned rotation = (left == scramble) ? bits : (32 - bits) & 31;   // left by this much
    if (scramble)
        value ^= keyValue;
    value = (value << rotation) | (value >> ((32 - rotation) & 31));
    if (!scramble)
        value ^= keyValue;
    bytes[0] = static_cast<unsigned char>(value);
    bytes[1] = static_cast<unsigned char>(value >> 8);
    bytes[2] = static_cast<unsigned char>(value >> 16);
    bytes[3] = static_cast<unsigned char>(value >> 24);
}

// Copies source to target through the scrambling; false on any read or write error.
bool transformStream(std::FILE *source, std::FILE *target, ScrambleRandom &random, bool scramble)
{
    static_assert(kBufferSize % 4 == 0, "groups must not straddle buffers");
    unsigned char buffer[kBufferSize];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, source);
        if (got < sizeof buffer && std::ferror(source))
            return false;
        std::size_t offset = 0;
        for (; offset + 4 <= got; offset += 4)
            transformWord(buffer + offset, random, scramble);
        if (offset < got)   // the tail: only at the end of the file, since full reads are multiples of 4
            transformGroup(buffer + offset, unsigned(got - offset), random, scramble);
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
    ScrambleRandom random(key);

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

    const bool transformed = transformStream(source, target, random, mode != 0);
    std::fclose(source);   // opened for reading only: nothing to lose when closing fails
    const bool written = closeWritten(target);

    if (!transformed || !written || std::rename(tempName.c_str(), path) != 0) {
        std::remove(tempName.c_str());
        return false;
    }
    return true;
}
