/*
 * Decides by file access to one machine-wide RegistryKey; no value in it is read.
 */
#include "ServiceMode.h"

#include "RegistryKey.h"

QString ServiceMode::keyPath()
{
    return QStringLiteral("Software\\Quorvane, Inc\\ORVUtilityKey");
}

bool ServiceMode::isAvailable()
{
    const RegistryKey key(RegistryKey::Hive::LocalMachine, keyPath());
    return key.exists() && key.isWritable();
}
