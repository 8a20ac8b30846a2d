/*
 * Scrambles or restores bytes in place with an XOR and a rotation, both drawn from a generator
 * that starts at the key. A group of n bytes takes n + 2 draws: direction, amount, then n key
 * bytes. Scrambling XORs and then rotates; restoring rotates back and then XORs. The state runs on
 * from group to group, so whole groups go first and a short tail last.
 */
#include "Scrambler.h"

namespace {

std::uint32_t rotateLeft(std::uint32_t value, unsigned bits, unsigned width)
{
    // Shifting a 32-bit value by 32 is undefined, so width 32 gets a constant mask. bits must be
    // below width; 0x96 rotated left by 3 in width 8 gives 0xB4.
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

} // namespace

Scrambler::Scrambler(unsigned key, bool scramble)
    : m_state(key)
    , m_scramble(scramble)
{
}

unsigned Scrambler::next(unsigned modulus)
{
    // The product relies on unsigned wrap-around at 32 bits. Key 1 gives state 2745024 and draw
    // 41, which modulo 32 is 9, the same as 41 & 31 in nextMasked.
    m_state = m_state * 214013u + 2531011u;
    return ((m_state >> 16) & 0x7fffu) % modulus;
}

unsigned Scrambler::nextMasked(unsigned mask)
{
    m_state = m_state * 214013u + 2531011u;
    return (m_state >> 16) & mask;
}

// One whole group: the draws of transformTail with their power-of-two moduli as masks.
inline void Scrambler::transformWord(unsigned char *bytes)
{
    // One draw per statement fixes their order; changing it would give other bytes and old files
    // would no longer restore.
    const bool left = nextMasked(1) == 1;
    const unsigned bits = nextMasked(31);
    std::uint32_t keyValue = nextMasked(255);
    keyValue = (keyValue << 8) | nextMasked(255);
    keyValue = (keyValue << 8) | nextMasked(255);
    keyValue = (keyValue << 8) | nextMasked(255);
    std::uint32_t value = std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16)
                          | (std::uint32_t(bytes[3]) << 24);
    // Scrambling left and undoing a right rotation both turn left by bits. The other two cases
    // turn right, which is left by 32 - bits: 5 becomes 27. The & 31 maps 32 back to 0.
    const unsigned rotation = (left == m_scramble) ? bits : (32 - bits) & 31;   // left by this much
    if (m_scramble)
        value ^= keyValue;
    value = (value << rotation) | (value >> ((32 - rotation) & 31));
    if (!m_scramble)
        value ^= keyValue;
    bytes[0] = static_cast<unsigned char>(value);
    bytes[1] = static_cast<unsigned char>(value >> 8);
    bytes[2] = static_cast<unsigned char>(value >> 16);
    bytes[3] = static_cast<unsigned char>(value >> 24);
}

void Scrambler::transformGroups(unsigned char *bytes, std::size_t size)
{
    for (std::size_t offset = 0; offset + 4 <= size; offset += 4)
        transformWord(bytes + offset);
}

// The draws are the same in both directions.
void Scrambler::transformTail(unsigned char *bytes, unsigned count)
{
    // count must be 1 to 3, as zero would divide by zero in next(width). Three bytes give width
    // 24, no power of two, so a mask cannot replace the remainder here.
    const unsigned width = count * 8;
    const bool left = next(2) == 1;
    const unsigned bits = next(width);
    std::uint32_t keyValue = 0;
    for (unsigned i = 0; i < count; ++i)
        keyValue = (keyValue << 8) | next(256);   // the first key draw is the most significant byte

    std::uint32_t value = 0;
    for (unsigned i = 0; i < count; ++i)
        value |= std::uint32_t(bytes[i]) << (8 * i);

    if (m_scramble) {
        value ^= keyValue;
        value = left ? rotateLeft(value, bits, width) : rotateRight(value, bits, width);
    } else {
        value = left ? rotateRight(value, bits, width) : rotateLeft(value, bits, width);
        value ^= keyValue;
    }

    for (unsigned i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}
