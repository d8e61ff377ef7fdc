/*
 * Takes the plan of a hall from its row and picture to booths and labels on the screen. loadHall()
 * or showHall() leads through loadPictures() to buildSheet(), whose mapTSAdded() expects zoomFit()
 * and then loadBooths() in reply; once the booths are drawn the plan fades in, and settleToFit()
 * lets it grow to its fitted pose. Requests are tied to m_loading, which showLoading() renews and
 * releaseMap() drops, so late answers do not reach a plan that has been taken down.
 */
#include "card/floorplan/BoothMapView.h"

#include "card/base/Services.h"
#include "globals/AppConfig.h"
#include "globals/AppState.h"
#include "models/DBModel.h"
#include "pictures/MyAssetManager.h"
#include "pictures/PictureStore.h"
#include "platform/Platform.h"

#include <cmath>

namespace {

/// The plan fades in this much smaller than it settles.
constexpr qreal IntroShrink = 1.5;
/// So many booths in view slow a pan down.
constexpr qsizetype Crowd = 1000;

void setUpIntroStep(QVariantAnimation& animation, QEasingCurve::Type easing)
{
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    animation.setDuration(500);
    animation.setEasingCurve(easing);
}

} // namespace

BoothMapView::BoothMapView(Services& services, Options options)
    : m_services(services)
    , m_options(options)
{
    setUpIntroStep(m_fade, QEasingCurve::InOutCubic);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, &BoothMapView::alphaChanged);
    connect(&m_fade, &QVariantAnimation::finished, this, &BoothMapView::mapFadeComplete);

    setUpIntroStep(m_settle, QEasingCurve::OutCubic);
    connect(&m_settle, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const qreal progress = value.toReal();
        // The angle comes from the present pose, so a turn made meanwhile stays. From a scale of
        // 0.4 to a fitted 0.6, half the progress gives 0.5.
        setPose({.centre = m_unsettledPose.centre * (1 - progress) + m_fittedPose.centre * progress,
                 .scale = std::lerp(m_unsettledPose.scale, m_fittedPose.scale, progress),
                 .angle = m_pose.angle});
    });
    connect(&m_settle, &QVariantAnimation::finished, this, [this] {
        // The labels were painted for the fitted pose when the booths were drawn; they need
        // another fit only if they have been adjusted to some other pose since.
        if (m_labelledPose)
            adjustBoothLabels();
    });
}

void BoothMapView::showLoading()
{
    releaseMap(HallTexture::Keep);
    // This has to follow releaseMap(), which drops the interest that the coming requests are tied
    // to.
    m_loading.renew();
    setPhase(Phase::Loading);
}

void BoothMapView::loadHall(const QString& hallID)
{
    if (hallID == Overview) {
        showHall(hallID, 1);
        return;
    }
    showLoading();
    m_hallID = hallID;
    m_services.model.getHallName(hallID).then(m_loading.current(), [this](const Rows& hall) {
        m_hallScale = hallScaleOf(hall);
        emit hallRowArrived();
        loadPictures({m_hallID}, [this] { buildSheet(); });
    });
}

void BoothMapView::showHall(const QString& hallID, qreal hallScale)
{
    showLoading();
    m_hallID = hallID;
    m_hallScale = hallScale;
    loadPictures({m_hallID}, [this] { buildSheet(); });
}

void BoothMapView::loadPictures(const QStringList& hallIDs, const std::function<void()>& loaded)
{
    MyAssetManager& assets = m_services.assets;
    QStringList lacking = hallIDs;
    lacking.removeIf([&assets](const QString& hallID) { return assets.hasTexture(hallTextureName(hallID)); });

    const PictureStore store(m_services.platform.files.storage());
    for (const QString& hallID : lacking)
        assets.enqueue(store.addressOf(hallID + ".png"), hallTextureName(hallID));
    // The continuation is bound to the asset manager, so it runs even after this view has let go;
    // errand tells whether anyone still waits for the pictures.
    assets.loadQueue().then(&assets, [&assets, lacking, loaded, errand = QPointer(m_loading.current())] {
        if (errand) {
            loaded();
            return;
        }
        // Nobody is left to drop them.
        for (const QString& hallID : lacking)
            assets.removeTexture(hallTextureName(hallID));
    });
}

