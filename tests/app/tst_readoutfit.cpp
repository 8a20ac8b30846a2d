// Every value read-out of the main window, the live diagnosis window and the service windows
// shows its whole text at the widest value the tracker reports (negative, five integer digits,
// the decimals the read-out shows), at the window's default size, in English and in Chinese.
#include "AcFormatLabel.h"
#include "CoordinateDisplay.h"
#include "DiagnosisWnd.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "TestWait.h"
#include "dynamicDataDlg.h"
#include "laseraligndlg.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

namespace {

// The widest text of a read-out's shape: its number becomes -99999 with the same decimals, its
// unit suffix and its field width stay. Texts that hold no number stay as they are.
QString widestLike(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*-?\\d+(?:\\.(\\d+))?(.*)$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return text;
    QString widest = QStringLiteral("-99999");
    if (match.capturedLength(1) > 0)
        widest += QLatin1Char('.') + QString(match.capturedLength(1), QLatin1Char('9'));
    widest += match.captured(2);
    return widest.rightJustified(text.size(), QLatin1Char(' '));
}

// Where the line edit draws its text: inside its frame, its text margins and its own margin.
int roomOf(QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    constexpr int lineEditOwnMargin = 2;   // each side
    return contents.width() - margins.left() - margins.right() - 2 * lineEditOwnMargin;
}

int roomOf(QTextBrowser *browser)
{
    return browser->viewport()->width() - 2 * int(browser->document()->documentMargin());
}

class FitCheck
{
public:
    void check(const QString &where, const QFontMetrics &metrics, const QString &text, int room)
    {
        ++m_checked;
        const int needed = metrics.horizontalAdvance(text);
        if (needed > room)
            m_misfits << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(where, text).arg(needed).arg(room);
    }

    void lineEdits(QWidget *window)
    {
        for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
            if (!edit->isVisible())
                continue;
            edit->setText(widestLike(edit->text()));
            check(window->objectName() + QLatin1Char('/') + edit->objectName(), edit->fontMetrics(), edit->text(),
                  roomOf(edit));
        }
    }

    // These show numbers in the general format (six significant digits): its widest texts.
    void textBrowsers(QWidget *window)
    {
        for (QTextBrowser *browser : window->findChildren<QTextBrowser *>()) {
            for (const char *widest : {"-99999.9", "-0.000123457", "-1.23457e-05"}) {
                browser->setText(QString::fromLatin1(widest));
                check(window->objectName() + QLatin1Char('/') + browser->objectName(), browser->fontMetrics(),
                      browser->toPlainText(), roomOf(browser));
            }
        }
    }

    void treeValues(QTreeView *tree, const QModelIndex &parent = {})
    {
        QAbstractItemModel *model = tree->model();
        const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex value = model->index(row, 1, parent);
            const QString text = value.data().toString();
            if (!text.isEmpty()) {
                model->setData(value, widestLike(text));
                // The column's room, wherever the row is scrolled to.
                const int left = tree->header()->sectionViewportPosition(1);
                const int right = std::min(left + tree->header()->sectionSize(1), tree->viewport()->width());
                check(QStringLiteral("diagnosis/") + model->index(row, 0, parent).data().toString(), tree->fontMetrics(),
                      value.data().toString(), right - left - margin);
            }
            treeValues(tree, model->index(row, 0, parent));
        }
    }

    int checked() const { return m_checked; }
    QStringList misfits() const { return m_misfits; }

private:
    int m_checked = 0;
    QStringList m_misfits;
};

template <typename T>
T *topLevel()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(window))
            if (found->isVisible())
                return found;
    return nullptr;
}

void coordinateLabels(FitCheck &fit, CoordinateDisplay *display, const char *unit, int lengthUnit, double value)
{
    display->setLengthUnit(lengthUnit);
    display->setValues(0.0, 0.0, 0.0, 1);   // what a disconnection shows: blanks, narrower than digits
    display->setDisplayMode(1);
    display->setValues(-179.999, -89.999, value, 2);
    display->setDisplayMode(0);
    display->setValues(value, value, value, 2);
    for (AcFormatLabel *label : display->findChildren<AcFormatLabel *>()) {
        // The label paints with its own font at the fitted size, centred; what the window
        // clips of the label is lost as well, so the room is the visible part around the centre.
        QFont painted = label->labelFont();
        painted.setPointSize(label->fittedSize());
        const QRect visible = label->visibleRegion().boundingRect().intersected(label->contentsRect());
        const int centre = label->width() / 2;
        const int room = visible.isEmpty() ? 0 : 2 * std::min(centre - visible.left(), visible.right() + 1 - centre);
        fit.check(QStringLiteral("coordinates (%1)").arg(QLatin1String(unit)), QFontMetrics(painted), label->text(),
                  room);
    }
}

} // namespace

