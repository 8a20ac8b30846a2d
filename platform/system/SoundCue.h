#pragma once

#include <QString>
#include <QStringList>

// Plays a sound file without waiting for it. A missing file or a machine without an audio device
// is not an error: nothing is heard. Tests mute the cues and record them.
class SoundCue
{
public:
    static void play(const QString &fileName);

    // False on a machine without an audio output device (cues then stay silent).
    static bool audioAvailable();

    static void setMuted(bool muted);
    static bool isMuted();

    // While recording is on, the files asked for since the last clear, heard or not; tests read it.
    static void setRecording(bool recording);
    static QStringList requested();
    static void clearRequested();
};
