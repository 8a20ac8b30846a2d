/*
 * Keeps a set of permission bits as decimal text in the program's registry key and enables three
 * actions from it.
 */
#include "ProcedureMask.h"

#include "ProgramKey.h"

#include <RegistryKey.h>

#include <QAction>

namespace {

const QString maskValue = QStringLiteral("Custom Value");

} // namespace

quint32 ProcedureMask::stored()
{
    // Text that is not a decimal number reads as 0, so no bit is set.
    return RegistryKey(QString::fromLatin1(programRegistryKey)).value(maskValue).toString().toUInt();
}

bool ProcedureMask::store(quint32 mask)
{
    RegistryKey key(QString::fromLatin1(programRegistryKey));
    key.setValue(maskValue, QString::number(mask, 10));
    return key.sync();
}

void ProcedureMask::apply(quint32 mask, QAction *admCalibration, QAction *fullQvc, QAction *birdbath)
{
    // A non-zero result of the mask enables: 0x60 turns on the first two actions and turns off the
    // third.
    admCalibration->setEnabled(mask & AdmCalibration);
    fullQvc->setEnabled(mask & FullQvc);
    birdbath->setEnabled(mask & Birdbath);
}
