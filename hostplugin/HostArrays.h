#pragma once

#include "audio/file/FormatInfo.h"
#include "audio/file/plugin/Exception.h"
#include "qa.h"

#include <optional>
#include <string>
#include <vector>

// Conversions between host arrays and the standard types of the plug-in manager.
namespace hostarrays {

// The text of a host string; empty when the array is missing or not a string.
std::optional<std::string> toStdString(const qaArray* array);

// An N x 1 cell array of host strings, one per file type, in the given order.
qaArray* formatInfoToCellArray(const std::vector<audio::file::FormatInfo>& fileTypes);

// The 1 x 1 error structure with the fields "Name" and "What".
qaArray* errorStruct(const std::string& name, const std::string& what);
qaArray* exceptionToStruct(const audio::file::plugin::Exception& exception);

} // namespace hostarrays