void BoothMapView::buildSheet()
{
    // The picture has to be in place before mapTSAdded(), because zoomFit() reads its size.
    m_picture = m_services.assets.getTexture(hallTextureName(m_hallID));
    emit pictureChanged();
    if (hasSheet())
        emit mapTSAdded();
    else
        setPhase(Phase::Failed);
}

void BoothMapView::zoomFit(qreal bottomReserve, const std::optional<BoothCallout>& callout)
{
    const qreal contentHeight =
        screen().height() - m_headerHeight - m_services.platform.device.statusBarHeight();
    // Measured from below the header, whose height sheetToScreen() adds. With 600 pixels of
    // content, 40 reserved at the top and 60 at the bottom, the area starts at 40 and is 500 high.
    m_fitArea = QRectF(0, m_topReserve, screen().width(), contentHeight - m_topReserve - bottomReserve);
    m_fitCallout = callout;
    fit();
}

void BoothMapView::fit()
{
    // When zoomFit() comes before the booths, no headroom is kept yet; drawBooths() calls again
    // once the booth can be found.
    const bool hasCallout = m_fitCallout && booth(m_fitCallout->booth);
    m_fittedPose =
        fittedPose(m_picture.size(), m_fitArea, hasCallout ? PlanMarks::headroom(m_fitCallout->labels()) : 0);
    m_fittedPose.angle = m_pose.angle;
    setPose({m_fittedPose.centre, m_fittedPose.scale / IntroShrink, m_pose.angle});
}

void BoothMapView::loadBooths()
{
    if (m_hallID == Overview) {
        boothDrawComplete();
        return;
    }
    m_services.model.getBoothByHallQuery(m_hallID).then(m_loading.current(), [this](const Rows& rows) {
        drawBooths(rows);
        boothDrawComplete();
    });
}

void BoothMapView::drawBooths(const Rows& rows)
{
    for (const Row& row : rows) {
        std::optional<Booth> booth = boothOf(row, m_hallScale / AppConfig::UnitScaleFactor);
        if (!booth)
            continue;
        booth->inPlanner &= m_options.coloursPlannerBooths;
        const auto shapeOf = booth->isRectangle ? rectangleShape : filledShape;
        m_boothShapes.shapes.append(shapeOf(booth->outline, booth->color()));
        m_booths.append(*std::move(booth));
    }
    m_labelFits.resize(m_booths.size());
    emit boothShapesChanged();
    if (m_fitCallout)
        fit();
    paintLabelsFor(m_fittedPose);

    // A snapshot would cut off a booth that juts out of the picture.
    m_takesSnapshots = m_booths.size() >= Crowd && std::ranges::all_of(m_booths, [this](const Booth& booth) {
                           return QRectF(m_picture.rect()).contains(booth.outline.boundingRect());
                       });
    // The pose is the same, but snapshotScale() depends on m_takesSnapshots and is announced
    // through this signal.
    emit poseChanged();
}

void BoothMapView::boothDrawComplete()
{
    // Started before the phase changes: alpha() reads the fade once the phase is Shown, and would
    // otherwise give the end value of an earlier fade for a moment.
    m_fade.start();
    setPhase(Phase::Shown);
}

void BoothMapView::settleToFit()
{
    m_unsettledPose = m_pose;
    m_settle.start();
}

void BoothMapView::clearBooths()
{
    m_booths.clear();
    m_tappedBooth = -1;
    m_boothShapes = {};
    m_labelFits.clear();
    m_lettering = {};
    m_labelledPose.reset();
    emit boothShapesChanged();
    emit letteringChanged();
}

void BoothMapView::releaseMap(HallTexture texture)
{
    // Pending answers and running animations are cut off first, so that none of them fills or
    // moves the plan after it has been emptied.
    m_loading.drop();
    m_fade.stop();
    m_settle.stop();
    if (texture == HallTexture::Drop)
        m_services.assets.removeTexture(hallTextureName(m_hallID));

    clearBooths();
    m_marks.clear();
    m_takesSnapshots = false;
    m_picture = {};
    emit pictureChanged();
    setPose({});
    setPhase(Phase::Released);
}

double BoothMapView::snapshotScale() const
{
    return m_takesSnapshots ? snapshotScaleFor(m_picture.size(), m_pose.scale) : 0;
}

const Booth* BoothMapView::booth(const QString& key) const
{
    const qsizetype index = indexOf(key);
    return index < 0 ? nullptr : &m_booths[index];
}

void BoothMapView::tintBooth(const QString& key, QRgb tint)
{
    tintBoothAt(indexOf(key), tint);
}

