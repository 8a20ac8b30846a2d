/*
 * Shows the instruction pages of the calibration, each driven by a constant Setup record. The
 * constructor lets the record build the form, then sets title and pictures, and nextId() follows
 * the record to the next page. The page keeps a reference to the record, so a record must outlive
 * its pages, as the static ones here do.
 */
#include "BirdbathSetupPage.h"

#include "HostWindow.h"
#include "PageWatermark.h"
#include "birdbathwzd.h"
#include "ui_bbaligncomments.h"
#include "ui_bbsbarcomments.h"

#include <QCoreApplication>

// The titles keep the translation contexts of the pages they were first written for, so that
// the catalogue's translations still find them.
const BirdbathSetupPage::Setup BirdbathSetupPage::insideAlignment{
    "bbcomments", QT_TRANSLATE_NOOP("bbcomments", "Birdbath Inside Alignment"), ":/rsc/image/BB_Overview.png",
    birdbathwzd::InsideAlignPage, [](QWizardPage *page) { Ui::bbaligncommentsClass().setupUi(page); }};

// The Ui object is a temporary; the widgets it creates belong to the page and stay.
const BirdbathSetupPage::Setup BirdbathSetupPage::scaleBarAlignment{
    "bbsbarcomments", QT_TRANSLATE_NOOP("bbsbarcomments", "Birdbath Scalebar Alignment"),
    ":/rsc/image/BB_SBar_overview.png", birdbathwzd::ScaleBarLengthPage,
    [](QWizardPage *page) { Ui::bbsbarcommentsClass().setupUi(page); }};

BirdbathSetupPage::BirdbathSetupPage(HostWindow *host, const Setup &setup)
    : QWizardPage(host->hostWidget())
    , m_setup(setup)
{
    // The form is built first, so the title and pictures set below replace any it brings.
    setup.buildForm(this);
    setTitle(QCoreApplication::translate(setup.titleContext, setup.title));
    PageWatermark::dress(this, setup.watermark, ":/rsc/image/logo.png", ":/rsc/image/banner.png");
}

void BirdbathSetupPage::initializePage()
{
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(m_setup.watermark)));
}

int BirdbathSetupPage::nextId() const
{
    return m_setup.nextPageId;
}
