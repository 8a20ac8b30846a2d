#pragma once

#include <QWizardPage>

class HostWindow;

// A page of the birdbath calibration that says how to set the tracker up for the measurement that
// follows: its form's text, a title, a picture and the page it leads to.
class BirdbathSetupPage : public QWizardPage
{
    Q_OBJECT

public:
    struct Setup
    {
        const char *titleContext;   // the title's translation context
        const char *title;
        const char *watermark;
        int nextPageId;
        void (*buildForm)(QWizardPage *page);
    };

    // Page 4: the tracker between the targets, for the inside measurement.
    static const Setup insideAlignment;
    // Page 7: the tracker in front of the scale bar.
    static const Setup scaleBarAlignment;

    BirdbathSetupPage(HostWindow *host, const Setup &setup);

    void initializePage() override;
    int nextId() const override;

private:
    const Setup &m_setup;
};
