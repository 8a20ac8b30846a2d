// Every window that saves recorded data, driven as a user does over the simulated tracker: the
// file each one writes is byte for byte its golden file, and a save that fails or is cancelled
// (a full device, a pipe, a read-only folder, Cancel in the progress or in the name dialog)
// leaves no file, says why, and keeps the records until a later save writes them in full.

#include "DataLoggingClass.h"
#include "DataRun.h"
#include "FilePermissionsBindRoot.h"
#include "TrackerHold.h"
#include "WriteProgress.h"
#include "diagnosticDataMeasure.h"
#include "diagnosticDataWzd.h"
#include "dynamicDataCapt.h"
#include "dynamicMeasure.h"
#include "dynamicWzd.h"
#include "sigmaMeasure.h"
#include "sigmaWzd.h"
#include "staticMeasure.h"
#include "staticWzd.h"
#include "ttlMeasure.h"
#include "ttlWzd.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <optional>

#include <sys/stat.h>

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
    // Opens the window and records; a window that saves at the end starts its save there.
    virtual bool record(DataRun &run) = 0;
    virtual bool savesAtTheEnd() const { return false; }
    // The user's Save (again); nothing for a window that asks again by itself.
    virtual void save() = 0;
    virtual bool isOpen() const = 0;
    // The records the window holds unsaved, where it tells; -1 where it does not.
    virtual int heldRecords() const { return -1; }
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
    int heldRecords() const override { return int(wizard->measurePage()->unsavedRecords()); }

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
    QByteArray saved(const QString &path) const override { return DataRun::descrambled(path); }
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

class StaticWindow : public WizardWindow<staticWzd>
{
public:
    bool record(DataRun &run) override
    {
        run.host.simulator().setLazyCaptureWrites(true);
        staticWzd &w = open(run);
        // Points taken at fixed ticks, so that the records do not depend on real time.
        int tick = 0;
        run.onTick = [&](int) {
            ++tick;
            if (tick == 1 || tick == 60 || tick == 120)
                w.button(QWizard::CustomButton1)->click();
        };
        w.button(QWizard::NextButton)->click();   // the defaults: 2 s, 100 points
        const bool recorded = run.ticksUntil([&] { return w.measurePage()->recordsCaptured() == 3; }, 400);
        run.onTick = nullptr;
        return recorded;
    }
    QByteArray golden() const override { return readFile(QStringLiteral(GOLDEN_DIR "/static_3_records.csv")); }
};

class TtlWindow : public WizardWindow<ttlWzd>
{
public:
    bool record(DataRun &run) override
    {
        run.host.simulator().setLazyCaptureWrites(true);
        ttlWzd &w = open(run);
        typeInto(w, "inputPoints", QStringLiteral("25"));
        w.button(QWizard::NextButton)->click();
        // One pulse at each of the first ten ticks, so that the records do not depend on real time.
        int pulses = 0;
        run.onTick = [&](int) {
            if (pulses < 10)
                pulses += run.host.simulator().ttlPulses(1);
        };
        w.button(QWizard::CustomButton1)->click();
        const bool recorded = run.ticksUntil([&] { return w.measurePage()->recordsCaptured() == 10; }, 20);
        run.onTick = nullptr;
        return recorded;
    }
    QByteArray golden() const override { return readFile(QStringLiteral(GOLDEN_DIR "/ttl_10_records.csv")); }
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
    bool savesAtTheEnd() const override { return true; }
    // STOP offers records that are still held.
    void save() override { child<QPushButton>(*dialog, "cancelButton")->click(); }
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
        dialog = std::make_unique<dynamicDataCapt>(&run.host, hold);
        dialog->show();
        child<QLineEdit>(*dialog, "lineEditPoints")->setText(QStringLiteral("5"));
        child<QPushButton>(*dialog, "pushBtnStart")->click();
        return run.ticksUntil([&] { return !dialog->capturing(); });
    }
    bool savesAtTheEnd() const override { return true; }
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
    TrackerHold hold;
    std::unique_ptr<dynamicDataCapt> dialog;
    mutable QByteArray m_lastSaved;
};

enum class Window { Diagnostic, Dynamic, Sigma, Static, Ttl, DataLogging, DataCapture };

std::unique_ptr<SavingWindow> makeWindow(Window which)
{
    switch (which) {
    case Window::Diagnostic: return std::make_unique<DiagnosticWindow>();
    case Window::Dynamic: return std::make_unique<DynamicWindow>();
    case Window::Sigma: return std::make_unique<SigmaWindow>();
    case Window::Static: return std::make_unique<StaticWindow>();
    case Window::Ttl: return std::make_unique<TtlWindow>();
    case Window::DataLogging: return std::make_unique<DataLoggingWindow>();
    case Window::DataCapture: return std::make_unique<DataCaptureWindow>();
    }
    return nullptr;
}

