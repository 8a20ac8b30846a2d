/*
 * Compares a login with the one name and password held under the program's registry key, and
 * replaces them. A caller changing them runs check first, shows the text from describe when a
 * problem comes back, and calls store only on Problem::None, because store itself tests nothing.
 * Both store and matches pass the password through scramble, so the comparison is between
 * scrambled forms and nothing is turned back.
 */
#include "AdminCredentials.h"

#include "ProgramKey.h"

#include <RegistryKey.h>

#include <QCoreApplication>

namespace {

const QString userNameValue = QStringLiteral("Username");
const QString passwordValue = QStringLiteral("Password");
// Part of the stored format: with another mask, passwords already in the registry no longer match.
constexpr int scrambleMask = 0x3d;

bool isLatin1(const QString &text)
{
    for (const QChar ch : text)
        if (ch.unicode() > 0xff)
            return false;
    return true;
}

} // namespace

QString AdminCredentials::scramble(const QString &password)
{
    QString stored;
    stored.reserve(password.size());
    for (const QChar ch : password) {
        const int latin1 = ch.unicode() <= 0xff ? ch.unicode() : 0;
        // The sign extension reaches the stored character: 'A' (0x41) becomes 0x7c, but 0xe9
        // widens to a negative number and becomes 0xffd4. An unsigned widening would give 0x00d4
        // and break the match with stored values.
        const int widened = static_cast<signed char>(latin1);
        stored.append(QChar(static_cast<ushort>((widened ^ scrambleMask) & 0xffff)));
    }
    return stored;
}

bool AdminCredentials::matches(const QString &userName, const QString &password)
{
    const RegistryKey key(QString::fromLatin1(programRegistryKey));
    const QString storedUser = key.value(userNameValue).toString();
    const QString storedPassword = key.value(passwordValue).toString();
    // An empty stored name fails here too, since its size 0 differs from that of any non-empty
    // input.
    if (userName.isEmpty() || userName.size() != storedUser.size())
        return false;
    // scramble keeps the length, so typed and stored sizes compare directly.
    if (password.isEmpty() || password.size() != storedPassword.size())
        return false;
    if (userName != storedUser)
        return false;
    return scramble(password) == storedPassword;
}

AdminCredentials::Problem AdminCredentials::check(const QString &userName, const QString &password)
{
    // The first problem found is the one reported: 256 characters with one outside Latin-1 give
    // PasswordTooLong.
    if (userName.isEmpty())
        return Problem::EmptyUserName;
    if (password.isEmpty())
        return Problem::EmptyPassword;
    if (password.size() > maxPasswordLength)
        return Problem::PasswordTooLong;
    if (!isLatin1(password))
        return Problem::PasswordNotLatin1;
    return Problem::None;
}

QString AdminCredentials::describe(Problem problem)
{
    switch (problem) {
    case Problem::None:
        break;
    case Problem::EmptyUserName:
        return QCoreApplication::translate("AdminCredentials",
                                           "Enter a new username. The username and password were not changed.");
    case Problem::EmptyPassword:
        return QCoreApplication::translate("AdminCredentials",
                                           "Enter a new password. The username and password were not changed.");
    case Problem::PasswordNotLatin1:
        return QCoreApplication::translate(
            "AdminCredentials",
            "The new password may hold only Western European (Latin-1) characters. The username and password "
            "were not changed.");
    case Problem::PasswordTooLong:
        return QCoreApplication::translate(
                   "AdminCredentials",
                   "The new password may have at most %1 characters. The username and password were not changed.")
            .arg(maxPasswordLength);
    }
    return QString();
}

bool AdminCredentials::store(const QString &userName, const QString &password)
{
    RegistryKey key(QString::fromLatin1(programRegistryKey));
    key.setValue(userNameValue, userName);
    key.setValue(passwordValue, scramble(password));
    return key.sync();
}
