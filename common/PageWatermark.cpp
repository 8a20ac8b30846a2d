/*
 * Sets a wizard page's pictures and keeps the changing watermark cheap to set repeatedly, by
 * skipping a repeat and caching each loaded pixmap.
 */
#include "PageWatermark.h"

#include <QWizard>
#include <QWizardPage>

#include <cstring>

PageWatermark::PageWatermark(QWizardPage *owner) : page(owner)
{
}

void PageWatermark::dress(QWizardPage *page, const char *watermark, const char *logo, const char *banner)
{
    page->setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(watermark)));
    page->setPixmap(QWizard::LogoPixmap, QPixmap(QString::fromLatin1(logo)));
    page->setPixmap(QWizard::BannerPixmap, QPixmap(QString::fromLatin1(banner)));
}

void PageWatermark::show(const char *resource)
{
    // The text is compared as well, since equal literals may have different addresses. The cache
    // goes by address, and the pointer is kept, so resource must outlive this object.
    if (shown && (shown == resource || std::strcmp(shown, resource) == 0))
        return;
    auto found = pictures.find(resource);
    if (found == pictures.end())
        found = pictures.emplace(resource, QPixmap(QString::fromLatin1(resource))).first;
    page->setPixmap(QWizard::WatermarkPixmap, found->second);
    shown = resource;
}
