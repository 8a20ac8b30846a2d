/*
 * Introduces the scale-bar setup: it dresses the page with its pictures, sets the watermark again
 * when initialized, and names the length page as the next step.
 */
#include "bbsbarcomments.h"

#include "PageWatermark.h"
#include "HostWindow.h"
#include "birdbathwzd.h"
#include "ui_bbsbarcomments.h"

namespace {

const char *const kWatermark = ":/rsc/image/BB_SBar_overview.png";

} // namespace

bbsbarcomments::bbsbarcomments(HostWindow *host)
    : QWizardPage(host->hostWidget())
    , ui(new Ui::bbsbarcommentsClass)
{
    ui->setupUi(this);
    setTitle(tr("Birdbath Scalebar Alignment"));
    PageWatermark::dress(this, kWatermark, ":/rsc/image/logo.png", ":/rsc/image/banner.png");
}

bbsbarcomments::~bbsbarcomments()
{
    delete ui;
}

// QWizard calls this on arrival by Next, so the picture is set anew then.
void bbsbarcomments::initializePage()
{
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(kWatermark)));
}

int bbsbarcomments::nextId() const
{
    return birdbathwzd::ScaleBarLengthPage;
}
