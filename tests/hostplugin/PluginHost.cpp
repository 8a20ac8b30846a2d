/*
 * Loads a shared library with dlopen, looks up its entry point and calls it with argument arrays,
 * turning exceptions that escape the entry point into text. After load() or unload() returns, the
 * handle and the entry point are either both set or both null. Every way of calling ends in
 * callEntryPoint(), which throws rather than returning a host error when nothing is loaded.
 */
#include "PluginHost.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>
#include <vector>

PluginHost::PluginHost(std::string path) : path_(std::move(path))
{
    load();
}

PluginHost::~PluginHost()
{
    unload();
}

void PluginHost::load()
{
    if (handle_ != nullptr)
        return;
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr)
        throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
    entryPoint_ = reinterpret_cast<qubFunctionType>(dlsym(handle_, "qubFunction"));
    if (entryPoint_ == nullptr) {
        // When load() throws out of the constructor the destructor does not run, so the handle
        // must be closed here.
        dlclose(handle_);
        handle_ = nullptr;
        throw std::runtime_error("the plug-in has no qubFunction");
    }
}

void PluginHost::unload()
{
    if (handle_ == nullptr)
        return;
    dlclose(handle_);
    handle_ = nullptr;
    entryPoint_ = nullptr;
}

bool PluginHost::resident() const
{
    // RTLD_NOLOAD maps nothing but adds a reference when the library is already present, so the
    // dlclose below has to give it back.
    void* handle = dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return false;
    dlclose(handle);
    return true;
}

PluginHost::Answer PluginHost::call(std::initializer_list<const qaArray*> arguments)
{
    qaArray* plhs[1] = {nullptr};
    Answer answer;
    answer.hostError = callEntryPoint(1, plhs, arguments);
    // Taken over even after an exception, so an array the plug-in had already set is not lost.
    answer.value.reset(plhs[0]);
    return answer;
}

std::optional<std::string> PluginHost::callWithoutAnswerSlot(std::initializer_list<const qaArray*> arguments)
{
    return callEntryPoint(0, nullptr, arguments);
}

std::optional<std::string> PluginHost::callEntryPoint(int nlhs, qaArray* plhs[], std::initializer_list<const qaArray*> arguments)
{
    if (entryPoint_ == nullptr)
        throw std::logic_error("the plug-in is not loaded");
    std::vector<const qaArray*> prhs(arguments);
    try {
        entryPoint_(nlhs, plhs, static_cast<int>(prhs.size()), prhs.data());
    } catch (const std::exception& exception) {
        return std::string(exception.what());
    } catch (...) {
        return std::string("unknown exception");
    }
    return std::nullopt;
}

PluginHost::Answer PluginHost::command(const std::string& command)
{
    const HostArray name = hostString(command);
    return call({name.get()});
}

PluginHost::Answer PluginHost::command(const std::string& command, const std::string& argument)
{
    const HostArray name = hostString(command);
    const HostArray value = hostString(argument);
    return call({name.get(), value.get()});
}
