/*
 * Answers the host's text commands through a table that maps each command to a handler. A handler
 * returns a new array as the answer, or null when there is nothing to say, and run passes it on or
 * destroys it. The handlers share the manager held by owner_: initializePluginManager has to
 * create it before a query can succeed, and after destroyPluginManager the queries are answered
 * with the error structure again.
 */
#include "CommandGateway.h"

#include "HostArrays.h"

#include <optional>

namespace {

using audio::file::PluginManager;

qaArray* notInitialized()
{
    // Built anew for each call, because the answer is given away to the caller.
    return hostarrays::errorStruct("qubPluginManager:notInitialized",
                                   "The audio-file plug-in manager is not initialized: "
                                   "call \"initializePluginManager\" first.");
}

// The argument's text, or the error structure that answers a missing or wrong one.
qaArray* readArgument(const char* command, const qaArray* argument, std::string& text)
{
    // A null return means success and text is set; otherwise text is untouched and the caller has
    // to return the structure as its answer.
    const std::string commandName = std::string("\"") + command + "\"";
    if (argument == nullptr)
        return hostarrays::errorStruct("qubPluginManager:missingArgument",
                                       commandName + " needs a string as its second argument.");
    std::optional<std::string> converted = hostarrays::toStdString(argument);
    if (!converted)
        return hostarrays::errorStruct("qubPluginManager:notAString",
                                       "The second argument of " + commandName + " must be a string.");
    text = std::move(*converted);
    return nullptr;
}

} // namespace

void CommandGateway::run(qaArray* plhs[], int nrhs, const qaArray* prhs[])
{
    // With no command to read, the call ends and plhs is left as it was.
    if (nrhs < 1 || prhs == nullptr)
        return;
    const std::optional<std::string> command = hostarrays::toStdString(prhs[0]);
    if (!command)
        return;
    // Null stands for a missing second argument; further arguments are ignored.
    const qaArray* argument = nrhs >= 2 ? prhs[1] : nullptr;

    using Handler = qaArray* (CommandGateway::*)(const qaArray*);
    // One signature for all the handlers lets them share the table, which is why some take an
    // argument they don't use.
    static const struct {
        const char* text;
        Handler handler;
    } commands[] = {
        {"initializePluginManager", &CommandGateway::onInitializePluginManager},
        {"destroyPluginManager", &CommandGateway::onDestroyPluginManager},
        {"getPluginForRead", &CommandGateway::onGetPluginForRead},
        {"getPluginForWrite", &CommandGateway::onGetPluginForWrite},
        {"getReadableFileTypes", &CommandGateway::onGetReadableFileTypes},
        {"getWriteableFileTypes", &CommandGateway::onGetWriteableFileTypes},
    };
    // The comparison is exact, so "getpluginforread" matches no entry and the call ends without an
    // answer.
    for (const auto& entry : commands) {
        if (*command == entry.text) {
            // A null answer leaves plhs[0] unset, as after a successful initializePluginManager.
            if (qaArray* answer = (this->*entry.handler)(argument)) {
                // A host that asks for no answer gets none.
                if (plhs != nullptr)
                    plhs[0] = answer;
                else
                    qaDestroyArray(answer);
            }
            return;
        }
    }
}

qaArray* CommandGateway::onInitializePluginManager(const qaArray* argument)
{
    std::string configuration;
    // A bad argument returns before replace, so a manager that already exists stays in use.
    if (qaArray* error = readArgument("initializePluginManager", argument, configuration))
        return error;
    // Exceptions from building the new manager aren't caught here; by then the old one is gone.
    owner_.replace(configuration);
    return nullptr;
}

qaArray* CommandGateway::onDestroyPluginManager(const qaArray*)
{
    // Without a manager this does nothing and reports no error.
    owner_.destroy();
    return nullptr;
}

qaArray* CommandGateway::onGetPluginForRead(const qaArray* argument)
{
    return answerFileQuery("getPluginForRead", argument, &PluginManager::getPluginForRead);
}

qaArray* CommandGateway::onGetPluginForWrite(const qaArray* argument)
{
    return answerFileQuery("getPluginForWrite", argument, &PluginManager::getPluginForWrite);
}

qaArray* CommandGateway::onGetReadableFileTypes(const qaArray*)
{
    return answerTypeQuery(&PluginManager::getReadableFileTypes);
}

qaArray* CommandGateway::onGetWriteableFileTypes(const qaArray*)
{
    return answerTypeQuery(&PluginManager::getWriteableFileTypes);
}

qaArray* CommandGateway::answerFileQuery(const char* command, const qaArray* argument,
                                         FileQuery query) const
{
    const PluginManager* manager = owner_.manager();
    // Tested before the argument: a query with neither a manager nor a file name is answered with
    // notInitialized, not missingArgument.
    if (manager == nullptr)
        return notInitialized();
    std::string fileName;
    if (qaArray* error = readArgument(command, argument, fileName))
        return error;
    std::string plugin;
    // Only plug-in exceptions become an error structure; others pass through to the caller of run.
    try {
        plugin = (manager->*query)(fileName);
    } catch (const audio::file::plugin::Exception& exception) {
        return hostarrays::exceptionToStruct(exception);
    }
    return qaCreateString(plugin.c_str());
}

qaArray* CommandGateway::answerTypeQuery(TypeQuery query) const
{
    const PluginManager* manager = owner_.manager();
    if (manager == nullptr)
        return notInitialized();
    // The member pointer picks the readable or the writeable list; the conversion is the same for
    // both.
    return hostarrays::formatInfoToCellArray((manager->*query)());
}
