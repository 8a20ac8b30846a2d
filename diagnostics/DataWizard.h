#pragma once

#include "ProcedureWizard.h"

class DataMeasurePage;

// The data collection wizards' layer on the procedure frame: their pictures, buttons and what
// happens when they close. The last page is the measuring page, which owns all capture state:
// accept() has it save, reject() has it stop and release, and then the wizard closes with its
// sound (when the wizard has one). A save that kept its records for another try leaves the
// wizard open; Cancel, Escape or the close button asks first when records would be lost.
class DataWizard : public ProcedureWizard
{
    Q_OBJECT

public:
    enum Option {
        OwnBackNextTexts = 0x1,   // "< Back" and "Next >"; else the toolkit's own
        ClosingSound = 0x2,
    };
    Q_DECLARE_FLAGS(Options, Option)

    struct Frame
    {
        const char *formObjectName;
        const char *formTitle;   // the first title, replaced by title
        const char *title;       // translated in the context "DataWizard"
        const char *watermark;   // for every page without its own; null: none
        Options options;
    };

    static constexpr const char *closingSoundFile = "ORV_Sound/Connected.wav";

    DataWizard(ProcedureHost *host, const Frame &frame);

    void accept() override;
    void reject() override;
    // Leaving for the measuring page makes room for its capture first (reserveCapture).
    bool validateCurrentPage() override;

    // The custom button serves as "Start" or "Trigger": intro pages switch it off, the measuring
    // page switches it on with its text.
    void showCustomButton(const QString &text);
    void hideCustomButton();

protected:
    // Registers the pages; the last one is the measuring page.
    void addPage(int id, QWizardPage *page);
    void setMeasuringPage(int id, DataMeasurePage *page);

    quint32 unsavedRecords() const override;

private:
    bool savingRecords() const;
    void playClosingSound();

    DataMeasurePage *m_measuring = nullptr;
    bool m_closingSound;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DataWizard::Options)
