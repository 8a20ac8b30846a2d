/*
 * Shows the refusal messages of the measuring pages as warning boxes over the page that asked.
 * Each method marks its text for translation where it stands and passes the untranslated literal
 * to warn(), which looks it up and opens the box.
 */
#include "PickRefusal.h"

#include "AppVersion.h"

#include <MessageBox.h>

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP returns its literal unchanged, so the text is translated here, when it is
// shown. The context must stay "PickRefusal" in both places, or the lookup misses and the English
// text appears.
void warn(QWidget *page, const char *text)
{
    MessageBox::warning(page, QCoreApplication::translate("MainWindow", appTitle),
                        QCoreApplication::translate("PickRefusal", text));
}

} // namespace

void PickRefusal::noBeamAtPick(QWidget *page)
{
    warn(page, QT_TRANSLATE_NOOP("PickRefusal",
                                 "No point was taken: the tracker has no valid distance to the target (the beam is "
                                 "broken or its path is blocked). Bring the target back into the beam until the "
                                 "tracker follows it again, then pick this point again."));
}

void PickRefusal::beamLeftDuringPoint(QWidget *page)
{
    warn(page, QT_TRANSLATE_NOOP("PickRefusal",
                                 "No point was taken: the beam left the target while the tracker measured the point. "
                                 "Bring the target back into the beam until the tracker follows it again, then pick "
                                 "this point again."));
}

// Names no beam trouble, because here the measured point did not arrive; picking again is all the
// user is asked to do.
void PickRefusal::recordMissing(QWidget *page)
{
    warn(page, QT_TRANSLATE_NOOP("PickRefusal",
                                 "No point was taken: the tracker did not deliver the point it measured. Pick this "
                                 "point again."));
}

// Sends the user back to Measure instead of Pick, since it is a check that did not start.
void PickRefusal::noBeamForCheck(QWidget *page)
{
    warn(page, QT_TRANSLATE_NOOP("PickRefusal",
                                 "The check was not started: the tracker does not follow the target with a valid "
                                 "distance (the beam is broken or its path is blocked). Bring the target back into "
                                 "the beam until the tracker follows it again, then press Measure again."));
}
