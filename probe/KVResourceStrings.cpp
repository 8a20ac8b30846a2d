/*
 * Maps message ids to fixed English texts, building the numbered block messages from the id
 * itself.
 */
#include "KVResourceStrings.h"

namespace {

std::string ordinal(unsigned k)
{
    // text() passes 1 to 16, so 11 to 13 correctly take "th".
    switch (k) {
    case 1:
        return "1st";
    case 2:
        return "2nd";
    case 3:
        return "3rd";
    default:
        return std::to_string(k) + "th";
    }
}

} // namespace

std::string KVResourceStrings::text(unsigned id)
{
    if (id == formatError)
        return "PRM File Format Error";
    if (id == fileNotFound)
        return "Accessory prm file is not found.";
    if (id == caption)
        return "ORV Accessory Message";
    // Ids 620 + 2k and 621 + 2k for the k-th block, k = 1 to 16.
    if (id >= 622 && id <= 653) {
        // Integer division pairs the ids: 624 and 625 both give block 2, the even one for a
        // missing block, the odd one for a malformed block.
        const unsigned block = (id - 620) / 2;
        if (id % 2 == 0)
            return ordinal(block) + " block of accessory prm file is not found.";
        return ordinal(block) + " block data format of accessory prm file is not correct.";
    }
    return {};
}
