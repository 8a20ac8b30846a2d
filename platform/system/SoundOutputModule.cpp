// The module VeltarSoundOutput: the sound output through Qt Multimedia, opened by SoundOutput with
// the first cue.
#include <QAudioDeviceInfo>
#include <QSound>
#include <QString>

extern "C" Q_DECL_EXPORT bool veltarSoundOutputPresent()
{
    return !QAudioDeviceInfo::defaultOutputDevice().isNull();
}

extern "C" Q_DECL_EXPORT void veltarSoundOutputPlay(const QString &fileName)
{
    QSound::play(fileName);
}
