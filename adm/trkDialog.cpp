/*
 * Two text lines share one background picture, and their fonts follow the text as well as the
 * window size. setTexts() stores both strings before refitting both lines.
 */
#include "trkDialog.h"

#include "TextWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QResizeEvent>

trkDialog::trkDialog(QWidget *parent)
    : QDialog(parent), topLine(new TextWidget), bottomLine(new TextWidget)
{
    const QIcon icon(QStringLiteral(":/rsc/image/PLIM_icon.png"));
    const QPixmap background(QStringLiteral(":/rsc/image/bg.PNG"));

    QPalette windowPalette = palette();
    windowPalette.setBrush(QPalette::All, backgroundRole(), QBrush(background));
    setPalette(windowPalette);

    auto *layout = new QGridLayout;
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(0, 450);
    layout->setRowStretch(0, 1);
    layout->setRowMinimumHeight(0, 50);
    // The rows share the height 1:2, as their minimums do: of 300 pixels, about 100 go to the top
    // line and 200 to the bottom.
    layout->setRowStretch(1, 2);
    layout->setRowMinimumHeight(1, 100);
    layout->addWidget(topLine, 0, 0);
    layout->addWidget(bottomLine, 1, 0);
    layout->setContentsMargins(1, 1, 1, 1);
    setLayout(layout);

    setWindowTitle(tr("IFM Distance"));
    setWindowIcon(icon);

    topLine->textColor = Qt::red;
    bottomLine->textColor = Qt::white;

    QPalette linePalette;
    linePalette.setBrush(QPalette::All, topLine->backgroundRole(), QBrush(background));
    linePalette.setBrush(QPalette::All, bottomLine->backgroundRole(), QBrush(background));
    topLine->setPalette(linePalette);
    bottomLine->setPalette(linePalette);

    // This replaces all earlier flags, Qt::Dialog included, so the dialog is a window of its own
    // only while it has no parent.
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    move(0, 0);
}

trkDialog::~trkDialog()
{
    close();
}

void trkDialog::setTexts(QString top, QString bottom)
{
    topLine->setText(std::move(top));
    bottomLine->setText(std::move(bottom));
    refitLines();
}

void trkDialog::refitLines()
{
    // A line fits its font to its text only when it is resized; the window is shown empty and
    // filled afterwards, so each new text is fitted as if the line had just been resized.
    for (TextWidget *line : {topLine, bottomLine}) {
        // sendEvent() delivers before it returns and takes no ownership, so an event on the stack
        // will do.
        QResizeEvent fit(line->size(), line->size());
        QCoreApplication::sendEvent(line, &fit);
    }
}

void trkDialog::clearTexts()
{
    // No refit follows: empty lines need no font size, and the next setTexts() fits them again.
    topLine->setText(QString());
    bottomLine->setText(QString());
}
