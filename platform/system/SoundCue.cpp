#include "SoundCue.h"

#include "SoundOutput.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct SoundState
{
    QMutex mutex;
    bool muted = false;
    bool recording = false;
    QStringList requested;
};

SoundState &state()
{
    static SoundState s;
    return s;
}

bool hasOutputDevice()
{
    return SoundOutput::present();
}

} // namespace

bool SoundCue::audioAvailable()
{
    return hasOutputDevice();
}

void SoundCue::play(const QString &fileName)
{
    SoundState &s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (s.recording)
            s.requested.append(fileName);
        if (s.muted)
            return;
    }
    if (!QFileInfo::exists(fileName) || !hasOutputDevice())
        return;
    SoundOutput::play(fileName);
}

void SoundCue::setMuted(bool muted)
{
    QMutexLocker lock(&state().mutex);
    state().muted = muted;
}

bool SoundCue::isMuted()
{
    QMutexLocker lock(&state().mutex);
    return state().muted;
}

void SoundCue::setRecording(bool recording)
{
    QMutexLocker lock(&state().mutex);
    state().recording = recording;
}

QStringList SoundCue::requested()
{
    QMutexLocker lock(&state().mutex);
    return state().requested;
}

void SoundCue::clearRequested()
{
    QMutexLocker lock(&state().mutex);
    state().requested.clear();
}
