#pragma once

#include "Scrambler.h"

#include <QByteArray>
#include <QIODevice>

// A write-only device that scrambles what is written to it on the way into another device, so
// that the plain bytes never reach a file. The bytes come out exactly as the scrambling of the
// whole file in place would leave them. Up to three bytes wait for the rest of their group:
// finish() writes them once everything was written.
class ScramblingDevice : public QIODevice
{
public:
    ScramblingDevice(QIODevice &target, unsigned key);

    // Scrambles and writes the bytes still waiting; false with the target's reason when the
    // target refuses them (errorString()).
    bool finish();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool pass(const QByteArray &bytes);

    QIODevice &m_target;
    Scrambler m_scrambler;
    QByteArray m_waiting;   // fewer than four bytes
    QByteArray m_block;
};
