/*
 * Holds at most one plug-in manager and keeps the host's lock in step with it: replace takes the
 * lock and destroy releases it.
 */
#include "PluginManagerOwner.h"

#include "qub.h"

PluginManagerOwner::~PluginManagerOwner()
{
    destroyPluginManagerAtExit();
}

void PluginManagerOwner::replace(const std::string& configuration)
{
    destroy();
    // If this throws, the old manager and its lock are already gone and no new lock has been
    // taken.
    auto manager = std::make_unique<audio::file::PluginManager>(configuration);
    qubLock();
    pluginManager_ = std::move(manager);
}

void PluginManagerOwner::destroy()
{
    // Keeps the unlock paired with an earlier lock when there is no manager.
    if (!pluginManager_)
        return;
    pluginManager_.reset();
    qubUnlock();
}

void PluginManagerOwner::destroyPluginManagerAtExit()
{
    pluginManager_.reset();
}
