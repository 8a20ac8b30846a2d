#pragma once

#include <QPixmap>

#include <map>

class QWizardPage;

// The watermark of a measuring page, which tells the user what to do next. Pages set it on every
// timer tick; the picture is loaded once and handed to the page only when it changes.
class PageWatermark
{
public:
    explicit PageWatermark(QWizardPage *page);

    // The three pictures of a procedure page, set once when the page is built.
    static void dress(QWizardPage *page, const char *watermark, const char *logo, const char *banner);

    // resource: a string literal naming the picture (":/rsc/image/...").
    void show(const char *resource);
    const char *current() const { return shown; }
    // Forgets what is shown, so that the next show() sets the picture again.
    void invalidate() { shown = nullptr; }

private:
    QWizardPage *page;
    const char *shown = nullptr;
    std::map<const char *, QPixmap> pictures;
};
