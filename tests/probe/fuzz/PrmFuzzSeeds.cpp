// Writes the fuzzer's seed corpus from the test fixtures: prm_fuzz_seeds <folder>.
#include "PrmFixture.h"

#include <fstream>
#include <string>

// Writes five seeds, seed-0 to seed-4, into a folder that must already exist, because opening a
// stream creates none.
int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string folder = argv[1];
    int n = 0;
    auto seed = [&](const PrmFixtureOptions& o, bool extended) {
        // The leading byte is the one the fuzz target strips off: extended alone gives 2, ks3OrLp2
        // alone gives 1.
        const char flags = static_cast<char>((o.ks3OrLp2 ? 1 : 0) | (extended ? 2 : 0));
        std::ofstream(folder + "/seed-" + std::to_string(n++), std::ios::binary) << flags << makePrmText(o);
    };
    PrmFixtureOptions plain;
    plain.rows = plain.cols = 4;
    seed(plain, false);
    PrmFixtureOptions tail = plain;
    tail.withTail = true;
    tail.withSurfaces = true;
    seed(tail, true);
    // Same file text as the seed before, but flag byte 0 instead of 2.
    seed(tail, false);
    PrmFixtureOptions ks3 = plain;
    ks3.ks3OrLp2 = true;
    ks3.withSurfaces = true;
    seed(ks3, false);
    PrmFixtureOptions noRows = tail;
    noRows.tipRows.clear();
    noRows.tipOffsetRows = 0;
    seed(noRows, true);
    return 0;
}
