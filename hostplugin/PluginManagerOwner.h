#pragma once

#include "audio/file/PluginManager.h"

#include <memory>
#include <string>

// Owns the plug-in's one audio-file plug-in manager and the host lock that keeps
// the plug-in loaded while the manager exists.
class PluginManagerOwner {
public:
    PluginManagerOwner() = default;
    // Runs when the plug-in is unloaded: a remaining manager is deleted, the lock
    // is left alone (the host is releasing the plug-in anyway).
    ~PluginManagerOwner();
    PluginManagerOwner(const PluginManagerOwner&) = delete;
    PluginManagerOwner& operator=(const PluginManagerOwner&) = delete;

    // Deletes the current manager and releases its lock, then creates a manager from
    // the configuration and takes the lock. The lock is taken only once the manager
    // exists: when its constructor throws, neither a manager nor a lock remains.
    void replace(const std::string& configuration);
    // Deletes the current manager and releases its lock; does nothing without one.
    void destroy();
    // The current manager, or nullptr.
    const audio::file::PluginManager* manager() const { return pluginManager_.get(); }

private:
    void destroyPluginManagerAtExit();

    std::unique_ptr<audio::file::PluginManager> pluginManager_;
};
