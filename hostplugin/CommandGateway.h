#pragma once

#include "PluginManagerOwner.h"
#include "qa.h"

#include <string>
#include <vector>

// Answers the host's commands from the audio-file plug-in manager. The first
// argument names the command and must equal one of the six command texts exactly;
// anything else is ignored. Misuse (a query without a manager, a missing or
// non-string argument) and the manager's plug-in exceptions are answered with the
// 1 x 1 error structure ("Name", "What"); other exceptions reach the host.
class CommandGateway {
public:
    void run(qaArray* plhs[], int nrhs, const qaArray* prhs[]);

private:
    using FileQuery = std::string (audio::file::PluginManager::*)(const std::string&) const;
    using TypeQuery = std::vector<audio::file::FormatInfo> (audio::file::PluginManager::*)() const;

    qaArray* onInitializePluginManager(const qaArray* argument);
    qaArray* onDestroyPluginManager(const qaArray* argument);
    qaArray* onGetPluginForRead(const qaArray* argument);
    qaArray* onGetPluginForWrite(const qaArray* argument);
    qaArray* onGetReadableFileTypes(const qaArray* argument);
    qaArray* onGetWriteableFileTypes(const qaArray* argument);

    qaArray* answerFileQuery(const char* command, const qaArray* argument, FileQuery query) const;
    qaArray* answerTypeQuery(TypeQuery query) const;

    PluginManagerOwner owner_;
};
