/*
 * Runs one target point of the check. While the page is shown, a timer reads the tracker's live
 * record and refreshPoint passes it to the window test, the Pick button, the beam warning, the
 * texts and the picture. A successful Pick sets pending, which blocks a second one. The end is
 * found by pollForDone, or by a derived page that calls completePoint itself. Once pointLost is
 * set, completePoint does nothing, so a spoilt point cannot finish the page; setVisible clears
 * both flags when the page starts again.
 */
#include "QvcPointPage.h"

#include "ImageItem.h"
#include "OperatorStep.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"
#include "QvcWizard.h"
#include "ui_qvcpos.h"

#include <orvinterface/CDevController.h>
#include <orvinterface/CORVDevice.h>

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace {

const char *const kBoxGreen = ":/rsc/image/QVC_BOXGREEN.PNG";
const char *const kBoxRed = ":/rsc/image/QVC_BOXRED.PNG";
const char *const kDataCollect = ":/rsc/image/QVC_Data_Collect.png";
const char *const kArrowDown = ":/rsc/image/QVC_ARROWDOWN.PNG";
const char *const kArrowUp = ":/rsc/image/QVC_ARROWUP.PNG";
const char *const kPointLost = ":/rsc/image/QVC_Point_Lost.PNG";

// Builds the form in a function so that ui is usable within the initializer list, where field
// takes ui->dummy.
Ui::QvcPosClass *setUpForm(QWizardPage *page)
{
    auto *ui = new Ui::QvcPosClass;
    ui->setupUi(page);
    return ui;
}

QGraphicsTextItem *textItem(int pointSize)
{
    auto *item = new QGraphicsTextItem;
    item->setFont(QFont(QStringLiteral("helvetica"), pointSize));
    return item;
}

// A font of the family at that size; a size below 1 keeps the item's size.
void applySize(QGraphicsTextItem *item, int pointSize)
{
    if (pointSize < 1)
        return;
    item->setFont(QFont(QStringLiteral("helvetica"), pointSize));
}

} // namespace

// The initializers rely on the member order in the header: point and ui must come before field,
// and currentPicture before pictureItem, because the later members are built from them.
QvcPointPage::QvcPointPage(ProcedureHost *procedureHost, const Point &pointValues)
    : host(procedureHost)
    , point(pointValues)
    , ui(setUpForm(this))
    , scene(new QGraphicsScene)
    , distanceLabel(textItem(12))
    , elevationLabel(textItem(12))
    , distanceValue(textItem(18))
    , elevationValue(textItem(18))
    , currentPicture(QString::fromLatin1(kBoxGreen))
    , pictureItem(new ImageItem(currentPicture))
    , poll(this, pollMs)
    , buttons(this)
    , field(this, ui->dummy, QString::fromLatin1(point.fieldName))
    , units(procedureHost)
    , picture(kBoxGreen)
{
    units.lengthUnit(unitLabel);
    setTitle(tr(point.title));
    PageWatermark::dress(this, point.watermark, ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    ui->view->setFocusProxy(nullptr);
    // Focus meant for the drawing area goes to the page instead of the view.
    ui->view->viewport()->setFocusProxy(this);
    ui->view->setScene(scene);
    ui->beamLost->hide();
    scene->addItem(pictureItem);
    for (QGraphicsTextItem *item : {distanceLabel, elevationLabel, distanceValue, elevationValue})
        scene->addItem(item);
    buttons.setHandler(QWizard::CustomButton1, [this] { on_CustomBtn_clicked(QWizard::CustomButton1); });
}

QvcPointPage::~QvcPointPage()
{
    poll.stop();
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(pictureItem), static_cast<QGraphicsItem *>(distanceLabel),
                                static_cast<QGraphicsItem *>(elevationLabel), static_cast<QGraphicsItem *>(distanceValue),
                                static_cast<QGraphicsItem *>(elevationValue)}) {
        // removeItem gives the item back to the page, so the delete that follows is its only one
        // and the scene is empty when it is deleted.
        scene->removeItem(item);
        delete item;
    }
    delete scene;
    delete ui;
}

QvcWizard *QvcPointPage::qvcWizard() const
{
    return qobject_cast<QvcWizard *>(wizard());
}

int QvcPointPage::nextId() const
{
    // The page ids must follow one another in the order of the points.
    return point.id + 1;
}

bool QvcPointPage::pickOffered() const
{
    QWizard *w = wizard();
    return w && w->testOption(QWizard::HaveCustomButton1) && buttons.connected();
}

void QvcPointPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QvcWizard *qvc = qvcWizard();
    if (!qvc)
        return;
    if (!visible) {
        poll.stop();
        buttons.hide({QWizard::CustomButton1});
        return;
    }
    // Cancel is taken away on a point page; QvcIntro allows it again.
    qvc->setOption(QWizard::NoCancelButton, true);
    // A step back that aborts the check ends here, before the poll is started or Pick is shown.
    if (qvc->abortWhenSteppedBack())
        return;
    pending = false;
    pointLost = false;
    // The position counts from zero, so point A gives 0.
    OperatorStep::ask(OperatorStep::qvcPosition(point.id - QvcWizard::PosAPageId));
    field.registerField();
    poll.start();
    buttons.show({{QWizard::CustomButton1, tr("Pick")}});
}

