#pragma once

#include "qa.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Host arrays as a test host holds them, and read-back of the plug-in's answers.
struct HostArrayDeleter {
    void operator()(qaArray* array) const { qaDestroyArray(array); }
};
using HostArray = std::unique_ptr<qaArray, HostArrayDeleter>;

HostArray hostString(const std::string& text);
HostArray hostDouble(double value);

struct ErrorRecord {
    std::string name;
    std::string what;
};

// The error structure's fields; empty unless the answer is a 1 x 1 structure with
// exactly the fields "Name" and "What", in this order, both strings.
std::optional<ErrorRecord> errorRecordOf(const qaArray* answer);
// The texts of an N x 1 cell array of strings; empty unless the answer is one.
std::optional<std::vector<std::string>> cellStringsOf(const qaArray* answer);
// The text of a string answer; empty unless the answer is a string.
std::optional<std::string> stringOf(const qaArray* answer);
