/*
 * Supplies the six birdbath orientations to the capture sequence of SmrCapturePage, which asks for
 * a label, prompt and picture by pick index. When the series is complete, the base hands over its
 * records and they are kept here for the report.
 */
#include "SMRCheckBB.h"

#include "SMRCheckWzd.h"

namespace {

// The texts are marked in the SmrCapturePage context because that class passes them to its own
// tr().
const SmrCapturePage::Setup kBirdbathSetup = {SMRCheckWzd::BirdbathPageId,
                                              QT_TRANSLATE_NOOP("SmrCapturePage", "SMR Check at BirdBath Position - Step 2/4"),
                                              QT_TRANSLATE_NOOP("SmrCapturePage", "Tilting SMR Degree:"), 6,
                                              ":/rsc/image/smrCheckComplete1.png"};

} // namespace

SMRCheckBB::SMRCheckBB(ProcedureHost *host) : SmrCapturePage(host, kBirdbathSetup)
{
    // The index is the pick number, so this order must match the pictures below: index 4 gives
    // "20° (L)" and the 20L picture.
    rowLabels = QStringList{tr("0°"), tr("90°"), tr("180°"), tr("270°"), tr("20° (L)"), tr("20° (R)")};
}

QString SMRCheckBB::pickLabel(int index) const
{
    return rowLabels.value(index);
}

const char *SMRCheckBB::guidePicture(int index) const
{
    static const char *const pictures[6] = {
        ":/rsc/image/smrCheckBB_0.png",   ":/rsc/image/smrCheckBB_90.png",  ":/rsc/image/smrCheckBB_180.png",
        ":/rsc/image/smrCheckBB_270.png", ":/rsc/image/smrCheckBB_20L.png", ":/rsc/image/smrCheckBB_20R.png",
    };
    return pictures[qBound(0, index, 5)];
}

QString SMRCheckBB::prompt(int index) const
{
    return tr("Pick at %1").arg(rowLabels.value(index));
}

QString SMRCheckBB::shownLogLine() const
{
    return QStringLiteral("SMR Check at BirdBath Measurement\n");
}

// The values are still in the tracker's unit, without the host's length factor. The limit of six
// keeps the copy inside picks.
void SMRCheckBB::evaluatedRecords(const SmrCheckReport::Record *records, int count)
{
    std::copy(records, records + std::min(count, 6), picks);
}