void BoothMapView::tintBoothAt(qsizetype index, std::optional<QRgb> tint)
{
    if (index < 0)
        return;
    // Writing to the list detaches it from copies that share it, which makes them unequal to it
    // under Drawing's comparison.
    m_boothShapes.shapes[index].color = m_booths[index].color(tint);
    emit boothShapesChanged();
}

void BoothMapView::showBoothCallout(const BoothCallout& callout)
{
    const Booth* target = booth(callout.booth);
    if (!target)
        return;
    const QPointF point = callout.anchor == BoothCallout::Anchor::Top ? target->top() : target->centre();
    m_marks.showCallout(callout, point, m_picture.width());
    tintBooth(callout.booth, callout.color);
}

void BoothMapView::turnBy(int degrees)
{
    // 270 plus 90 gives 0, while 0 minus 90 stays at -90. The fitted pose turns too, so that
    // labels painted for it match.
    m_fittedPose.angle = (m_pose.angle + degrees) % 360;
    setPose({m_pose.centre, m_pose.scale, m_fittedPose.angle});
    if (m_labelledPose)
        adjustBoothLabels();
    else
        paintLabelsFor(m_fittedPose);
}

void BoothMapView::pan(QPointF movement)
{
    setPose({m_pose.centre + movement, m_pose.scale, m_pose.angle});
}

void BoothMapView::pinch(QPointF a, QPointF b, QPointF newA, QPointF newB)
{
    setPose(pinchedPose(m_pose, {a, b}, {newA, newB}, m_fittedPose.scale));
}

void BoothMapView::tap(QPointF point)
{
    if (!m_options.boothsTakeTaps)
        return;
    // The point is taken as relative to the area below the header, without the offset of
    // sheetToScreen(), and mapped back onto the sheet.
    const qsizetype index = boothAt(m_booths, m_pose.transform(m_picture.size()).inverted().map(point));
    if (index < 0)
        return;
    // The old booth gets its look back first, so a second tap on the same booth leaves it
    // highlighted.
    tintBoothAt(std::exchange(m_tappedBooth, index), {});
    tintBoothAt(index, BoothColor::Highlight);
    emit boothTapped(m_booths[index].key);
}

void BoothMapView::adjustBoothLabels()
{
    // The exchange records the present pose as the labelled one and yields the last; an unchanged
    // pose ends here. A plan without booths records nothing.
    if (m_booths.isEmpty() || std::exchange(m_labelledPose, m_pose) == m_pose)
        return;

    const QTransform toScreen = sheetToScreen();
    for (qsizetype index = 0; index < m_booths.size(); ++index) {
        LabelFit& fit = m_labelFits[index];
        if (inViewableArea(m_booths[index], toScreen, screen()))
            fit = refitted(fit, m_booths[index], m_pose.scale);
        else
            fit.isShown = false;
    }
    paintLabelsFor(m_pose);
}

void BoothMapView::paintLabelsFor(const Pose& pose)
{
    m_lettering = paintLabels(m_booths, m_labelFits, sheetToScreen(pose), screen());
    emit letteringChanged();
}

void BoothMapView::setPhase(Phase phase)
{
    m_phase = phase;
    emit alphaChanged();
    emit phaseChanged();
}

void BoothMapView::setPose(const Pose& pose)
{
    m_pose = pose;
    emit poseChanged();
}

qsizetype BoothMapView::indexOf(const QString& key) const
{
    // Of booths with the same key the first is found; an empty key finds none, even if a booth has
    // one.
    const auto found = std::ranges::find(m_booths, key, &Booth::key);
    return key.isEmpty() || found == m_booths.end() ? -1 : found - m_booths.begin();
}

QTransform BoothMapView::sheetToScreen(const Pose& pose) const
{
    return pose.transform(m_picture.size()) * QTransform::fromTranslate(0, std::round(m_headerHeight));
}

QRect BoothMapView::screen() const
{
    return {0, 0, m_services.state.stageWidth, m_services.state.stageHeight};
}

QString hallTextureName(const QString& hallID)
{
    return "halls/" + hallID;
}

qreal hallScaleOf(const Rows& hall)
{
    // A hall at 250 percent gives 2.5. Zero, negative and non-finite values fall back to 1, so
    // they cannot flatten or mirror the booths.
    const qreal percent = hall.value(0).number("HallScale");
    return percent > 0 && std::isfinite(percent) ? percent / 100 : 1;
}
