#!/usr/bin/env python3
"""Writes the golden vectors for the data file scrambling test, from a model written apart from
the C++ code: the C runtime generator as the file format fixes it, and the group rules.

Run from this folder: python3 scramble_golden.py > scramble_vectors.txt
Restore a scrambled file: python3 scramble_golden.py descramble KEY FILE > plain
Each output line: key, plain bytes in hex ("-" when empty), scrambled bytes in hex; the last lines
hold long files as "pattern:LENGTH" (byte i = (7 i + 3) mod 256) and the SHA-256 of the scrambled file.
"""

import hashlib
import sys


class CrtRandom:
    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def draw(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFFFF
        return (self.state >> 16) & 0x7FFF


def rotate(value, bits, width, left):
    mask = (1 << width) - 1
    value &= mask
    if bits == 0:
        return value
    if not left:
        bits = width - bits
    return ((value << bits) | (value >> (width - bits))) & mask


def transform(data, key, forward):
    rng = CrtRandom(key)
    out = bytearray()
    for start in range(0, len(data), 4):
        group = data[start:start + 4]
        width = 8 * len(group)
        left = rng.draw() % 2 == 1
        bits = rng.draw() % width
        key_value = 0
        for _ in group:
            key_value = (key_value << 8) | (rng.draw() % 256)
        value = int.from_bytes(group, "little")
        if forward:
            value = rotate(value ^ key_value, bits, width, left)
        else:
            value = rotate(value, bits, width, not left) ^ key_value
        out += value.to_bytes(len(group), "little")
    return bytes(out)


def scramble(data, key):
    return transform(data, key, True)


def descramble(data, key):
    return transform(data, key, False)


def self_check():
    rng = CrtRandom(1)
    assert [rng.draw() for _ in range(5)] == [41, 18467, 6334, 26500, 19169]


def cases():
    counting = bytes(range(256)) * 2
    text = b"Index, Temperature(C), IFM(mm), ADM(mm),\r\n1,   20.125,  1000.00001,  1000.01234,\r\n"
    for length in (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 64, 511):
        yield 4713, counting[:length]
    yield 4713, text
    yield 4713, bytes(16)
    yield 4713, b"\xff" * 11
    for key in (0, 1, 0x7FFFFFFF, 0xFFFFFFFF):
        yield key, counting[:23]


def pattern(length):
    return bytes((7 * i + 3) % 256 for i in range(length))


def main():
    self_check()
    for key, plain in cases():
        print(key, plain.hex() or "-", scramble(plain, key).hex() or "-")
    for key, length in ((4713, 65536), (4713, 200003)):
        digest = hashlib.sha256(scramble(pattern(length), key)).hexdigest()
        print(key, "pattern:%d" % length, "sha256:" + digest)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "descramble":
        with open(sys.argv[3], "rb") as source:
            sys.stdout.buffer.write(descramble(source.read(), int(sys.argv[2])))
    else:
        main()
