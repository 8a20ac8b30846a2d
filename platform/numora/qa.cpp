/*
 * Implements the array functions on top of qaArray_tag, with ArrayLedger counting the arrays and
 * string copies still alive. Creating functions return an array that the caller owns until it is
 * stored in a cell or field, or given to qaDestroyArray; reading functions return pointers
 * borrowed from the array. Misuse such as a wrong class or a bad index ends in hostFault, which
 * aborts the process, so code after a check can rely on it.
 */
#include "qa.h"

#include "ArrayLedger.h"
#include "HostArray.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void hostFault(const char* function, const char* what)
{
    std::fprintf(stderr, "numora host: %s: %s\n", function, what);
    std::fflush(stderr);
    std::abort();
}

// Null is tested first because the class is read through the pointer. Callers may use the array
// freely once this returns.
void requireClass(const qaArray* array, qaClassID id, const char* function)
{
    if (array == nullptr)
        hostFault(function, "no array");
    if (array->classID != id)
        hostFault(function, "array of the wrong class");
}

// Must run before dims[0] and dims[1] are read.
void requireTwoDimensions(size_t ndim, const size_t* dims, const char* function)
{
    if (ndim != 2 || dims == nullptr)
        hostFault(function, "only two-dimensional arrays are supported");
}

// Slots lie element after element, with the fields of one element side by side. With three fields,
// field 1 of element 2 is in slot 2 * 3 + 1 = 7. The caller has to check first that the array is a
// structure array.
size_t slotOf(const qaArray* structArray, size_t index, const char* fieldName, const char* function)
{
    if (index >= structArray->elementCount())
        hostFault(function, "element index out of range");
    const int field = structArray->fieldIndex(fieldName);
    if (field < 0)
        hostFault(function, "no such field");
    return index * structArray->fieldNames.size() + static_cast<size_t>(field);
}

} // namespace

