#pragma once

#include <cstddef>
#include <cstdint>

// The keyed byte scrambling of the data files the program saves for the maker's engineers, and
// its exact inverse. A file is handled as one run of groups of four bytes in file order; only the
// last group of a file may be shorter (1 to 3 bytes). Every group draws from one generator seeded
// with the key, so a file has to be passed through one Scrambler from its first byte to its last.
class Scrambler
{
public:
    // scramble: true scrambles, false restores a scrambled file.
    Scrambler(unsigned key, bool scramble);

    // Transforms whole groups in place; size must be a multiple of 4.
    void transformGroups(unsigned char *bytes, std::size_t size);
    // Transforms the last 1 to 3 bytes of a file in place.
    void transformTail(unsigned char *bytes, unsigned count);

private:
    // The C runtime generator that scrambled files were made with, bit for bit, so that files
    // restore on every platform: state = state * 214013 + 2531011, draw = bits 16..30 of it.
    unsigned next(unsigned modulus);
    // The same draw for a power-of-two modulus (2, 32, 256): the remainder is the low bits.
    unsigned nextMasked(unsigned mask);
    void transformWord(unsigned char *bytes);

    std::uint32_t m_state;
    bool m_scramble;
};
