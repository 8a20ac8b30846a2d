#pragma once

#include <QIODevice>

#include <functional>

// A write-only device in front of another that writes every block whole. A file that takes only
// part of a block (the disk filled up) is asked for the rest, so that a block either arrives
// complete or fails with the reason the file gives ("No space left on device"), never with a
// short count that has no reason.
class WholeWriteDevice : public QIODevice
{
public:
    // text: line ends are written as the system ends lines (QIODevice::Text).
    WholeWriteDevice(QIODevice &target, bool text);

    // Called with the reason of every write that fails.
    void setFailureHandler(std::function<void(const QString &reason)> handler) { m_onFailure = std::move(handler); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QIODevice &m_target;
    std::function<void(const QString &reason)> m_onFailure;
};
