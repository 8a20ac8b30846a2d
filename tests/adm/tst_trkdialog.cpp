// The "IFM Distance" window of the ADM procedures.

#include "TestWait.h"
#include "TextWidget.h"
#include "trkDialog.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QtTest>

class TestTrkDialog : public QObject
{
    Q_OBJECT

private slots:
    void freshWindowIsHiddenParentlessAndOnTop();
    void linesShowTheirTextsInTheirColours();
    void heightIsSharedOneToTwo();
    void destroyingAShownWindowClosesIt();
};

// Nothing is shown or set here, so these checks pin down what the constructor alone leaves behind.
void TestTrkDialog::freshWindowIsHiddenParentlessAndOnTop()
{
    trkDialog window;
    QVERIFY(!window.isVisible());
    QVERIFY(window.parentWidget() == nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("IFM Distance"));
    QCOMPARE(window.pos(), QPoint(0, 0));
    const Qt::WindowFlags wanted = Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    // Masking with the wanted flags lets the window carry others, such as its window type, without
    // failing the comparison.
    QCOMPARE(window.windowFlags() & wanted, wanted);
    QVERIFY(window.isWindow());
    QVERIFY(window.topLine->text().isEmpty());
    QVERIFY(window.bottomLine->text().isEmpty());
}

void TestTrkDialog::linesShowTheirTextsInTheirColours()
{
    trkDialog window;
    window.setTexts(QStringLiteral("3 Point out of 10"), QStringLiteral("      12345.678"));
    QCOMPARE(window.topLine->text(), QStringLiteral("3 Point out of 10"));
    QCOMPARE(window.bottomLine->text(), QStringLiteral("      12345.678"));
    QCOMPARE(window.topLine->textColor, QColor(Qt::red));
    QCOMPARE(window.bottomLine->textColor, QColor(Qt::white));
    window.clearTexts();
    QVERIFY(window.topLine->text().isEmpty());
    QVERIFY(window.bottomLine->text().isEmpty());
    QCOMPARE(window.topLine->textColor, QColor(Qt::red));
}

void TestTrkDialog::heightIsSharedOneToTwo()
{
    trkDialog window;
    auto *grid = qobject_cast<QGridLayout *>(window.layout());
    // QVERIFY leaves the test on failure, so a layout of another kind ends it before the null
    // pointer is used below.
    QVERIFY(grid);
    QCOMPARE(grid->columnMinimumWidth(0), 450);
    QCOMPARE(grid->rowStretch(0), 1);
    QCOMPARE(grid->rowStretch(1), 2);
    window.resize(600, 601);
    window.show();
    // The layout hands out the real sizes as the window shows, so the widths and heights are read
    // only after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestWait::kMs));
    QVERIFY(window.width() >= 450);
    QVERIFY(window.topLine->height() >= 50);
    QVERIFY(window.bottomLine->height() >= 100);
    // The tolerance of 3 absorbs whole-pixel rounding and spacing: lines of 200 and 397 pixels
    // differ from the ratio by 3 and pass, 200 and 396 by 4 and fail.
    QVERIFY(std::abs(window.bottomLine->height() - 2 * window.topLine->height()) <= 3);
    // Texts that arrive after the window was shown empty fit their lines whole.
    window.setTexts(QStringLiteral("1500 Point out of 1500"), QStringLiteral("      45000.123"));
    for (TextWidget *line : {window.topLine, window.bottomLine})
        QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(), qPrintable(line->text()));
}

// The window is on the heap so that it can be deleted while the spy lives on. The signal must come
// out during destruction, while the connection still stands, and exactly once: a second one fails
// the test too.
void TestTrkDialog::destroyingAShownWindowClosesIt()
{
    auto *window = new trkDialog;
    window->show();
    QSignalSpy closed(window, &QDialog::finished);
    delete window;
    QCOMPARE(closed.count(), 1);
}

QTEST_MAIN(TestTrkDialog)
#include "tst_trkdialog.moc"