void QvcPointPage::on_CustomBtn_clicked(int)
{
    CDevController controller(host->device());
    int taken = 0;
    bool ready = false;
    bool done = false;
    // The status is read before the pick because its count is the baseline for pollForDone. Read
    // afterwards, it could already include the new point, whose end would then go unnoticed.
    const int status = controller.getQVCStatus(taken, ready, done);
    if (status != ORV_OK) {
        host->device()->DisplayORVErrorMessage(status);
        return;
    }
    // Not being ready is no error: the click has no effect, Pick stays, and the user can press it
    // again.
    if (!ready)
        return;
    const int picked = controller.QVCPick();
    if (picked != ORV_OK) {
        host->device()->DisplayORVErrorMessage(picked);
        return;
    }
    buttons.hide({QWizard::CustomButton1});
    pending = true;
    pointsAtPick = taken;
    setCursor(Qt::WaitCursor);
}

void QvcPointPage::timerEvent(QTimerEvent *event)
{
    if (poll.isTick(event))
        refreshPoint();
}

void QvcPointPage::resizeEvent(QResizeEvent *event)
{
    QWizardPage::resizeEvent(event);
    // The scene takes the view's size, so its units match pixels and the picture can stand at the
    // right edge: a view 800 wide and a picture 300 wide put it at x = 500. placeTexts uses the
    // width that is left.
    scene->setSceneRect(QRectF(ui->view->rect()));
    pictureItem->setPos(int(scene->sceneRect().width() - currentPicture.width()), 0);
    refreshPoint();
}

// Point A at 999.9 mm and 0.5 degrees is inside on both counts; at 1000.0 mm only the elevation
// is, since Below excludes the limit.
QvcPointPage::Window QvcPointPage::window(const Point &point, const REALTIME_INFO &info)
{
    Window inside;
    if (info.distanceError || info.operationMode != ORV_MODE_TRACK)
        return inside;
    const double distance = info.distance;
    const double elevation = info.elevation;
    switch (point.distanceRule) {
    case DistanceRule::Below: inside.distance = distance < point.distanceMm; break;
    case DistanceRule::AtLeast: inside.distance = distance >= point.distanceMm; break;
    // The comparison with itself is false only for NaN, so every real distance passes.
    case DistanceRule::Any: inside.distance = distance == distance; break;
    }
    inside.elevation = elevation >= point.elevationLow && elevation <= point.elevationHigh;
    return inside;
}

void QvcPointPage::judge(const REALTIME_INFO &info)
{
    const Window inside = window(point, info);
    distanceOk = inside.distance;
    elevationOk = inside.elevation;
}

void QvcPointPage::offerPick()
{
    // After a pick the button stays hidden even while the target is in the window.
    if (pending)
        return;
    if (distanceOk && elevationOk) {
        if (QWizard *w = wizard())
            w->setOption(QWizard::HaveCustomButton1, true);
        buttons.connectHandlers();
    } else {
        buttons.hide({QWizard::CustomButton1});
    }
}

// Called by each tick and each resize. The order matters: judge sets the flags that offerPick and
// the drawing use, and showBeamState runs before pollForDone so that a beam loss seen in this
// record stops the point from being completed in the same pass.
void QvcPointPage::refreshPoint()
{
    // Only the page the wizard shows offers Pick (a resize can reach a page that is not shown).
    QWizard *shownIn = wizard();
    if (!shownIn || shownIn->currentPage() != this)
        return;
    poll.read(host->device());
    const REALTIME_INFO &info = poll.record();
    judge(info);
    offerPick();
    showBeamState(info);
    const int decimals = host->precision();
    // Only the shown text is converted to the user's unit; the window was judged on the record's
    // own distance.
    distanceText = tr("%1").arg(double(units.convertLength(info.distance)), 15, 'f', decimals);
    elevationText = tr("%1").arg(double(info.elevation), 15, 'f', decimals);
    const int w = ui->view->width();
    const int h = ui->view->height();
    if (w < minimumViewSize || h < minimumViewSize)
        return;
    placeTexts(w, h);
    choosePicture(info.elevation);
    if (pending && pollsForDone())
        pollForDone();
}

