#pragma once

#include "card/base/BaseMainCard.h"
#include "renderer/RowListModel.h"

/// The deck page that lists the halls and opens their floor plans.
class HallsMain : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(RowListModel* halls READ halls CONSTANT)

public:
    HallsMain(const DeckPage& page, Services& services, bool hasOverview = AppConfig::HasOverview);

    RowListModel* halls() { return &m_halls; }
    Q_INVOKABLE void hallSelected(int index);
    void updateData() override;

private:
    const bool m_hasOverview;
    RowListModel m_halls;
};
