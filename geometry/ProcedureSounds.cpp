/*
 * Passes a cue's name, read as Latin-1, on to SoundCue.
 */
#include "ProcedureSounds.h"

#include <SoundCue.h>

#include <QString>

void ProcedureSounds::play(const char *name)
{
    SoundCue::play(QString::fromLatin1(name));
}
