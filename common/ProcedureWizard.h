#pragma once

#include "StandingQuestion.h"

class AskedFocus;

#include <QWizard>

#include <initializer_list>

class OnePress;
class ProcedureHost;

// The frame every procedure wizard derives from: a QWizard over the procedure host's window, in
// the modern style, placed on the screen of the host's window at a quarter of its size and half
// as large. A wizard the opener runs to its end (exec) is window-modal: it blocks the host's
// window only, so that a window of its own, such as the simulated tracker's, stays usable beside
// it. A modeless one is kept by its opener and shown again for each run. A wizard laid out with
// setPages ends with its result page: once that shows, nothing more is asked of the operator at
// the tracker. The keyboard follows what its pages ask for (AskedFocus).
class ProcedureWizard : public QWizard
{
    Q_OBJECT

public:
    enum class Run { Modal, Modeless };

    explicit ProcedureWizard(ProcedureHost *host, Run run = Run::Modal);
    ~ProcedureWizard() override;

    ProcedureHost *host() const { return procedureHost; }

    // Whether the page is the one the wizard shows now.
    bool isCurrent(const QWizardPage *page) const { return currentPage() == page; }

    // A new Start that would drop the records not saved asks first: true when nothing would be
    // dropped or the user agrees to drop it.
    bool startingAgainConfirmed();
    // A question about the records not saved, while it is up, says their count as it is now
    // (and goes, answered Cancel, once there are none).
    void unsavedRecordsChanged() { recordsQuestion.refresh(); }

    // The step of the current page is done: the wizard moves on for the user, as Next does. A
    // result page that comes so takes no press of the button that writes its result to the
    // tracker until the user can have seen it (OnePress::cameByItself).
    static void moveOnByItself(QWizard *wizard);

protected:
    enum class BackNext { Own, Toolkit };

    // Object name (when empty), first size and window title, in the translation context of
    // the object name.
    void setUpForm(const char *objectName, const QSize &size, const char *title);
    // "Cancel", the Finish text when one is given, and "< Back" and "Next >" unless the
    // toolkit's own are kept.
    void setButtonTexts(const QString &finishText = QString(), BackNext backNext = BackNext::Own);
    void placeOnHostScreen();
    // The pages in their order, numbered from 0; the wizard starts on the first, and the last
    // shows the procedure's result.
    void setPages(std::initializer_list<QWizardPage *> pages);

    // For a result page whose Finish button discards the result (labelled "Cancel" there): on
    // that page Enter presses `keeper`, the button that keeps the result, while it is shown and
    // enabled, and nothing else; discarding takes a press of Finish itself.
    void setResultKeeper(QWizard::WizardButton keeper) { resultKeeper = keeper; }
    // The button of the result page that writes the result to the tracker (after setPages).
    void setResultWriter(QWizard::WizardButton writer);

    // Records taken and not saved, which closing the wizard would drop; none unless a wizard says.
    virtual quint32 unsavedRecords() const { return 0; }
    // Cancel, Escape and the close button ask this first: true when nothing would be dropped or
    // the user agrees to drop it.
    bool closingConfirmed();

private:
    enum class Dropping { ByClosing, ByStartingAgain };
    bool droppingConfirmed(Dropping how);
    void pageShown(int id);
    void makeKeeperTheDefault(bool onResultPage);

    StandingQuestion recordsQuestion;
    AskedFocus *askedFocus = nullptr;

    ProcedureHost *procedureHost;
    int resultPageId = -1;   // none
    int resultKeeper = -1;   // none: the toolkit's default button throughout
    OnePress *resultWriterPress = nullptr;   // on the result page, for its writing button
};
