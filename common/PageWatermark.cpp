#include "PageWatermark.h"

#include <QWizard>
#include <QWizardPage>

#include <cstring>

PageWatermark::PageWatermark(QWizardPage *owner) : page(owner)
{
}

void PageWatermark::show(const char *resource)
{
    if (shown && (shown == resource || std::strcmp(shown, resource) == 0))
        return;
    auto found = pictures.find(resource);
    if (found == pictures.end())
        found = pictures.emplace(resource, QPixmap(QString::fromLatin1(resource))).first;
    page->setPixmap(QWizard::WatermarkPixmap, found->second);
    shown = resource;
}
