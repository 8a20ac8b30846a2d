// Every window that saves recorded data, driven as a user does over the simulated tracker: the
// file each one writes is byte for byte its golden file.

#include "DataLoggingClass.h"
#include "DataRun.h"
#include "diagnosticDataMeasure.h"
#include "diagnosticDataWzd.h"
#include "dynamicDataCapt.h"
#include "dynamicMeasure.h"
#include "dynamicWzd.h"
#include "sigmaMeasure.h"
#include "sigmaWzd.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing " + path.toUtf8() + ">");
}

template <typename T>
T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

void typeInto(QWidget &window, const char *name, const QString &text)
{
    QWidget *field = child<QWidget>(window, name);
    if (auto *edit = qobject_cast<QTextEdit *>(field))
        edit->clear();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        plain->clear();
    else if (auto *line = qobject_cast<QLineEdit *>(field))
        line->clear();
    QTest::keyClicks(field, text);
}

// One window that records data and saves it: how the user fills it, what the file holds.
class SavingWindow
{
public:
    virtual ~SavingWindow() = default;
    // Opens the window and records; a window that saves by itself starts its save at the end.
    virtual bool record(DataRun &run) = 0;
    // The user's Save; nothing for a window that saves by itself.
    virtual void save() = 0;
    virtual bool isOpen() const = 0;
    virtual QByteArray golden() const = 0;
    // The saved file as its golden file holds it.
    virtual QByteArray saved(const QString &path) const { return readFile(path); }
};

template <typename Wizard>
class WizardWindow : public SavingWindow
{
public:
    void save() override { wizard->button(QWizard::FinishButton)->click(); }
    bool isOpen() const override { return wizard && wizard->isVisible(); }

protected:
    Wizard &open(DataRun &run)
    {
        wizard = std::make_unique<Wizard>(&run.host);
        wizard->show();
        return *wizard;
    }
    std::unique_ptr<Wizard> wizard;
};

class DiagnosticWindow : public WizardWindow<diagnosticDataWzd>
{
public:
    bool record(DataRun &run) override
    {
        run.host.simulator().setLazyCaptureWrites(true);
        diagnosticDataWzd &w = open(run);
        typeInto(w, "inputPoints", QStringLiteral("10"));
        w.findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(2);
        w.button(QWizard::NextButton)->click();
        w.button(QWizard::NextButton)->click();   // the default selection
        w.button(QWizard::CustomButton1)->click();
        return run.ticksUntil([&] { return w.measurePage()->recordsCaptured() >= 10; });
    }
    QByteArray golden() const override { return readFile(QStringLiteral(GOLDEN_DIR "/diagnostic_10_records.csv")); }
    QByteArray saved(const QString &path) const override
    {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral(SCRAMBLE_SCRIPT), QStringLiteral("descramble"), QStringLiteral("4713"), path});
        if (!python.waitForFinished(30000) || python.exitCode() != 0)
            return "<descrambling failed: " + python.readAllStandardError() + ">";
        return python.readAllStandardOutput();
    }
};

class DynamicWindow : public WizardWindow<dynamicWzd>
{
public:
    bool record(DataRun &run) override
    {
        run.host.simulator().setLazyCaptureWrites(true);
        dynamicWzd &w = open(run);
        typeInto(w, "inputPoints", QStringLiteral("5"));
        typeInto(w, "inputPoints_2", QStringLiteral("10"));
        w.button(QWizard::NextButton)->click();
        w.button(QWizard::CustomButton1)->click();
        return run.ticksUntil([&] { return w.button(QWizard::CustomButton1)->isEnabled(); }, 400);
    }
    QByteArray golden() const override { return readFile(QStringLiteral(GOLDEN_DIR "/dynamic_5_records.csv")); }
    QByteArray saved(const QString &path) const override
    {
        return readFile(path).replace(wizard->measurePage()->startTime().toUtf8(), "<start time>");
    }
};

class SigmaWindow : public WizardWindow<sigmaWzd>
{
public:
    bool record(DataRun &run) override
    {
        run.host.simulator().setNoiseEnabled(true);
        if (!run.host.simulator().loadScenario(QStringLiteral("xyz 1500 0 0\n"
                                                              "xyz 0 2500 100\n"
                                                              "xyz -1200 -900 400 noise=0.02\n")))
            return false;
        sigmaWzd &w = open(run);
        w.button(QWizard::NextButton)->click();
        for (unsigned taken = 1; taken <= 3; ++taken) {
            w.button(QWizard::CustomButton1)->click();
            if (!run.ticksUntil([&] { return w.measurePage()->resultCount() == taken; }, 400))
                return false;
        }
        return true;
    }
    QByteArray golden() const override { return readFile(QStringLiteral(GOLDEN_DIR "/sigma_3_results.csv")); }
};

