#pragma once

#include <QDialog>
#include <QString>

class TextWidget;

// The "IFM Distance" window: two lines of large text that stay above every other window while
// points are taken: the progress (red, upper third) and the live IFM distance (white, lower two
// thirds). Built without a parent by the ADM wizards, shown and closed by their measuring pages.
class trkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit trkDialog(QWidget *parent = nullptr);
    ~trkDialog() override;

    void setTexts(QString top, QString bottom);
    void clearTexts();

    TextWidget *topLine;
    TextWidget *bottomLine;

private:
    void refitLines();
};
