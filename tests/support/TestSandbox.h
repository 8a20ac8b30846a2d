#pragma once

#include <FileDialog.h>
#include <MessageBox.h>
#include <RegistryKey.h>

#include <QSettings>
#include <QString>

// What a test that builds the program's windows sets up first: the settings stores in test
// folders, and dialogs that answer without showing (their texts kept for the test to read).
namespace TestSandbox {

// Qt reads the user store's folder once per process: point it here for every test that needs it.
inline void useSettingsFolders(const QString &home, const QString &system)
{
    qputenv("XDG_CONFIG_HOME", home.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home);
    RegistryKey::setSystemStoreFolder(system);
}

inline void answerDialogsQuietly()
{
    MessageBox::setInteractive(false);
    MessageBox::clearAnswers();
    MessageBox::clearShown();
    FileDialog::setInteractive(false);
    FileDialog::clearAnswers();
}

} // namespace TestSandbox