// Fits both values into the space left of the picture. The distance is sized first and the
// elevation starts from that result, so it is only ever made smaller.
void QvcPointPage::placeTexts(int viewWidth, int viewHeight)
{
    // The inner division is in whole numbers: a height of 350 gives 100 and a size of 90.
    int size = int(0.9 * ((2 * viewHeight) / 7));
    const int avail = viewWidth - currentPicture.width();
    applySize(distanceValue, size);
    const int distanceWidth = QFontMetrics(QFont(QStringLiteral("helvetica"), qMax(size, 1))).horizontalAdvance(distanceText);
    if (distanceWidth > avail && distanceWidth > 0) {
        // Scales by the ratio of space to text: size 90 with a text 450 wide and 300 available
        // becomes 60.
        size = avail * size / distanceWidth;
        applySize(distanceValue, size);
    }
    applySize(elevationValue, size);
    const int elevationWidthAtSize = QFontMetrics(elevationValue->font()).horizontalAdvance(elevationText);
    if (elevationWidthAtSize > avail && elevationWidthAtSize > 0)
        applySize(elevationValue, avail * size / elevationWidthAtSize);
    // Measured again because the size may have changed above; the centring below needs the final
    // width.
    const int elevationWidth = QFontMetrics(elevationValue->font()).horizontalAdvance(elevationText);

    distanceLabel->setHtml(tr("<font color=black>Distance (%1)").arg(unitLabel) + tr("</font>"));
    elevationLabel->setHtml(tr("<font color=black>Elevation (deg) </font>"));
    distanceValue->setHtml((distanceOk ? tr("<font color=black>%1</font>") : tr("<font color=red>%1</font>"))
                               .arg(distanceText.toHtmlEscaped()));
    // arg() fills the lowest numbered marker present, so a lone %2 receives the value just as %1
    // would.
    elevationValue->setHtml((elevationOk ? tr("<font color=black>%2</font>") : tr("<font color=red>%2</font>"))
                                .arg(elevationText.toHtmlEscaped()));
    // The elevation value is centred and the other texts share its left edge: 300 available and a
    // width of 200 give x = 50.
    const int x = (avail - elevationWidth) / 2;
    distanceLabel->setPos(x, viewHeight / 11);
    distanceValue->setPos(x, 2 * viewHeight / 11);
    elevationLabel->setPos(x, 6 * viewHeight / 11);
    elevationValue->setPos(x, 7 * viewHeight / 11);
}

// For point C with no pick pending, 65 degrees shows the down arrow and 45 the up arrow. An
// elevation of 55 shows the red box if the record was refused, for instance for a distance error.
void QvcPointPage::choosePicture(float elevation)
{
    // The arrows point back into the elevation window; the red box tells that the target is not
    // where the point wants it, or that the tracker does not measure it (the beam lost).
    if (pointLost)
        picture = kPointLost;
    else if (distanceOk && elevationOk)
        picture = kBoxGreen;
    else if (pending)
        picture = kDataCollect;
    else if (elevation > point.elevationHigh)
        picture = kArrowDown;
    else if (elevation < point.elevationLow)
        picture = kArrowUp;
    else
        picture = kBoxRed;
    currentPicture = QImage(QString::fromLatin1(picture));
    pictureItem->setImage(currentPicture);
    scene->update(QRectF());
}

// A distance error counts as a lost beam too, in line with window(), which accepts no target then.
bool QvcPointPage::beamLost(const REALTIME_INFO &info)
{
    return LivePoll::captureBeamLost(info) || info.distanceError;
}

void QvcPointPage::showBeamState(const REALTIME_INFO &info)
{
    // With the beam lost the tracker cannot take the point wherever the target is moved, and
    // it does not home while the QVC task runs: the user has to bring it back or give up.
    // Lost while the tracker measures a picked point, the point is spoilt and the tracker has
    // no way to take it again within this check: it is not counted, and only Abort is left.
    if (pending && !pointLost && beamLost(info)) {
        // Stays set until the page is next started, so this block runs once for each spoilt point
        // and a returning beam does not revive it.
        pointLost = true;
        unsetCursor();
        if (QWizard *w = wizard())
            w->setCursor(Qt::ArrowCursor);
        // Nothing the operator does can take the point now.
        OperatorStep::ask(OperatorStep::allTaken());
    }
    if (pointLost) {
        ui->beamLost->setText(tr("The tracker lost the beam while it measured this point: the check cannot use "
                                 "it, and the tracker cannot take it again in this check. Press Abort to end the "
                                 "check, then start the QVC again."));
        ui->beamLost->setVisible(true);
        return;
    }
    // Without a spoilt point the warning follows the live record and disappears when the beam is
    // back.
    ui->beamLost->setText(tr("The tracker lost the beam. Bring the target back into the beam until the tracker "
                             "tracks it again, then take this point with Pick; or press Abort to end the check."));
    ui->beamLost->setVisible(beamLost(info));
}

// With one point counted at the pick, a "done" that comes with a count of 1 is ignored and one
// with 2 completes the page. The start values make an answer that fills in nothing read as not
// done.
void QvcPointPage::pollForDone()
{
    int taken = 0;
    bool ready = false;
    bool done = false;
    CDevController(host->device()).getQVCStatus(taken, ready, done);
    // "done" may still speak of the previous point until the tracker takes up this pick.
    if (done && taken > pointsAtPick)
        completePoint();
}

void QvcPointPage::completePoint()
{
    if (pointLost)
        return;
    // Poll and cursors are settled first, because completing the field lets the wizard move on.
    poll.stop();
    unsetCursor();
    if (QWizard *w = wizard())
        w->setCursor(Qt::ArrowCursor);
    field.complete();
}
