#pragma once

#include <QString>

// The administrator's user name and password, kept in the program's registry key as "Username"
// and "Password". The password is stored scrambled, one character for each character typed.
// No credentials are built in: until someone places the first ones under the key, no login
// succeeds and no reset can be made.
class AdminCredentials
{
public:
    static constexpr int maxPasswordLength = 255;

    enum class Problem { None, EmptyUserName, EmptyPassword, PasswordNotLatin1, PasswordTooLong };

    // True when both match the stored credentials (the user name case-sensitively); empty
    // input never matches.
    static bool matches(const QString &userName, const QString &password);

    // Why new credentials cannot be stored, or Problem::None.
    static Problem check(const QString &userName, const QString &password);
    static QString describe(Problem problem);

    // Stores new credentials that passed check(); false when the store could not be written.
    static bool store(const QString &userName, const QString &password);

    // Each character's Latin-1 code (0 outside Latin-1) as a signed byte, XOR 0x3D, low 16 bits.
    static QString scramble(const QString &password);

private:
    AdminCredentials() = delete;
};
