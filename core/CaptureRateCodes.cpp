/*
 * Serves list texts and device codes from one table in rising order of rate, so that the slow
 * trackers' list is simply its first five rows.
 */
#include "CaptureRateCodes.h"

#include <QCoreApplication>

#include <iterator>

namespace {

struct Rate
{
    const char *text;
    quint32 code;
};

const Rate rates[] = {
    {"1", 999}, {"10", 99}, {"100", 9}, {"167", 6}, {"333", 3}, {"500", 2}, {"1000", 1},
};
constexpr int ratesOfSlowTrackers = 5;

} // namespace

QStringList CaptureRateCodes::texts(bool fastTracker)
{
    QStringList list{QCoreApplication::translate("diagnosticDataIntro", "Choose")};
    const int count = fastTracker ? int(std::size(rates)) : ratesOfSlowTrackers;
    for (int i = 0; i < count; ++i)
        list << QString::fromLatin1(rates[i].text);
    return list;
}

bool CaptureRateCodes::rateCode(int index, quint32 &code)
{
    // List index i belongs to row i - 1, because "Choose" takes index 0: index 4 is "167" and
    // gives code 6.
    if (index < 1 || index > int(std::size(rates)))
        return false;
    code = rates[index - 1].code;
    return true;
}
