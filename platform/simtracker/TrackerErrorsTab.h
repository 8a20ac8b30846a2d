#pragma once

#include "TypedNumber.h"

#include <QWidget>

#include <functional>
#include <vector>

class QFormLayout;
class QLineEdit;

namespace orv {
class SimulatorControl;
}

// The "Tracker errors" tab of the "Simulated tracker" window: the simulated instrument's own
// physical errors (geometry, ADM, where the birdbath nests stand), apart from the calibration
// the program writes into its parameters. Whenever the tab shows, its fields show the errors
// as they are; Apply sets only what the user edited, so a calibration written meanwhile is
// never undone from here.
class TrackerErrorsTab : public QWidget
{
    Q_OBJECT

public:
    // The control (of a tracker that outlives the tab) must outlive the tab.
    explicit TrackerErrorsTab(orv::SimulatorControl &control, QWidget *parent = nullptr);

    // Shows the tracker's errors as they are now; edits not applied are dropped.
    void showTrackerErrors();

    // What Apply reports when no field was edited, and when the errors set could not be kept;
    // what the tab reports of a damaged file of the errors.
    static QString noneEditedText();
    static QString notKeptText();
    static QString damagedFileText();

    // Tells, once, of a damaged file of the tracker's errors that the tracker set aside.
    void reportDamagedErrorsFile();
    // The tracker took its errors anew (its file read at a connection, a fresh tracker) when the
    // count of its readings moved on: the fields the user is not editing show them.
    void followReadings(int readings);

signals:
    void reported(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Field
    {
        QLineEdit *edit;
        TypedNumber::Range range;
        std::function<double()> current;
        std::function<void(double)> set;
    };

    void addField(QFormLayout *layout, const char *objectName, const QString &label, const QString &toolTip,
                  const TypedNumber::Range &range, std::function<double()> current, std::function<void(double)> set);
    QWidget *createGeometryBox();
    QWidget *createAdmBox();
    void applyEdited();

    orv::SimulatorControl &m_control;
    std::vector<Field> m_fields;
    int m_readingsShown = 0;
};
