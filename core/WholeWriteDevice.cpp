/*
 * Forwards each block to the target device, writing the remainder again after a short count until
 * the block is complete or the target fails.
 */
#include "WholeWriteDevice.h"

WholeWriteDevice::WholeWriteDevice(QIODevice &target, bool text)
    : m_target(target)
{
    open(text ? QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::Text
              : QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 WholeWriteDevice::readData(char *, qint64)
{
    return -1;
}

qint64 WholeWriteDevice::writeData(const char *data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const qint64 written = m_target.write(data + done, size - done);
        // If the target takes 60 of 100 bytes, the next round offers the last 40. A count of 0 is
        // a failure too, or the loop might never end.
        if (written <= 0) {
            setErrorString(m_target.errorString());
            if (m_onFailure)
                m_onFailure(errorString());
            return -1;
        }
        done += written;
    }
    return size;
}
