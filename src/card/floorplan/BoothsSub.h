/*
 * Declares a card that owns its rows as a list model, lends that model to QML by pointer and takes
 * back the index of the selected row.
 */
#pragma once

#include "card/base/BaseMainCard.h"
#include "renderer/RowListModel.h"

/// Lists the exhibitors that share one booth.
class BoothsSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the floor-plan card")
    Q_PROPERTY(RowListModel* occupants READ occupants CONSTANT)

public:
    BoothsSub(const QString& title, Rows occupants, Services& services);

    RowListModel* occupants() { return &m_occupants; }
    Q_INVOKABLE void occupantSelected(int index);

private:
    RowListModel m_occupants;
};
