#pragma once

#include "HostArray.h"
#include "qub.h"

#include <initializer_list>
#include <optional>
#include <string>

// A test host that loads a plug-in as the numerical host does (dlopen) and calls its
// entry point; an exception from the plug-in becomes the command's host error.
class PluginHost {
public:
    explicit PluginHost(std::string path);
    ~PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    struct Answer {
        HostArray value;                      // plhs[0], null when the plug-in set none
        std::optional<std::string> hostError; // what the host reports for an escaped exception
    };

    Answer call(std::initializer_list<const qaArray*> arguments);
    // Calls as a host that passes no answer slot (plhs is null); returns the host error, if any.
    std::optional<std::string> callWithoutAnswerSlot(std::initializer_list<const qaArray*> arguments);
    Answer command(const std::string& command);
    Answer command(const std::string& command, const std::string& argument);

    void load();
    void unload();
    bool loaded() const { return handle_ != nullptr; }
    // Whether the plug-in is still mapped into the process, whoever loaded it.
    bool resident() const;

private:
    std::optional<std::string> callEntryPoint(int nlhs, qaArray* plhs[], std::initializer_list<const qaArray*> arguments);

    std::string path_;
    void* handle_ = nullptr;
    qubFunctionType entryPoint_ = nullptr;
};