extern "C" {

char* qaArrayToString(const qaArray* array)
{
    if (array == nullptr || array->classID != qaCHAR_CLASS)
        return nullptr;
    // One byte more than the text, for the terminating null that memcpy takes along from c_str.
    char* copy = static_cast<char*>(std::malloc(array->chars.size() + 1));
    if (copy == nullptr)
        return nullptr;
    std::memcpy(copy, array->chars.c_str(), array->chars.size() + 1);
    // Recorded only once the copy exists, so a failed allocation leaves no entry in the ledger.
    ArrayLedger::instance().copyHandedOut(copy);
    return copy;
}

void qaFree(void* memory)
{
    if (memory == nullptr)
        return;
    // The entry is removed before the memory is freed, since malloc may hand out the same address
    // again for a later copy. An address without an entry aborts here and never reaches free.
    if (!ArrayLedger::instance().copyReturned(memory))
        hostFault("qaFree", "memory not handed out by the host, or freed twice");
    std::free(memory);
}

qaArray* qaCreateString(const char* text)
{
    const char* chars = text != nullptr ? text : "";
    // Text is a single row with one column per byte: "wav" is 1 by 3, and null or empty text is 1
    // by 0.
    auto* array = new qaArray(qaCHAR_CLASS, 1, std::strlen(chars));
    array->chars = chars;
    return array;
}

qaArray* qaCreateCellArray_730(size_t ndim, const size_t* dims)
{
    requireTwoDimensions(ndim, dims, "qaCreateCellArray_730");
    auto* array = new qaArray(qaCELL_CLASS, dims[0], dims[1]);
    // The new slots are all null, which qaGetCell reports as unset cells.
    array->slots.resize(array->elementCount());
    return array;
}

void qaSetCell_730(qaArray* cellArray, size_t index, qaArray* value)
{
    requireClass(cellArray, qaCELL_CLASS, "qaSetCell_730");
    if (index >= cellArray->slots.size())
        hostFault("qaSetCell_730", "cell index out of range");
    // Destroys the array the cell held before; a null value leaves the cell unset. A value may sit
    // in one slot only, because each slot deletes what it holds.
    cellArray->slots[index].reset(value);
}

qaArray* qaCreateStructArray_730(size_t ndim, const size_t* dims, int nfields,
                                 const char** fieldNames)
{
    requireTwoDimensions(ndim, dims, "qaCreateStructArray_730");
    if (nfields < 0 || (nfields > 0 && fieldNames == nullptr))
        hostFault("qaCreateStructArray_730", "bad field names");
    auto* array = new qaArray(qaSTRUCT_CLASS, dims[0], dims[1]);
    for (int i = 0; i < nfields; ++i) {
        // Looks among the names added so far, so the second use of a name aborts. fieldIndex
        // returns the first match and would never reach a repeated field.
        if (fieldNames[i] == nullptr || array->fieldIndex(fieldNames[i]) >= 0)
            hostFault("qaCreateStructArray_730", "missing or repeated field name");
        array->fieldNames.emplace_back(fieldNames[i]);
    }
    // Needs the complete list of names: two elements with three fields get six slots. With no
    // elements there are no slots, but the field names remain.
    array->slots.resize(array->elementCount() * array->fieldNames.size());
    return array;
}

void qaSetField_730(qaArray* structArray, size_t index, const char* fieldName, qaArray* value)
{
    requireClass(structArray, qaSTRUCT_CLASS, "qaSetField_730");
    // The slot's former value is destroyed, as in qaSetCell_730.
    structArray->slots[slotOf(structArray, index, fieldName, "qaSetField_730")].reset(value);
}

qaArray* qaCreateDoubleScalar(double value)
{
    auto* array = new qaArray(qaDOUBLE_CLASS, 1, 1);
    array->scalar = value;
    return array;
}

void qaDestroyArray(qaArray* array)
{
    // The slots own their arrays, so the deletion runs down through nested cells and fields. An
    // array held by another must not be passed here, or it would be deleted twice.
    delete array;
}

qaClassID qaGetClassID(const qaArray* array)
{
    // The class and size queries accept null and answer with the invalid class or zero, where the
    // element accessors abort.
    return array != nullptr ? array->classID : qaINVALID_CLASS;
}

size_t qaGetM(const qaArray* array)
{
    return array != nullptr ? array->rows : 0;
}

size_t qaGetN(const qaArray* array)
{
    return array != nullptr ? array->columns : 0;
}

size_t qaGetNumberOfElements(const qaArray* array)
{
    return array != nullptr ? array->elementCount() : 0;
}

const char* qaGetChars(const qaArray* array)
{
    return array != nullptr && array->classID == qaCHAR_CLASS ? array->chars.c_str() : nullptr;
}

double qaGetScalar(const qaArray* array)
{
    requireClass(array, qaDOUBLE_CLASS, "qaGetScalar");
    return array->scalar;
}

const qaArray* qaGetCell(const qaArray* cellArray, size_t index)
{
    requireClass(cellArray, qaCELL_CLASS, "qaGetCell");
    if (index >= cellArray->slots.size())
        hostFault("qaGetCell", "cell index out of range");
    return cellArray->slots[index].get();
}

int qaGetNumberOfFields(const qaArray* structArray)
{
    requireClass(structArray, qaSTRUCT_CLASS, "qaGetNumberOfFields");
    return static_cast<int>(structArray->fieldNames.size());
}

const char* qaGetFieldNameByNumber(const qaArray* structArray, int number)
{
    requireClass(structArray, qaSTRUCT_CLASS, "qaGetFieldNameByNumber");
    // A number out of range gives null here rather than an abort.
    if (number < 0 || static_cast<size_t>(number) >= structArray->fieldNames.size())
        return nullptr;
    return structArray->fieldNames[static_cast<size_t>(number)].c_str();
}

const qaArray* qaGetField(const qaArray* structArray, size_t index, const char* fieldName)
{
    requireClass(structArray, qaSTRUCT_CLASS, "qaGetField");
    // The pointer stays valid until the field is set again or the structure is destroyed.
    return structArray->slots[slotOf(structArray, index, fieldName, "qaGetField")].get();
}

size_t qaLiveArrayCount(void)
{
    return ArrayLedger::instance().liveArrays();
}

size_t qaLiveStringCopyCount(void)
{
    return ArrayLedger::instance().liveStringCopies();
}

} // extern "C"