// The averaged real-time data of the data logging dialog: START records three points, each
// triggered as soon as the one before is complete, and the save starts with the last.
class DataLoggingWindow : public SavingWindow
{
public:
    bool record(DataRun &run) override
    {
        dialog = std::make_unique<DataLoggingClass>(&run.host);
        dialog->show();
        QTest::mouseClick(child<QCheckBox>(*dialog, "chkRTAverageData"), Qt::LeftButton);
        typeInto(*dialog, "txtAveragePts", QStringLiteral("1"));
        typeInto(*dialog, "txtTotalPts", QStringLiteral("3"));
        child<QPushButton>(*dialog, "okButton")->click();
        return run.ticksUntil([&] { return !dialog->capturing(); });
    }
    // STOP offers records that are still held.
    void save() override
    {
        if (dialog->isVisible())
            child<QPushButton>(*dialog, "cancelButton")->click();
    }
    bool isOpen() const override { return dialog && dialog->isVisible(); }
    QByteArray golden() const override
    {
        return DataRun::golden(QStringLiteral(SERVICE_GOLDEN_DIR "/averaged_3_points.csv"), m_lastSaved);
    }
    QByteArray saved(const QString &path) const override
    {
        m_lastSaved = readFile(path);
        return m_lastSaved;
    }

private:
    std::unique_ptr<DataLoggingClass> dialog;
    mutable QByteArray m_lastSaved;
};

// The data capture dialog: Start records five points and the data log is saved when the last
// one arrives; its name is asked until the records are saved or let go.
class DataCaptureWindow : public SavingWindow
{
public:
    bool record(DataRun &run) override
    {
        dialog = std::make_unique<dynamicDataCapt>(&run.host);
        dialog->show();
        child<QLineEdit>(*dialog, "lineEditPoints")->setText(QStringLiteral("5"));
        child<QPushButton>(*dialog, "pushBtnStart")->click();
        return run.ticksUntil([&] { return !dialog->capturing(); });
    }
    void save() override {}
    bool isOpen() const override { return dialog && dialog->isVisible(); }
    QByteArray golden() const override
    {
        return DataRun::golden(QStringLiteral(SERVICE_GOLDEN_DIR "/datalog_5_records.txt"), m_lastSaved);
    }
    QByteArray saved(const QString &path) const override
    {
        static const QRegularExpression created(QStringLiteral("Created: [^\n]*\n"));
        m_lastSaved = QString::fromUtf8(readFile(path)).replace(created, QStringLiteral("Created: <time>\n")).toUtf8();
        return m_lastSaved;
    }

private:
    std::unique_ptr<dynamicDataCapt> dialog;
    mutable QByteArray m_lastSaved;
};

enum class Window { Diagnostic, Dynamic, Sigma, DataLogging, DataCapture };

std::unique_ptr<SavingWindow> makeWindow(Window which)
{
    switch (which) {
    case Window::Diagnostic: return std::make_unique<DiagnosticWindow>();
    case Window::Dynamic: return std::make_unique<DynamicWindow>();
    case Window::Sigma: return std::make_unique<SigmaWindow>();
    case Window::DataLogging: return std::make_unique<DataLoggingWindow>();
    case Window::DataCapture: return std::make_unique<DataCaptureWindow>();
    }
    return nullptr;
}

const QList<QPair<const char *, Window>> windows = {
    {"diagnostic data", Window::Diagnostic}, {"dynamic data", Window::Dynamic},
    {"sigma", Window::Sigma},                {"data logging", Window::DataLogging},
    {"data capture", Window::DataCapture},
};

} // namespace

Q_DECLARE_METATYPE(Window)

class tst_RecordSaves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savedFileIsTheGoldenFile_data();
    void savedFileIsTheGoldenFile();
};

void tst_RecordSaves::init()
{
    MessageBox::clearShown();
    MessageBox::clearAnswers();
    FileDialog::clearAnswers();
    SoundCue::clearRequested();
}

void tst_RecordSaves::savedFileIsTheGoldenFile_data()
{
    QTest::addColumn<Window>("which");
    for (const auto &window : windows)
        QTest::newRow(window.first) << window.second;
}

void tst_RecordSaves::savedFileIsTheGoldenFile()
{
    QFETCH(Window, which);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    const std::unique_ptr<SavingWindow> window = makeWindow(which);
    const QString file = run.host.workingFolder() + QStringLiteral("/saved.data");
    FileDialog::setNextAnswer(file);
    QVERIFY(window->record(run));
    window->save();
    const QByteArray saved = window->saved(file);
    QCOMPARE(saved, window->golden());
}

QTEST_MAIN(tst_RecordSaves)
#include "tst_recordsaves.moc"
