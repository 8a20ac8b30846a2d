/*
 * Shows the simulated tracker's errors in editable fields and writes the edited ones back on
 * Apply. A table of fields, filled while the boxes are built, pairs each line edit with its range,
 * a reader and a setter, so showing, following and applying are loops over that table. The line
 * edit's modified flag tells a typed value from a shown one: setText() clears it, so refilling a
 * field also drops its edit. Results go out through reported(), with a message box added for file
 * trouble.
 */
#include "TrackerErrorsTab.h"

#include <MessageBox.h>
#include <orvinterface/SimulatorControl.h>

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The ADM scale field is in parts per million while the control works with the plain ratio: 5
// typed is set as 0.000005, and dividing by this shows 5 again.
constexpr double ppm = 1e-6;

} // namespace

TrackerErrorsTab::TrackerErrorsTab(orv::SimulatorControl &control, QWidget *parent)
    : QWidget(parent)
    , m_control(control)
{
    setObjectName(QStringLiteral("trackerErrorsTab"));
    auto *apply = new QPushButton(tr("Apply"));
    apply->setObjectName(QStringLiteral("applyErrorsButton"));
    connect(apply, &QPushButton::clicked, this, &TrackerErrorsTab::applyEdited);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createGeometryBox());
    layout->addWidget(createAdmBox());
    layout->addWidget(apply, 0, Qt::AlignRight);
    layout->addStretch();
    // Comes after both boxes are built, as it can fill only the fields they have added to the
    // table.
    showTrackerErrors();
}

// The getter and setter are kept with the field and run long after this call, so they must capture
// by value whatever local they need.
void TrackerErrorsTab::addField(QFormLayout *layout, const char *objectName, const QString &label,
                                const QString &toolTip, const TypedNumber::Range &range,
                                std::function<double()> current, std::function<void(double)> set)
{
    QLineEdit *edit = TypedNumber::field(objectName, toolTip);
    layout->addRow(label, edit);
    m_fields.push_back({edit, range, std::move(current), std::move(set)});
}

QWidget *TrackerErrorsTab::createGeometryBox()
{
    auto *box = new QGroupBox(tr("Geometric errors"));
    auto *layout = new QFormLayout(box);
    struct Geometric
    {
        const char *objectName;
        QString label;
        QString name;
        double limit;
    };
    // The position in this array is the index passed to geometricError() and setGeometricError(),
    // so reordering rows would tie labels to other errors. The limit holds both ways: 0.1 accepts
    // -0.1 to 0.1.
    const Geometric errors[6] = {
        {"squarenessEdit", tr("Squareness (deg)"), tr("Squareness"), 0.1},
        {"tAxisOffsetEdit", tr("T-axis offset (mm)"), tr("T-axis offset"), 2.0},
        {"zAxisOffsetEdit", tr("Z-axis offset (mm)"), tr("Z-axis offset"), 2.0},
        {"tBeamDeviationEdit", tr("T-axis beam deviation (deg)"), tr("T-axis beam deviation"), 0.1},
        {"zBeamDeviationEdit", tr("Z-axis beam deviation (deg)"), tr("Z-axis beam deviation"), 0.1},
        {"tvDistanceEdit", tr("T-V distance (mm)"), tr("T-V distance"), 2.0},
    };
    for (int i = 0; i < 6; ++i) {
        const Geometric &error = errors[i];
        addField(layout, error.objectName, error.label, error.label, {error.name, -error.limit, error.limit},
                 [this, i] { return m_control.geometricError(i); },
                 [this, i](double value) { m_control.setGeometricError(i, value); });
    }
    return box;
}

QWidget *TrackerErrorsTab::createAdmBox()
{
    auto *box = new QGroupBox(tr("ADM and birdbath"));
    auto *layout = new QFormLayout(box);
    // The control sets the ADM scale and offset together, so each of the two setters passes the
    // other's present value back unchanged. When both are edited, the scale is set first and the
    // offset's setter then reads that new scale, so neither edit is lost.
    addField(layout, "admScaleEdit", tr("ADM scale error (ppm)"), tr("ADM scale error, ppm"),
             {tr("ADM scale error"), -1000.0, 1000.0}, [this] { return m_control.admScaleError() / ppm; },
             [this](double value) { m_control.setAdmError(value * ppm, m_control.admOffsetErrorMm()); });
    addField(layout, "admOffsetEdit", tr("ADM offset error (mm)"), tr("ADM offset error, mm"),
             {tr("ADM offset error"), -10.0, 10.0}, [this] { return m_control.admOffsetErrorMm(); },
             [this](double value) { m_control.setAdmError(m_control.admScaleError(), value); });
    static const char *const names[3] = {"birdbathOffset0Edit", "birdbathOffset1Edit", "birdbathOffset2Edit"};
    const QString sizes[3] = {tr("1.5\""), tr("0.5\""), tr("7/8\"")};
    for (int i = 0; i < 3; ++i) {
        const QString name = tr("Birdbath offset %1").arg(sizes[i]);
        addField(layout, names[i], tr("%1 (mm)").arg(name),
                 tr("How far the birdbath nest truly stands beyond its nominal distance, mm"),
                 {name, -2.0, 2.0}, [this, i] { return m_control.birdbathNestShift(i); },
                 [this, i](double value) { m_control.setBirdbathNestShift(i, value); });
    }
    return box;
}

