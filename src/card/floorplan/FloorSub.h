#pragma once

#include "card/base/BaseMainCard.h"
#include "card/base/Routes.h"
#include "card/common/CardBanner.h"
#include "card/common/SearchMode.h"
#include "card/floorplan/BoothMapView.h"
#include "platform/Stage.h"
#include "renderer/RowListModel.h"

/// The floor plan of one hall: for browsing its booths, or for pointing at one and asking the way to it.
class FloorSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(BoothMapView* map READ map CONSTANT)
    Q_PROPERTY(bool offersDirections READ offersDirections CONSTANT)
    Q_PROPERTY(SearchMode* search READ search CONSTANT)
    Q_PROPERTY(RowListModel* origins READ origins CONSTANT)
    Q_PROPERTY(CardBanner* banner READ banner CONSTANT)
    Q_PROPERTY(bool isSideways READ isSideways NOTIFY turned)

public:
    FloorSub(FloorTarget target, Services& services);

    BoothMapView* map() { return &m_map; }
    bool offersDirections() const { return m_target.mode != FloorTarget::Mode::None; }
    SearchMode* search() { return &m_search; }
    /// The exhibitors that the search has found, one of which the visitor stands near.
    RowListModel* origins() { return &m_origins; }
    CardBanner* banner() { return &m_banner; }
    bool isSideways() const { return m_isSideways; }

    void init() override;
    void leave() override;

    Q_INVOKABLE void originSelected(int index);
    Q_INVOKABLE void bannerTouched();
    /// Turns the plan if the visitor has turned the device since the last time.
    Q_INVOKABLE void pollOrientation();

signals:
    void turned();

private:
    void mapTSAdded();
    /// Points at the booth of the target, if it has one and the plan draws it.
    BoothCallout callout() const;
    void onMapFadeComplete();
    void boothTapped(const QString& booth);
    void showOccupants(const QString& booth, const Rows& occupants);
    void searchOrigins();
    /// The map is taken down once \a child covers it, and built anew when that has gone.
    void openChild(std::unique_ptr<BaseMainCard> child, BoothMapView::HallTexture texture);
    void setSideways(bool isSideways);

    const FloorTarget m_target;
    BoothMapView m_map;
    SearchMode m_search;
    RowListModel m_origins;
    CardBanner m_banner;

    /// The answers awaited for the map now shown, and for the text now in the search box.
    Interest m_mapAnswers;
    Interest m_searchAnswer;
    Stage::Orientation m_lastDeviceOrient = Stage::Orientation::Default;
    bool m_isSideways = false;
};
