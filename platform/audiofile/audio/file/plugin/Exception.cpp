/*
 * Stores the identifier beside runtime_error's message; the out-of-line destructor anchors the
 * type information here.
 */
#include "audio/file/plugin/Exception.h"

#include <utility>

namespace audio::file::plugin {

Exception::Exception(std::string name, const std::string& what)
    : std::runtime_error(what), name_(std::move(name))
{
}

Exception::~Exception() = default;

} // namespace audio::file::plugin