// Overwrites every field, edited or not; followReadings() is the one that spares edits.
void TrackerErrorsTab::showTrackerErrors()
{
    for (const Field &field : m_fields)
        field.edit->setText(TypedNumber::text(field.current()));
}

void TrackerErrorsTab::followReadings(int readings)
{
    // An unchanged count means the fields already follow that reading, so they are not rewritten.
    if (readings == m_readingsShown)
        return;
    m_readingsShown = readings;
    for (const Field &field : m_fields) {
        // A value being typed stays until it is applied or the whole tab is refilled.
        if (!field.edit->isModified())
            field.edit->setText(TypedNumber::text(field.current()));
    }
}

void TrackerErrorsTab::showEvent(QShowEvent *event)
{
    // Edits left unapplied are dropped here, so the tab opens with the values in force.
    showTrackerErrors();
    QWidget::showEvent(event);
}

// Every edited field is checked before any error is set: a refused value changes nothing.
void TrackerErrorsTab::applyEdited()
{
    // Holds pointers into the field table, which stay valid because fields are added only during
    // construction.
    std::vector<std::pair<const Field *, double>> edited;
    for (const Field &field : m_fields) {
        if (!field.edit->isModified())
            continue;
        double value = 0.0;
        // Leaves before the setting loop and the refill, so the accepted edits in other fields
        // remain marked and go with the next Apply.
        if (!TypedNumber::read(this, field.edit, field.range, value))
            return;
        edited.emplace_back(&field, value);
    }
    for (const auto &change : edited)
        change.first->set(change.second);
    // Reads back what the tracker now holds and clears the edit marks, so a second Apply with
    // nothing typed reports that no error was edited.
    showTrackerErrors();
    if (edited.empty()) {
        emit reported(noneEditedText());
        return;
    }
    // A failure to keep the errors does not undo them: they stay in force for this run, and the
    // text returned tells why they were not kept.
    const QString notKept = m_control.trackerErrorsNotKept();
    if (notKept.isEmpty()) {
        emit reported(tr("The tracker's errors are set."));
        return;
    }
    emit reported(notKeptText());
    MessageBox::warning(this, window()->windowTitle(),
                        tr("The tracker's errors are set, but they could not be kept for its next start: %1")
                            .arg(QDir::toNativeSeparators(notKept)));
}

void TrackerErrorsTab::reportDamagedErrorsFile()
{
    orv::DamagedErrorsFile found;
    // Without a damaged file to tell of, the fields and the status stay as they are.
    if (!m_control.takeDamagedErrorsFile(found))
        return;
    QString text = tr("The file of the tracker's own errors could not be read whole: %1.\n\n"
                      "The tracker has the errors of a new tracker now.")
                       .arg(QDir::toNativeSeparators(found.failure));
    text += QLatin1Char(' ');
    if (found.keptAs.isEmpty())
        text += tr("The damaged file could not be moved aside, so the errors set from now on are not kept until "
                   "it is repaired or removed.");
    else
        text += tr("The damaged file was kept as %1 in the same folder.").arg(found.keptAs);
    // The values shown before may no longer be the tracker's, so all fields are refilled,
    // unapplied edits included.
    showTrackerErrors();
    emit reported(damagedFileText());
    MessageBox::warning(this, window()->windowTitle(), text);
}

QString TrackerErrorsTab::noneEditedText()
{
    return tr("No error was edited: the tracker's errors are as they were.");
}

QString TrackerErrorsTab::notKeptText()
{
    return tr("The tracker's errors are set, but not kept for its next start.");
}

// Leaves the failure and the kept file's name to the message box, so the length of this line does
// not depend on a path.
QString TrackerErrorsTab::damagedFileText()
{
    return tr("The file of the tracker's errors was damaged: a new tracker's errors are used.");
}
