#include "ArrayLedger.h"

ArrayLedger& ArrayLedger::instance()
{
    // Never destroyed: arrays may still be released by other libraries' exit handlers.
    static ArrayLedger* ledger = new ArrayLedger;
    return *ledger;
}
