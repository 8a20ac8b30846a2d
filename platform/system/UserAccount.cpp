/*
 * Compares the effective user id with 0 unless an override is set; passing nullopt brings that
 * check back.
 */
#include "UserAccount.h"

#include <unistd.h>

std::optional<bool> &UserAccount::override()
{
    static std::optional<bool> answer;
    return answer;
}

bool UserAccount::isBuiltInAdministrator()
{
    if (override().has_value())
        return *override();
    return geteuid() == 0;
}

void UserAccount::overrideBuiltInAdministrator(std::optional<bool> answer)
{
    override() = answer;
}
