#pragma once

#include <QString>
#include <QWizardPage>

class HostWindow;

namespace Ui {
class bbinputdistClass;
}

// Page 8: the scale bar's length in millimetres. Only a positive number no larger than the
// tracker's range moves on; anything else keeps the page with a message.
class bbinputdist : public QWizardPage
{
    Q_OBJECT

public:
    // The farthest the tracker measures (mm): no scale bar it measures is longer.
    static constexpr double kLongestLengthMm = 80000.0;

    explicit bbinputdist(HostWindow *host);
    ~bbinputdist() override;

    bool validatePage() override;
    int nextId() const override;

    // The typed length (mm) when it is a positive number within the tracker's range, else 0.
    static double parseLength(const QString &text);

    double scaleBarLength = 0.0;
    QString lengthText;

private:
    Ui::bbinputdistClass *ui;
    HostWindow *host;
};
