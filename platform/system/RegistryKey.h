#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// A registry key of the program, kept in Qt's native settings store.
// "HKEY_CURRENT_USER\Software\<Organisation>\<Application>[\Sub\Keys]" maps to the user-scope
// settings of that organisation and application, the sub keys to groups; "HKEY_LOCAL_MACHINE\..."
// (or a path without a hive) maps to the system scope. No Windows path ever becomes a file name.
class RegistryKey
{
public:
    enum class Hive { CurrentUser, LocalMachine };

    explicit RegistryKey(const QString &path);
    RegistryKey(Hive hive, const QString &path);
    ~RegistryKey();

    RegistryKey(const RegistryKey &) = delete;
    RegistryKey &operator=(const RegistryKey &) = delete;

    bool isValid() const;   // the path named an organisation and an application
    Hive hive() const { return m_hive; }
    QString organisation() const { return m_organisation; }
    QString application() const { return m_application; }
    QString subKey() const { return m_subKey; }

    bool exists() const;    // the store behind the key is there (a file for system-scope keys)
    bool isWritable() const;

    bool contains(const QString &name) const;
    QVariant value(const QString &name, const QVariant &fallback = QVariant()) const;
    void setValue(const QString &name, const QVariant &value);
    void remove(const QString &name);
    QStringList valueNames() const;
    QStringList subKeyNames() const;
    void removeSubKey(const QString &name);

    // Flushes to the store; false when the store could not be written.
    bool sync();

    QString storeFileName() const;

    // Tests point the machine-wide store somewhere of their own (the user store follows XDG_CONFIG_HOME).
    static void setSystemStoreFolder(const QString &folder);

private:
    void parse(const QString &path);
    QString fullName(const QString &name) const;

    Hive m_hive = Hive::CurrentUser;
    QString m_organisation;
    QString m_application;
    QString m_subKey;
    std::unique_ptr<QSettings> m_settings;
};
