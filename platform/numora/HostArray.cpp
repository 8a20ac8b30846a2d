/*
 * Reports each array's construction and destruction to the ledger, so arrays held in slots count
 * as well, and finds a structure's fields by name.
 */
#include "HostArray.h"

#include "ArrayLedger.h"

qaArray_tag::qaArray_tag(qaClassID id, size_t m, size_t n) : classID(id), rows(m), columns(n)
{
    ArrayLedger::instance().arrayCreated();
}

qaArray_tag::~qaArray_tag()
{
    ArrayLedger::instance().arrayDestroyed();
}

int qaArray_tag::fieldIndex(const char* name) const
{
    if (name == nullptr)
        return -1;
    for (size_t i = 0; i < fieldNames.size(); ++i) {
        if (fieldNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}
