#pragma once

#include <QLabel>

// A label that answers a click with the left mouse button, for a status bar entry that opens
// a window.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
