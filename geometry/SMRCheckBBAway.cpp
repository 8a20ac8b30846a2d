/*
 * Cuts the capture sequence of SmrCapturePage down to a single pick away from the birdbath. One
 * record is armed and one completes the page; it is logged by the base class but not kept here for
 * the report.
 */
#include "SMRCheckBBAway.h"

#include "SMRCheckWzd.h"

namespace {

const SmrCapturePage::Setup kAwaySetup = {
    SMRCheckWzd::AwayPageId, QT_TRANSLATE_NOOP("SmrCapturePage", "SMR Check at 3 Meter from BirdBath Position - Step 3/4"),
    QT_TRANSLATE_NOOP("SmrCapturePage", "SMR at 3 Meter "), 1, ":/rsc/image/smrCheckComplete2.png"};

} // namespace

SMRCheckBBAway::SMRCheckBBAway(ProcedureHost *host) : SmrCapturePage(host, kAwaySetup)
{
    // Heads the table's only row.
    rowLabels = QStringList{QStringLiteral("1")};
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/smrCheckBBAway.png")));
}

QString SMRCheckBBAway::prompt(int) const
{
    return tr("Pick at 3 Meter");
}

QString SMRCheckBBAway::shownLogLine() const
{
    return QStringLiteral("SMR Check at 3 Meter from BirdBath Measurement\r\n");
}