const QList<QPair<const char *, Window>> windows = {
    {"diagnostic data", Window::Diagnostic}, {"dynamic data", Window::Dynamic},
    {"sigma", Window::Sigma},                {"static data", Window::Static},
    {"TTL data", Window::Ttl},               {"data logging", Window::DataLogging},
    {"data capture", Window::DataCapture},
};

// How the first save goes wrong.
enum class Failure { FullDevice, Pipe, ReadOnlyFolder, CancelledProgress, CancelledDialog };

const QList<QPair<const char *, Failure>> failures = {
    {"/dev/full", Failure::FullDevice},
    {"FIFO", Failure::Pipe},
    {"read-only folder", Failure::ReadOnlyFolder},
    {"cancelled progress", Failure::CancelledProgress},
    {"cancelled dialog", Failure::CancelledDialog},
};

// The name the user gives first, prepared as the case needs it.
QString firstTarget(Failure failure, const QString &folder)
{
    switch (failure) {
    case Failure::FullDevice: return QStringLiteral("/dev/full");
    case Failure::Pipe: {
        const QString pipe = folder + QStringLiteral("/pipe.data");
        return ::mkfifo(QFile::encodeName(pipe).constData(), 0644) == 0 ? pipe : QString();
    }
    case Failure::ReadOnlyFolder: {
        const QString locked = folder + QStringLiteral("/locked");
        return QDir().mkdir(locked) && QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner)
                   ? locked + QStringLiteral("/first.data")
                   : QString();
    }
    case Failure::CancelledProgress: return folder + QStringLiteral("/first.data");
    case Failure::CancelledDialog: return QString();
    }
    return QString();
}

// The cause the failure message names; empty where nothing failed.
QString cause(Failure failure)
{
    switch (failure) {
    case Failure::FullDevice:
    case Failure::Pipe: return QStringLiteral("not a regular file");
    case Failure::ReadOnlyFolder: return QStringLiteral("Permission denied");
    default: return QString();
    }
}

// How often a message says what (any case).
int occurrences(const QString &message, const QString &what)
{
    return message.count(what, Qt::CaseInsensitive);
}

// Presses Cancel in the save's progress dialog as soon as it shows, then lets writers go on.
struct ProgressCanceller
{
    bool cancelled = false;
    QTimer probe;

    ProgressCanceller()
    {
        WriteProgress::holdWritersForTest(true);
        QObject::connect(&probe, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QProgressDialog *>(widget);
                if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("saveProgress"))
                    continue;
                dialog->findChild<QPushButton *>()->click();
                cancelled = true;
                WriteProgress::holdWritersForTest(false);
                probe.stop();
            }
        });
        probe.start(5);
    }
    ~ProgressCanceller() { WriteProgress::holdWritersForTest(false); }
};

// A connected run, the first name the case tries (none where the dialog is cancelled) and the
// name that saves after it.
struct SaveCase
{
    explicit SaveCase(Failure failure)
        : connected(run.host.connectAndHome())
        , folder(run.host.workingFolder())
        , first(firstTarget(failure, folder))
        , good(folder + QStringLiteral("/saved.data"))
        , ready(connected && (failure == Failure::CancelledDialog || !first.isEmpty()))
    {
    }

    DataRun run;
    const bool connected;
    const QString folder;
    const QString first;
    const QString good;
    const bool ready;
};

// Records in the window and saves as the user does, the first save going wrong as failure has it.
bool recordAndSave(SavingWindow &window, DataRun &run, Failure failure)
{
    std::optional<FilePermissionsBindRoot> asUser;
    if (failure == Failure::ReadOnlyFolder)
        asUser.emplace();
    std::optional<ProgressCanceller> canceller;
    if (failure == Failure::CancelledProgress)
        canceller.emplace();
    if (!window.record(run))
        return false;
    if (!window.savesAtTheEnd())
        window.save();
    return !canceller || canceller->cancelled;
}

QStringList shownTexts()
{
    QStringList texts;
    for (const MessageBox::Shown &box : MessageBox::shown())
        texts << box.text;
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Failure)

namespace {

// A row for each window with each way its first save goes wrong.
void addFailureRows(bool withCancelledDialog)
{
    QTest::addColumn<Window>("which");
    QTest::addColumn<Failure>("failure");
    for (const auto &window : windows) {
        for (const auto &failure : failures) {
            if (withCancelledDialog || failure.second != Failure::CancelledDialog)
                QTest::addRow("%s, %s", window.first, failure.first) << window.second << failure.second;
        }
    }
}

} // namespace

class tst_RecordSaves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savedFileIsTheGoldenFile_data();
    void savedFileIsTheGoldenFile();
    void unsavedRecordsAreKept_data();
    void unsavedRecordsAreKept();
    void nameIsAskedAgainAtTheNameJustTried_data();
    void nameIsAskedAgainAtTheNameJustTried();
    void messagesInTheWindowsLanguage();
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
    if (!window->savesAtTheEnd())
        window->save();
    const QByteArray saved = window->saved(file);
    QCOMPARE(saved, window->golden());
}

