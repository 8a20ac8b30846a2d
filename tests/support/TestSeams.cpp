// Linked into every test executable of the program's windows (see tests/CMakeLists.txt): before
// main runs, message boxes and file dialogs answer without showing (queued answers first, then
// their defaults), the boxes and sound cues asked for are recorded for the tests to read, and
// the cues stay silent. The program itself sets none of this.
#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

namespace {

const bool seamsSet = [] {
    MessageBox::setInteractive(false);
    MessageBox::setRecording(true);
    FileDialog::setInteractive(false);
    SoundCue::setMuted(true);
    SoundCue::setRecording(true);
    return true;
}();

} // namespace
