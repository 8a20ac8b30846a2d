#pragma once
#include <string>
#include <string_view>

// Replaces a file whole or not at all: the content goes to a temporary file beside the target,
// which is flushed to disk and then renamed over the target. On any failure the temporary file is
// removed and the target stays as it was.
class AtomicFileWriter {
public:
    // temporaryPath must lie in the target's directory. permissions are the new file's mode bits.
    static bool replace(const std::string& targetPath, const std::string& temporaryPath, std::string_view content, unsigned permissions);
};
