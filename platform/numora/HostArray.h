#pragma once

#include "qa.h"

#include <memory>
#include <string>
#include <vector>

// The tagged array behind the host's opaque qaArray handle.
struct qaArray_tag {
    qaClassID classID = qaINVALID_CLASS;
    size_t rows = 0;
    size_t columns = 0;
    std::string chars;
    double scalar = 0.0;
    std::vector<std::string> fieldNames;
    // Cells of a cell array, or fields of a structure array (element-major, field-minor).
    std::vector<std::unique_ptr<qaArray_tag>> slots;

    qaArray_tag(qaClassID id, size_t m, size_t n);
    ~qaArray_tag();
    qaArray_tag(const qaArray_tag&) = delete;
    qaArray_tag& operator=(const qaArray_tag&) = delete;

    size_t elementCount() const { return rows * columns; }
    int fieldIndex(const char* name) const;
};
