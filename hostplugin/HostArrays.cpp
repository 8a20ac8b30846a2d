/*
 * Converts between host arrays and standard C++ types; the functions that build arrays return a
 * new one for the caller to pass on or destroy.
 */
#include "HostArrays.h"

#include <memory>

namespace hostarrays {

std::optional<std::string> toStdString(const qaArray* array)
{
    // The host allocates this copy, so it has to go back through qaFree, which the deleter does on
    // every way out.
    std::unique_ptr<char, decltype(&qaFree)> copy(qaArrayToString(array), &qaFree);
    if (!copy)
        return std::nullopt;
    return std::string(copy.get());
}

qaArray* formatInfoToCellArray(const std::vector<audio::file::FormatInfo>& fileTypes)
{
    // Three file types give a 3 x 1 array, and an empty list gives 0 x 1.
    const size_t dims[] = {fileTypes.size(), 1};
    qaArray* cells = qaCreateCellArray_730(2, dims);
    for (size_t i = 0; i < fileTypes.size(); ++i)
        qaSetCell_730(cells, i, qaCreateString(fileTypes[i].description.c_str()));
    return cells;
}

qaArray* errorStruct(const std::string& name, const std::string& what)
{
    const size_t dims[] = {1, 1};
    const char* fieldNames[] = {"Name", "What"};
    qaArray* record = qaCreateStructArray_730(2, dims, 2, fieldNames);
    qaSetField_730(record, 0, "Name", qaCreateString(name.c_str()));
    qaSetField_730(record, 0, "What", qaCreateString(what.c_str()));
    return record;
}

qaArray* exceptionToStruct(const audio::file::plugin::Exception& exception)
{
    // Uses the same layout as the gateway's own errors, so the host reads both alike.
    return errorStruct(exception.name(), exception.what());
}

} // namespace hostarrays
