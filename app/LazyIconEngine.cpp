/*
 * Keeps a list of picture files and hands them to an inner QIcon at the first call that needs
 * pixels or sizes. Painting, measuring and pixmap requests go through picture(), which fills that
 * QIcon once and returns it from then on.
 */
#include "LazyIconEngine.h"

#include <QFile>
#include <QPainter>

QIcon LazyIconEngine::icon(const QString &fileName)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new LazyIconEngine(fileName));
}

LazyIconEngine::LazyIconEngine(const QString &fileName)
{
    addFile(fileName, QSize(), QIcon::Normal, QIcon::Off);
}

void LazyIconEngine::addFile(const QString &fileName, const QSize &, QIcon::Mode mode, QIcon::State state)
{
    if (!fileName.isEmpty())
        m_files.append({fileName, mode, state});
    // After loading, picture() no longer reads m_files, so a later file must go straight into the
    // inner icon.
    if (m_loaded)
        m_picture.addFile(fileName, QSize(), mode, state);
}

const QIcon &LazyIconEngine::picture()
{
    if (!m_loaded) {
        for (const Picture &file : qAsConst(m_files))
            m_picture.addFile(file.fileName, QSize(), file.mode, file.state);
        // Set even when no file gave a picture, so missing files are not tried again at each
        // paint.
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

bool LazyIconEngine::anyFileExists() const
{
    // One existing file is enough: with a missing normal picture and a present selected one, the
    // icon does not count as null.
    for (const Picture &file : m_files) {
        if (QFile::exists(file.fileName))
            return true;
    }
    return false;
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

QIconEngine *LazyIconEngine::clone() const
{
    // The copy takes the file list and the loaded state along; one made before loading fills its
    // own inner icon later.
    return new LazyIconEngine(*this);
}

void LazyIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case QIconEngine::IsNullHook:
        // Asking whether there is a picture must not decode it: a file that is there will be.
        *static_cast<bool *>(data) = m_loaded ? m_picture.isNull() : !anyFileExists();
        break;
    // Sizes are known only from the pictures themselves, so this query loads them.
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
