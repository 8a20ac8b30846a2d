#pragma once

#include <QLabel>
#include <QStringList>

// A line of the "Simulated tracker" window's state, wrapped to the window's width. It keeps the
// room the longest of its texts needs whatever it shows now, so that neither the window nor what
// stands above the line moves when its text changes.
class StateLine : public QLabel
{
    Q_OBJECT

public:
    explicit StateLine(const char *objectName, QWidget *parent = nullptr);

    // The longest texts the line shows.
    void keepRoomFor(const QStringList &texts);

    int heightForWidth(int width) const override;
    // Once laid out, as high as its room at the width it has: the window keeps that height.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int roomFor(int width) const;

    QStringList m_longest;
    int m_laidOutWidth = 0;   // none yet
};
