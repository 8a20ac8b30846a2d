/*
 * Gives a wizard half the screen's size a quarter of the way in, so 1920 x 1080 yields 960 x 540
 * at (480, 270); without a screen it stays untouched.
 */
#include "WizardGeometry.h"

#include <ScreenFit.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void WizardGeometry::placeOnScreenOf(QWidget *wizard, const QWidget *reference)
{
    QScreen *screen = reference ? reference->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    wizard->move(area.width() / 4, area.height() / 4);
    wizard->resize(area.width() / 2, area.height() / 2);
    ScreenFit::keepInside(wizard);
}
