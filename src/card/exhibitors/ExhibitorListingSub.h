#pragma once

#include "card/base/Routes.h"
#include "card/common/CardBanner.h"
#include "card/exhibitors/ExhibitorListSub.h"

/// The card that lists the exhibitors of one given hall, pavilion or category.
class ExhibitorListingSub : public ExhibitorListSub
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(CardBanner* banner READ banner CONSTANT)

public:
    ExhibitorListingSub(QString searchID, ListingType type, Services& services,
                        const QString& title = "Results");

    /// Only a category has one.
    CardBanner* banner() { return &m_banner; }

    void initComplete() override;
    Q_INVOKABLE void bannerTouched();

private:
    Request<Rows> getExhibitors() const;

    QString m_searchID;
    ListingType m_type;
    CardBanner m_banner;
};
