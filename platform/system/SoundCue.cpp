/*
 * Hands cue files to SoundOutput, with a mute switch and a list of requests kept in one
 * process-wide state. The mutex in that state guards both flags and the list.
 */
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

SoundState &soundState()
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
    SoundState &s = soundState();
    {
        QMutexLocker lock(&s.mutex);
        // Recorded before the mute test, so that muted cues are listed too.
        if (s.recording)
            s.requested.append(fileName);
        if (s.muted)
            return;
    }
    // The lock is released by now: the first device query may load the sound module, and other
    // callers need not wait for that.
    if (!QFileInfo::exists(fileName) || !hasOutputDevice())
        return;
    SoundOutput::play(fileName);
}

void SoundCue::setMuted(bool muted)
{
    QMutexLocker lock(&soundState().mutex);
    soundState().muted = muted;
}

bool SoundCue::isMuted()
{
    QMutexLocker lock(&soundState().mutex);
    return soundState().muted;
}

void SoundCue::setRecording(bool recording)
{
    QMutexLocker lock(&soundState().mutex);
    soundState().recording = recording;
}

QStringList SoundCue::requested()
{
    QMutexLocker lock(&soundState().mutex);
    return soundState().requested;
}

void SoundCue::clearRequested()
{
    QMutexLocker lock(&soundState().mutex);
    soundState().requested.clear();
}
