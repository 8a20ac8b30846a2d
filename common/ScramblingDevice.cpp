/*
 * Cuts a stream written in pieces of any size into groups of four for the Scrambler and passes
 * them to the target. Bytes left over from one write go ahead of the next one's data, and finish()
 * treats the last of them as the tail, so it has to be the final call.
 */
#include "ScramblingDevice.h"

namespace {

constexpr qint64 sliceBytes = 1 << 24;

unsigned char *bytesOf(QByteArray &array)
{
    return reinterpret_cast<unsigned char *>(array.data());
}

} // namespace

ScramblingDevice::ScramblingDevice(QIODevice &target, unsigned key)
    : m_target(target)
    , m_scrambler(key, true)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ScramblingDevice::readData(char *, qint64)
{
    return -1;
}

qint64 ScramblingDevice::writeData(const char *data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const int slice = int(qMin(size - done, sliceBytes));
        m_block = m_waiting;
        m_block.append(data + done, slice);
        // Clearing the two low bits rounds down to whole groups: 3 waiting and 6 new bytes make 9,
        // so 8 go on and 1 waits.
        const int whole = m_block.size() & ~3;
        m_waiting = m_block.mid(whole);
        m_block.truncate(whole);
        m_scrambler.transformGroups(bytesOf(m_block), std::size_t(whole));
        // By now the generator has moved on, so a refused block cannot simply be written again.
        if (!pass(m_block))
            return -1;
        done += slice;
    }
    return size;
}

bool ScramblingDevice::finish()
{
    if (m_waiting.isEmpty())
        return true;
    m_scrambler.transformTail(bytesOf(m_waiting), unsigned(m_waiting.size()));
    const bool passed = pass(m_waiting);
    m_waiting.clear();
    return passed;
}

bool ScramblingDevice::pass(const QByteArray &bytes)
{
    // A partial write counts as a refusal too.
    if (bytes.isEmpty() || m_target.write(bytes) == bytes.size())
        return true;
    setErrorString(m_target.errorString());
    return false;
}
