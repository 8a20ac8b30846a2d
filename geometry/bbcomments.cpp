/*
 * Shows set-up instructions; it checks no input and leads on to the inside alignment page.
 */
#include "bbcomments.h"

#include "PageWatermark.h"
#include "HostWindow.h"
#include "birdbathwzd.h"
#include "ui_bbaligncomments.h"

namespace {

const char *const kWatermark = ":/rsc/image/BB_Overview.png";

} // namespace

bbcomments::bbcomments(HostWindow *host)
    : QWizardPage(host->hostWidget())
    , ui(new Ui::bbaligncommentsClass)
{
    ui->setupUi(this);
    setTitle(tr("Birdbath Inside Alignment"));
    PageWatermark::dress(this, kWatermark, ":/rsc/image/logo.png", ":/rsc/image/banner.png");
}

bbcomments::~bbcomments()
{
    delete ui;
}

void bbcomments::initializePage()
{
    // Sets the page's own picture again on each initialization, whatever pixmap it was given in
    // the meantime.
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(kWatermark)));
}

int bbcomments::nextId() const
{
    return birdbathwzd::InsideAlignPage;
}
