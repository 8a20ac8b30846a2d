/*
 * Turns a Windows-style key path into one QSettings store plus a group inside it. Both
 * constructors end in parse(), which opens the store only when the path names an organisation and
 * an application. Otherwise m_settings stays null, and the calls on values and on the store test
 * for that: reads give the fallback or nothing, writes do nothing, sync() returns false.
 */
#include "RegistryKey.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Skipping empty parts makes leading, doubled and trailing separators vanish.
QStringList splitPath(const QString &path)
{
    QString cleaned = path;
    cleaned.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return cleaned.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QSettings::Scope scopeOf(RegistryKey::Hive hive)
{
    return hive == RegistryKey::Hive::LocalMachine ? QSettings::SystemScope : QSettings::UserScope;
}

} // namespace

// A path that names no hive keeps the member's default, CurrentUser.
RegistryKey::RegistryKey(const QString &path)
{
    QStringList parts = splitPath(path);
    if (!parts.isEmpty()) {
        const QString first = parts.first().toUpper();
        if (first == QLatin1String("HKEY_CURRENT_USER") || first == QLatin1String("HKCU")) {
            m_hive = Hive::CurrentUser;
            parts.removeFirst();
        } else if (first == QLatin1String("HKEY_LOCAL_MACHINE") || first == QLatin1String("HKLM")) {
            m_hive = Hive::LocalMachine;
            parts.removeFirst();
        }
    }
    parse(parts.join(QLatin1Char('\\')));
}

// The path must carry no hive here: "HKCU\Software\Org\App" would make HKCU the organisation.
RegistryKey::RegistryKey(Hive hive, const QString &path)
    : m_hive(hive)
{
    parse(path);
}

RegistryKey::~RegistryKey() = default;

// "Software\Org\App\Ports\One" gives organisation Org, application App and sub key Ports/One, as
// QSettings separates groups with a slash.
void RegistryKey::parse(const QString &path)
{
    QStringList parts = splitPath(path);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.size() < 2)
        return;
    m_organisation = parts.takeFirst();
    m_application = parts.takeFirst();
    m_subKey = parts.join(QLatin1Char('/'));
    m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, scopeOf(m_hive), m_organisation,
                                             m_application);
    // With fallbacks on, a value missing here would be looked for in the organisation-wide and
    // system-wide settings.
    m_settings->setFallbacksEnabled(false);
}

bool RegistryKey::isValid() const
{
    return m_settings != nullptr;
}

QString RegistryKey::fullName(const QString &name) const
{
    return m_subKey.isEmpty() ? name : m_subKey + QLatin1Char('/') + name;
}

QString RegistryKey::storeFileName() const
{
    return m_settings ? m_settings->fileName() : QString();
}

// Looks at the store file only, so it can be true for a sub key that holds nothing.
bool RegistryKey::exists() const
{
    return m_settings && QFileInfo::exists(m_settings->fileName());
}

bool RegistryKey::isWritable() const
{
    if (!m_settings)
        return false;
    const QFileInfo info(m_settings->fileName());
    if (info.exists())
        return info.isWritable();
    // For a store not yet written the folder decides; a missing folder counts as not writable.
    return QFileInfo(info.absolutePath()).isWritable();
}

bool RegistryKey::contains(const QString &name) const
{
    return m_settings && m_settings->contains(fullName(name));
}

QVariant RegistryKey::value(const QString &name, const QVariant &fallback) const
{
    return m_settings ? m_settings->value(fullName(name), fallback) : fallback;
}

void RegistryKey::setValue(const QString &name, const QVariant &value)
{
    if (m_settings)
        m_settings->setValue(fullName(name), value);
}

void RegistryKey::remove(const QString &name)
{
    if (m_settings)
        m_settings->remove(fullName(name));
}

QStringList RegistryKey::valueNames() const
{
    if (!m_settings)
        return {};
    // The group must be closed again, because fullName() counts from the root of the store.
    m_settings->beginGroup(m_subKey);
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    return keys;
}

QStringList RegistryKey::subKeyNames() const
{
    if (!m_settings)
        return {};
    m_settings->beginGroup(m_subKey);
    const QStringList groups = m_settings->childGroups();
    m_settings->endGroup();
    return groups;
}

// QSettings removes a group with everything below it, so a sub key goes the same way as a value.
void RegistryKey::removeSubKey(const QString &name)
{
    remove(name);
}

bool RegistryKey::sync()
{
    if (!m_settings)
        return false;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

// Reaches only keys constructed afterwards; a QSettings already open keeps its path.
void RegistryKey::setSystemStoreFolder(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, folder);
}
