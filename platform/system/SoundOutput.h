#pragma once

#include <QString>

// The machine's sound output. Qt Multimedia, and with it the sound server's client and the
// codecs (some twenty libraries), is opened with the first cue rather than at start: it lives in
// the module VeltarSoundOutput beside the program. Without the module nothing is heard, as on a
// machine without an audio device.
class SoundOutput
{
public:
    // True when the module is loaded and the machine has an audio output device.
    static bool present();
    // Plays the file without waiting for it; nothing when there is no output.
    static void play(const QString &fileName);
};
