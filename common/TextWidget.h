#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// Large text readout on a plain background: the font fills the height and shrinks to the width.
class TextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TextWidget(QWidget *parent = nullptr);
    ~TextWidget() override;

    QString text() const { return m_text; }

    QColor textColor = Qt::black;

public slots:
    void setText(QString newText);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_text;
};
