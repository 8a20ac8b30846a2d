#include "WriteProgress.h"

#include <QCoreApplication>

QString WriteProgress::cancelledText()
{
    return QCoreApplication::translate("WriteProgress", "The save was cancelled.");
}
