#pragma once

#include "CompletionField.h"
#include "LivePoll.h"
#include "PageButtons.h"
#include "convert_unit.h"

#include <QImage>
#include <QWizardPage>

namespace Ui {
class QvcPosClass;
}

class ImageItem;
class ProcedureHost;
class QGraphicsScene;
class QGraphicsTextItem;
class QvcWizard;

// One target position of the full QVC (points A to D). The page shows the live distance and
// elevation, black inside the point's window and red outside, and a picture of what to do; the
// custom button "Pick" is offered while the target is in the window and hands the point to the
// tracker's QVC task. The point is done when the tracker has measured it (points A to C ask
// the tracker; point D hears the end of the whole task); the page then moves on by itself. A
// picked point during whose measuring the page sees the beam lost is never counted: the page
// stays and says that only Abort is left.
class QvcPointPage : public QWizardPage
{
    Q_OBJECT

public:
    enum class DistanceRule { Below, AtLeast, Any };

    struct Point
    {
        int id;
        const char *title;
        const char *watermark;
        DistanceRule distanceRule;
        double distanceMm;
        double elevationLow;       // window, inclusive
        double elevationHigh;
        const char *fieldName;
    };

    struct Window
    {
        bool distance = false;
        bool elevation = false;
    };

    static constexpr int pollMs = 100;
    static constexpr int minimumViewSize = 100;

    // Where the live record puts the target against the point's window: nothing is inside while
    // the tracker does not track or has no distance, and a value that is not a number is outside.
    static Window window(const Point &point, const REALTIME_INFO &info);

    QvcPointPage(ProcedureHost *host, const Point &point);
    ~QvcPointPage() override;

    void setVisible(bool visible) override;
    int nextId() const override;

    bool pickPending() const { return pending; }
    bool pointSpoilt() const { return pointLost; }
    bool pickOffered() const;
    // The picture last chosen (":/rsc/image/...").
    QString pictureName() const { return QString::fromLatin1(picture); }
    bool distanceInWindow() const { return distanceOk; }
    bool elevationInWindow() const { return elevationOk; }

    // The Pick (point pages) or Finish/Update (result page) handler of the wizard's custom button.
    void on_CustomBtn_clicked(int which);

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Points A to C ask the tracker whether their pick is measured; point D does not.
    virtual bool pollsForDone() const { return true; }
    void completePoint();
    ProcedureHost *host;

private:
    QvcWizard *qvcWizard() const;
    void refreshPoint();
    void judge(const REALTIME_INFO &info);
    void offerPick();
    void placeTexts(int viewWidth, int viewHeight);
    void choosePicture(float elevation);
    void pollForDone();
    void showBeamState(const REALTIME_INFO &info);
    static bool beamLost(const REALTIME_INFO &info);

    Point point;
    Ui::QvcPosClass *ui;
    QGraphicsScene *scene;
    QGraphicsTextItem *distanceLabel;
    QGraphicsTextItem *elevationLabel;
    QGraphicsTextItem *distanceValue;
    QGraphicsTextItem *elevationValue;
    QImage currentPicture;
    ImageItem *pictureItem;
    LivePoll poll;
    PageButtons buttons;
    CompletionField field;
    convert_unit units;
    QString distanceText;
    QString elevationText;
    QString unitLabel;
    const char *picture = nullptr;
    bool pending = false;
    bool pointLost = false;   // the beam was lost while the tracker measured the picked point
    int pointsAtPick = 0;
    bool distanceOk = false;
    bool elevationOk = false;
};
