/*
 * Creates, copies and renames tip records; construction by copy runs through assignment, and
 * assignment through setName, so a copied name is bounded and terminated like a new one.
 */
#include "CTipOffset.h"

CTipOffset::CTipOffset() : type(0), value(0.0f), x(0.0f), y(0.0f), z(0.0f), name{u'O', u'E', u'M', 0}, userData(0), userFlag(false)
{
}

CTipOffset::CTipOffset(const CTipOffset& other) : CTipOffset()
{
    *this = other;
}

CTipOffset& CTipOffset::operator=(const CTipOffset& other)
{
    if (this == &other)
        return *this;
    type = other.type;
    value = other.value;
    x = other.x;
    y = other.y;
    z = other.z;
    setName(other.name);
    userData = other.userData;
    userFlag = other.userFlag;
    return *this;
}

void CTipOffset::setName(const char16_t* text)
{
    int i = 0;
    for (; text && i < nameSize - 1 && text[i]; ++i)
        name[i] = text[i];
    // Never leave half of a surrogate pair at the cut.
    if (i == nameSize - 1 && text && text[i] && i > 0 && name[i - 1] >= 0xD800 && name[i - 1] <= 0xDBFF)
        --i;
    // Clearing the whole tail terminates the name and removes leftovers of a longer one; null text
    // empties it.
    for (int j = i; j < nameSize; ++j)
        name[j] = 0;
}