class tst_ReadoutFit : public QObject
{
    Q_OBJECT

private slots:
    void everyReadoutShowsItsWholeValue_data();
    void everyReadoutShowsItsWholeValue();
    void widestTextKeepsTheShape_data();
    void widestTextKeepsTheShape();
};

void tst_ReadoutFit::everyReadoutShowsItsWholeValue_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void tst_ReadoutFit::everyReadoutShowsItsWholeValue()
{
    QFETCH(bool, chinese);
    QTranslator catalogue;
    if (chinese) {
        QVERIFY(catalogue.load(QStringLiteral(VELTAR_CHINESE_CATALOGUE)));
        QCoreApplication::installTranslator(&catalogue);
    }
    FitCheck fit;
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        MainWindow *w = h.window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w, TestWait::kMs));

        auto *display = h.child<CoordinateDisplay>("coordinates");
        coordinateLabels(fit, display, "mm", 0, -99999.999);
        coordinateLabels(fit, display, "inch", 1, -99999.9999);

        h.child<QAction>("action_Diagnosis")->trigger();
        auto *diagnosis = w->findChild<DiagnosisWnd *>();
        QVERIFY(diagnosis);
        QVERIFY(QTest::qWaitForWindowExposed(diagnosis, TestWait::kMs));
        h.advance(300);
        QTreeWidget *tree = diagnosis->findChild<QTreeWidget *>();
        QTRY_VERIFY_WITH_TIMEOUT(tree->topLevelItem(0)->child(0)->childCount() > 0
                                     && !tree->topLevelItem(0)->child(0)->child(0)->text(1).isEmpty(),
                                 TestWait::kMs);
        fit.treeValues(tree);

        h.child<QAction>("actionDynamic_Data")->trigger();
        auto *sensors = topLevel<dynamicDataDlg>();
        QVERIFY(sensors);
        sensors->setObjectName(QStringLiteral("live sensors"));
        QVERIFY(QTest::qWaitForWindowExposed(sensors, TestWait::kMs));
        auto *admDistance = sensors->findChild<QLineEdit *>(QStringLiteral("admDistanceLineEdit"));
        QTRY_VERIFY_WITH_TIMEOUT((h.advance(100), !admDistance->text().isEmpty()), TestWait::kMs);
        fit.lineEdits(sensors);

        h.child<QAction>("actionLaseralign")->trigger();
        auto *laser = topLevel<laseraligndlg>();
        QVERIFY(laser);
        laser->setObjectName(QStringLiteral("laser alignment"));
        QVERIFY(QTest::qWaitForWindowExposed(laser, TestWait::kMs));
        h.advance(300);
        fit.lineEdits(laser);
        // A window of its own, which the main window keeps but does not delete; while it is open
        // no other tool starts.
        delete laser;

        bool encoderSeen = false;
        const auto modal = onNextModal([&](QWidget *dialog) {
            encoderSeen = true;
            dialog->setObjectName(QStringLiteral("encoder calibration"));
            h.advance(300);
            QCoreApplication::processEvents();
            fit.textBrowsers(dialog);
        });
        h.child<QAction>("actionEncoder_Calib")->trigger();
        QVERIFY(encoderSeen);
    }
    QCoreApplication::removeTranslator(&catalogue);

    for (const QString &misfit : fit.misfits())
        qWarning("%s", qPrintable(misfit));
    QVERIFY2(fit.misfits().isEmpty(), "read-outs cut (listed above)");
    QVERIFY2(fit.checked() > 60, qPrintable(QString::number(fit.checked())));
}

// The test's own rule for the widest text: a wrong one would let a narrow field pass.
void tst_ReadoutFit::widestTextKeepsTheShape_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("widest");
    QTest::newRow("padded, 3 decimals") << "     210.009" << "  -99999.999";
    QTest::newRow("integer") << "42" << "-99999";
    QTest::newRow("unit suffix") << "1.23456(V)" << "-99999.99999(V)";
    QTest::newRow("no number") << "Track" << "Track";
}

void tst_ReadoutFit::widestTextKeepsTheShape()
{
    QFETCH(QString, shown);
    QFETCH(QString, widest);
    QCOMPARE(widestLike(shown), widest);
}

QTEST_MAIN(tst_ReadoutFit)
#include "tst_readoutfit.moc"
