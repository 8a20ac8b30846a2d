/*
 * Maps an SMR size index to its display texts and wizard field, and reads the user's choice of
 * sizes back from those fields. Texts are translated at each call, so they follow a change of
 * language. An index outside the range never reaches a table: it is clamped, replaced by 0 or
 * answered with false.
 */
#include "BirdbathSize.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWizard>

int BirdbathSize::clamped(int index)
{
    return index < 0 ? 0 : (index >= kCount ? kCount - 1 : index);
}

QString BirdbathSize::label(int index)
{
    static const char *const labels[kCount] = {QT_TRANSLATE_NOOP("BirdbathSize", "(1.5\")"),
                                               QT_TRANSLATE_NOOP("BirdbathSize", "(0.5\")"),
                                               QT_TRANSLATE_NOOP("BirdbathSize", "(7/8\")")};
    return QCoreApplication::translate("BirdbathSize", labels[clamped(index)]);
}

QString BirdbathSize::repeatText(int index)
{
    static const char *const texts[kCount] = {QT_TRANSLATE_NOOP("BirdbathSize", "Start Over 1.5\" SMR"),
                                              QT_TRANSLATE_NOOP("BirdbathSize", "Start Over 0.5\" SMR"),
                                              QT_TRANSLATE_NOOP("BirdbathSize", "Start Over 7/8\" SMR")};
    // Index 3 gives the 1.5 inch text here, whereas label() would clamp it to the 7/8 inch one.
    return QCoreApplication::translate("BirdbathSize", texts[valid(index) ? index : 0]);
}

const char *BirdbathSize::fieldName(int index)
{
    static const char *const names[kCount] = {"smrOneHalf", "smrHalf", "smrSevenEight"};
    return names[clamped(index)];
}

bool BirdbathSize::chosen(const QWizard *wizard, int index)
{
    // The range check must come before fieldName(), which would clamp 3 to 2 and report the 7/8
    // inch choice for it.
    return wizard && valid(index) && wizard->field(QString::fromLatin1(fieldName(index))).toBool();
}

int BirdbathSize::firstChosen(const QWizard *wizard)
{
    for (int index = 0; index < kCount; ++index) {
        if (chosen(wizard, index))
            return index;
    }
    return -1;
}
