#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>
#include <QVector>

// An icon whose picture file is decoded when the icon is first drawn or measured, not when it
// is made: a window can give every action its icon without paying for pictures that no menu
// has shown yet. Drawn, it is the icon QIcon(fileName) would be.
class LazyIconEngine : public QIconEngine
{
public:
    static QIcon icon(const QString &fileName);

    explicit LazyIconEngine(const QString &fileName);
    // A further picture for a mode and state, as QIcon::addFile takes it (decoded with the rest).
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    void virtual_hook(int id, void *data) override;

    // Whether the picture has been decoded.
    bool loaded() const { return m_loaded; }

private:
    const QIcon &picture();
    bool anyFileExists() const;

    struct Picture
    {
        QString fileName;
        QIcon::Mode mode;
        QIcon::State state;
    };

    QVector<Picture> m_files;
    QIcon m_picture;
    bool m_loaded = false;
};
