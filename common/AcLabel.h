#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QString>
#include <QWidget>

// One-line value display: red double frame, black background, green text whose size follows
// the space the widget is given, drawn centred. The widget paints every pixel of itself, so
// that a new value repaints the label alone and nothing of the window beneath.
class AcLabel : public QWidget
{
    Q_OBJECT

public:
    explicit AcLabel(QWidget *parent = nullptr);
    ~AcLabel() override;

    void fitFont();

    QString text() const { return m_text; }
    QString title() const { return m_title; }
    QColor color() const { return m_textColor; }
    QColor bkColor() const { return m_bkColor; }
    int frameWidth() const { return m_frameWidth; }
    bool hasFrame() const { return m_hasFrame; }
    int fittedSize() const { return m_fittedSize; }
    int availableWidth() const { return m_availableWidth; }
    QFont labelFont() const { return m_labelFont; }

public slots:
    void setText(QString newText);
    void setColor(QColor newColor);
    void setBkColor(QColor newBkColor);
    void setFrameWidth(int width);
    void setTitle(QString newTitle);
    void setFrame(bool hasFrame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Shows newText: repaints and refits only when it differs from what is shown (or a setter
    // changed the look since).
    void showText(const QString &newText);

    QString m_text;

private:
    void drawFrame(QPainter &painter);

    QString m_title;
    QColor m_textColor = Qt::green;
    QColor m_bkColor;
    QRect m_frameRect;
    QPen m_framePen;
    QBrush m_background;
    QFont m_labelFont;
    bool m_hasFrame = true;
    int m_margin = 20;
    int m_frameWidth = 2;
    int m_width = 0;
    int m_height = 0;
    int m_fittedSize = 0;
    int m_availableWidth = 0;
    int m_appliedStyleSize = -1;
    bool m_stale = true;   // stored by a setter but not painted yet
};
