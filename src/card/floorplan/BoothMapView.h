#pragma once

#include "card/floorplan/Lettering.h"
#include "card/floorplan/PlanMarks.h"
#include "card/floorplan/Pose.h"
#include "globals/Request.h"

#include <QVariantAnimation>

struct Services;

/// The plan of one hall: its picture, its booths with their labels, and how it lies on the screen.
///
/// Its card calls loadHall(), answers mapTSAdded() with zoomFit() and loadBooths(), and mapFadeComplete()
/// with its marks and settleToFit(). BoothMap.qml shows it.
class BoothMapView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool hasSheet READ hasSheet NOTIFY pictureChanged)
    Q_PROPERTY(QImage picture MEMBER m_picture NOTIFY pictureChanged)
    Q_PROPERTY(Drawing boothShapes READ boothShapes NOTIFY boothShapesChanged)
    Q_PROPERTY(Lettering lettering READ lettering NOTIFY letteringChanged)
    Q_PROPERTY(PlanMarks* marks READ marks CONSTANT)
    Q_PROPERTY(Pose pose READ pose NOTIFY poseChanged)
    /// Above 0 while the picture and its booths are better drawn once, at this scale, than in every frame.
    Q_PROPERTY(double snapshotScale READ snapshotScale NOTIFY poseChanged)
    Q_PROPERTY(double alpha READ alpha NOTIFY alphaChanged)
    /// Set by the view: the height of the card's header, and of what lies over the top of the plan.
    Q_PROPERTY(double headerHeight MEMBER m_headerHeight)
    Q_PROPERTY(double topReserve MEMBER m_topReserve)

public:
    enum class Phase { Released, Loading, Shown, Failed };
    Q_ENUM(Phase)
    enum class HallTexture { Keep, Drop };

    struct Options
    {
        bool coloursPlannerBooths = false;
        /// A tap highlights its booth, in place of the one tapped before, and raises boothTapped().
        bool boothsTakeTaps = false;
    };

    /// The facility overview, which has neither a hall row nor booths.
    static inline const QString Overview = "OO";

    BoothMapView(Services& services, Options options);

    /// Takes down what is shown and puts up the loading indicator.
    void showLoading();
    void loadHall(const QString& hallID);
    /// As loadHall(), for a hall whose scale is known.
    void showHall(const QString& hallID, qreal hallScale);
    /// Has the asset manager load those hall pictures that it lacks; then runs \a loaded, unless released.
    void loadPictures(const QStringList& hallIDs, const std::function<void()>& loaded);
    /// \a bottomReserve is in pixels. Room above the picture is kept for the \a callout that is to come, once
    /// its booth turns out to be drawn.
    void zoomFit(qreal bottomReserve = 0, const std::optional<BoothCallout>& callout = {});
    void loadBooths();
    void settleToFit();
    void clearBooths();
    void releaseMap(HallTexture texture);

    /// Null if no such booth is drawn.
    const Booth* booth(const QString& key) const;
    void tintBooth(const QString& key, QRgb tint);
    void showBoothCallout(const BoothCallout& callout);
    void turnBy(int degrees);

    Q_INVOKABLE void pan(QPointF movement);
    Q_INVOKABLE void pinch(QPointF a, QPointF b, QPointF newA, QPointF newB);
    Q_INVOKABLE void tap(QPointF point);
    Q_INVOKABLE void adjustBoothLabels();

    Phase phase() const { return m_phase; }
    bool hasSheet() const { return !m_picture.isNull(); }
    const Drawing& boothShapes() const { return m_boothShapes; }
    const Lettering& lettering() const { return m_lettering; }
    PlanMarks* marks() { return &m_marks; }
    const Pose& pose() const { return m_pose; }
    double snapshotScale() const;
    double alpha() const { return m_phase == Phase::Shown ? m_fade.currentValue().toDouble() : 0; }
    QTransform sheetToScreen() const { return sheetToScreen(m_pose); }

signals:
    void hallRowArrived();
    void mapTSAdded();
    void mapFadeComplete();
    void boothTapped(const QString& key);

    void phaseChanged();
    void pictureChanged();
    void boothShapesChanged();
    void letteringChanged();
    void poseChanged();
    void alphaChanged();

private:
    void buildSheet();
    /// Puts the plan at the start of its intro, in the area that zoomFit() was given.
    void fit();
    void drawBooths(const Rows& rows);
    void boothDrawComplete();
    /// Without a tint, the booth gets back its own look. An \a index of -1 is no booth.
    void tintBoothAt(qsizetype index, std::optional<QRgb> tint);
    void paintLabelsFor(const Pose& pose);
    void setPhase(Phase phase);
    void setPose(const Pose& pose);

    qsizetype indexOf(const QString& key) const;
    QTransform sheetToScreen(const Pose& pose) const;
    QRect screen() const;

    Services& m_services;
    const Options m_options;
    double m_headerHeight = 0;
    double m_topReserve = 0;

    Phase m_phase = Phase::Released;
    Interest m_loading;
    QString m_hallID;
    qreal m_hallScale = 1;
    /// A share of its own, since another card of the same hall may drop the texture.
    QImage m_picture;

    /// Booths, their shapes and their labels' fits share their indices.
    Booths m_booths;
    Drawing m_boothShapes;
    QList<LabelFit> m_labelFits;
    qsizetype m_tappedBooth = -1;
    Lettering m_lettering;
    /// The pose for which the labels were last fitted.
    std::optional<Pose> m_labelledPose;
    bool m_takesSnapshots = false;
    PlanMarks m_marks;

    QRectF m_fitArea;
    std::optional<BoothCallout> m_fitCallout;
    Pose m_pose;
    Pose m_fittedPose;
    Pose m_unsettledPose;
    QVariantAnimation m_fade;
    QVariantAnimation m_settle;
};

/// The name of a hall's picture in the asset manager, which no skin, banner or menu picture can bear.
QString hallTextureName(const QString& hallID);
/// The factor on a hall's booth coordinates, from the answer to a request for its row.
qreal hallScaleOf(const Rows& hall);
