#include "LazyIconEngine.h"

#include <QPainter>

QIcon LazyIconEngine::icon(const QString &fileName)
{
    return QIcon(new LazyIconEngine(fileName));
}

LazyIconEngine::LazyIconEngine(const QString &fileName)
    : m_fileName(fileName)
{
}

const QIcon &LazyIconEngine::picture()
{
    if (!m_loaded) {
        m_picture = QIcon(m_fileName);
        m_loaded = true;
    }
    return m_picture;
}

void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    picture().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return picture().actualSize(size, mode, state);
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return picture().pixmap(size, mode, state);
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

QIconEngine *LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}

void LazyIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case QIconEngine::IsNullHook:
        // Asking whether there is a picture must not decode it; a missing file shows as empty.
        *static_cast<bool *>(data) = m_fileName.isEmpty();
        break;
    case QIconEngine::AvailableSizesHook: {
        auto &argument = *static_cast<QIconEngine::AvailableSizesArgument *>(data);
        argument.sizes = picture().availableSizes(argument.mode, argument.state);
        break;
    }
    case QIconEngine::ScaledPixmapHook: {
        auto &argument = *static_cast<QIconEngine::ScaledPixmapArgument *>(data);
        argument.pixmap = picture().pixmap(argument.size, argument.mode, argument.state);
        break;
    }
    default:
        QIconEngine::virtual_hook(id, data);
        break;
    }
}
