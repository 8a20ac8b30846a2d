#pragma once

class QWidget;

// Where a procedure wizard opens: at a quarter of the width and height of the screen that shows
// the reference window (the main window), half the screen's size, quarters and halves rounded
// down. The screen's own position is not added. Where that leaves it partly outside the screen's
// available area (a wizard larger than half a small or scaled screen), it is moved inside
// (ScreenFit).
class WizardGeometry
{
public:
    static void placeOnScreenOf(QWidget *wizard, const QWidget *reference);

private:
    WizardGeometry() = delete;
};