void tst_RecordSaves::unsavedRecordsAreKept_data()
{
    addFailureRows(true);
}

// The first name fails (or the save is cancelled); the name asked again is cancelled and the
// records are not let go; then the window's Save (or, where it has none, the next name) writes them.
void tst_RecordSaves::unsavedRecordsAreKept()
{
    QFETCH(Window, which);
    QFETCH(Failure, failure);
    SaveCase save(failure);
    QVERIFY(save.ready);
    DataRun &run = save.run;
    const QString &folder = save.folder, &first = save.first, &good = save.good;
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList before = QDir(folder).entryList(everything);
    if (failure != Failure::CancelledDialog) {
        FileDialog::setNextAnswer(first);
        FileDialog::setNextAnswer(QString());
    } else {
        FileDialog::setNextAnswer(QString());
    }
    FileDialog::setNextAnswer(good);
    MessageBox::setNextAnswer(QMessageBox::Cancel);   // the records are not let go

    const std::unique_ptr<SavingWindow> window = makeWindow(which);
    QVERIFY(recordAndSave(*window, run, failure));

    // Nothing was written where the first save went, and nothing claimed it was.
    const QStringList texts = shownTexts();
    if (!cause(failure).isEmpty()) {
        // One message, saying its request once and the cause once.
        const QString reported = QStringLiteral("The records could not be saved as %1: ").arg(first);
        const QStringList failures = texts.filter(QStringLiteral("could not be saved"));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().startsWith(reported), qPrintable(failures.first()));
        QCOMPARE(occurrences(failures.first(), cause(failure)), 1);
        QCOMPARE(occurrences(failures.first(), QStringLiteral("choose another")), 1);
    } else {
        QVERIFY2(texts.filter(QStringLiteral("could not be saved")).isEmpty(), qPrintable(texts.join('|')));
    }
    QVERIFY2(texts.filter(QStringLiteral("Discard them anyway?")).size() == 1, qPrintable(texts.join('|')));
    QVERIFY(texts.filter(QStringLiteral("is saved as")).isEmpty());
    if (failure == Failure::Pipe) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(first).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
    if (failure == Failure::ReadOnlyFolder)
        QVERIFY(QDir(folder + QStringLiteral("/locked")).isEmpty(everything));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/first.data")));

    // The window still holds every record and offers them again.
    QVERIFY(window->isOpen());
    if (window->heldRecords() >= 0)
        QVERIFY(window->heldRecords() > 0);
    window->save();
    QCOMPARE(window->saved(good), window->golden());
    QStringList after = QDir(folder).entryList(everything);
    after.removeOne(QStringLiteral("saved.data"));
    QCOMPARE(after, before);
}

void tst_RecordSaves::nameIsAskedAgainAtTheNameJustTried_data()
{
    addFailureRows(false);   // only where a name was tried
}

// The save to the first name fails or is cancelled: the name dialog that comes next opens at
// that name, and the name given there writes the records.
void tst_RecordSaves::nameIsAskedAgainAtTheNameJustTried()
{
    QFETCH(Window, which);
    QFETCH(Failure, failure);
    SaveCase save(failure);
    QVERIFY(save.ready);
    FileDialog::setNextAnswer(save.first);
    FileDialog::setNextAnswer(save.good);

    const std::unique_ptr<SavingWindow> window = makeWindow(which);
    QVERIFY(recordAndSave(*window, save.run, failure));

    QCOMPARE(FileDialog::lastStartPath(), save.first);
    QCOMPARE(window->saved(save.good), window->golden());
}

// The failure and the discard question read in Chinese where the windows do.
void tst_RecordSaves::messagesInTheWindowsLanguage()
{
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(VELTAR_CHINESE_CATALOGUE)));
    QCoreApplication::installTranslator(&chinese);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&chinese); });
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    FileDialog::setNextAnswer(QStringLiteral("/dev/full"));
    FileDialog::setNextAnswer(QString());
    MessageBox::setNextAnswer(QMessageBox::Cancel);   // the records are not let go

    const std::unique_ptr<SavingWindow> window = makeWindow(Window::Sigma);
    QVERIFY(window->record(run));
    if (!window->savesAtTheEnd())
        window->save();

    const QStringList texts = shownTexts();
    const QStringList failures = texts.filter(QStringLiteral("无法将记录保存为 /dev/full："));
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().count(QStringLiteral("不是普通文件")), 1);
    QCOMPARE(failures.first().count(QStringLiteral("请选择")), 1);
    QVERIFY2(texts.filter(QStringLiteral("仍要丢弃吗？")).size() == 1, qPrintable(texts.join('|')));
}

QTEST_MAIN(tst_RecordSaves)
#include "tst_recordsaves.moc"
