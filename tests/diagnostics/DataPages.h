#pragma once

#include "CoordinateDisplay.h"
#include "DataRun.h"
#include "WizardDriver.h"
#include "diagnosticDataMeasure.h"
#include "diagnosticDataWzd.h"
#include "dynamicMeasure.h"
#include "dynamicWzd.h"
#include "sigmaMeasure.h"
#include "sigmaWzd.h"
#include "staticMeasure.h"
#include "staticWzd.h"
#include "ttlMeasure.h"
#include "ttlWzd.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

// The data pages as the user drives them, by name: "static", "sigma", "dynamic", "ttl",
// "diagnostic" (every field), "diagnostic, chosen" (time stamp and X, Y, Z) and "diagnostic,
// distance error" (those and the distance-error flag).
namespace DataPages {

// One page as the user drives it: its wizard opened on the measuring page, the action that takes
// a point (a trigger, a run, pulses) and what the page counts.
struct Page
{
    std::unique_ptr<QWizard> wizard;
    std::function<void()> take;
    std::function<unsigned()> counted;
    // The page polls no more: its run or its pulses are complete.
    std::function<bool()> complete = [] { return false; };
    // With the beam back, the point that was lost while measured is taken again (pages that ask
    // for it again).
    std::function<void()> takeAgain;
    int headLines = 1;   // lines of the file before its first record
    // The picture of a run ended with a valid distance in every record; empty: the page has none.
    QString finishedPicture;
    std::function<QByteArray(const QString &)> readBack = WizardDriver::readFile;
};

inline Page openPage(const QString &name, DataRun &run)
{
    FakeProcedureHost *host = &run.host;
    Page page;
    if (name == QLatin1String("static")) {
        auto *wizard = new staticWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        WizardDriver::type(*wizard, "samplePts", QStringLiteral("1"));
        WizardDriver::type(*wizard, "avgPeriod", QStringLiteral("1"));
        page.take = [wizard] { wizard->button(QWizard::CustomButton1)->click(); };
        page.counted = [wizard] { return wizard->measurePage()->recordsCaptured(); };
        page.complete = [wizard] {
            const auto *progress = wizard->currentPage()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
            return progress->text().startsWith(QStringLiteral("Static data collection complete"));
        };
        page.takeAgain = [wizard, &run] {
            QVERIFY(run.host.simulator().restoreBeam());
            auto *live = wizard->currentPage()->findChild<CoordinateDisplay *>(QStringLiteral("rt_value"));
            QVERIFY(run.ticksUntil([live] { return live->lastState() == 2; }, 200));
            wizard->button(QWizard::CustomButton1)->click();
        };
    } else if (name == QLatin1String("sigma")) {
        auto *wizard = new sigmaWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        page.take = [wizard] { wizard->button(QWizard::CustomButton1)->click(); };
        page.counted = [wizard] { return wizard->measurePage()->resultCount(); };
    } else if (name == QLatin1String("dynamic")) {
        auto *wizard = new dynamicWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        WizardDriver::type(*wizard, "inputPoints", QStringLiteral("20"));
        WizardDriver::type(*wizard, "inputPoints_2", QStringLiteral("10"));
        page.take = [wizard] { wizard->button(QWizard::CustomButton1)->click(); };
        page.counted = [wizard] { return wizard->measurePage()->collectedCount(); };
        page.complete = [wizard] { return wizard->button(QWizard::CustomButton1)->isEnabled(); };
        page.headLines = 5;
        page.finishedPicture = QStringLiteral(":/rsc/image/Dyn_Data_Finished.png");
    } else if (name.startsWith(QLatin1String("diagnostic"))) {
        auto *wizard = new diagnosticDataWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        WizardDriver::type(*wizard, "inputPoints", QStringLiteral("20"));
        wizard->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(2);   // 10 per second
        wizard->button(QWizard::NextButton)->click();
        // Every field, the two flags among them; or the user's choice of time stamp and X, Y, Z,
        // with or without the distance-error flag.
        if (name != QLatin1String("diagnostic")) {
            for (const char *box : {"rad_options", "chk_timestamp", "chk_curX", "chk_curY", "chk_curZ"})
                wizard->currentPage()->findChild<QAbstractButton *>(QLatin1String(box))->click();
        }
        if (name.endsWith(QLatin1String("distance error")))
            wizard->currentPage()->findChild<QAbstractButton *>(QStringLiteral("chk_distError"))->click();
        page.take = [wizard] { wizard->button(QWizard::CustomButton1)->click(); };
        page.counted = [wizard] { return wizard->measurePage()->recordsCaptured(); };
        page.complete = [wizard] { return wizard->button(QWizard::CustomButton1)->isEnabled(); };
        page.readBack = DataRun::descrambled;
        page.finishedPicture = QStringLiteral(":/rsc/image/Diagnostic_Data_Finished.png");
    } else {
        auto *wizard = new ttlWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        WizardDriver::type(*wizard, "inputPoints", QStringLiteral("3"));
        page.take = [wizard, &run] {
            wizard->button(QWizard::CustomButton1)->click();
            run.host.simulator().ttlPulses(3);
        };
        page.counted = [wizard] { return wizard->measurePage()->recordsCaptured(); };
        page.complete = [wizard] { return wizard->measurePage()->recordsCaptured() == 3; };
        page.finishedPicture = QStringLiteral(":/rsc/image/TTL_Result.PNG");
    }
    page.wizard->button(QWizard::NextButton)->click();
    return page;
}

inline QString beamNote(QWizard &wizard)
{
    auto *note = wizard.currentPage()->findChild<QLabel *>(QStringLiteral("beamNote"));
    return note && note->isVisible() ? note->text() : QString();
}

} // namespace DataPages
