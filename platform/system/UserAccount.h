#pragma once

#include <optional>

// Who runs the program. The built-in administrator account is the superuser here.
class UserAccount
{
public:
    static bool isBuiltInAdministrator();

    // Tests decide the answer instead of the process's user.
    static void overrideBuiltInAdministrator(std::optional<bool> answer);

private:
    static std::optional<bool> &override();
};
