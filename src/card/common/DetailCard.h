#pragma once

#include "card/base/BaseMainCard.h"

/// The base of the white sub cards that show one record, which may no longer exist.
class DetailCard : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)

public:
    enum class Phase { Reading, Missing, Shown };
    Q_ENUM(Phase)

    Phase phase() const { return m_phase; }

    void hideContent() override {}

signals:
    void phaseChanged();

protected:
    DetailCard(const QString& title, Services& services);

    void setPhase(Phase phase);
    /// Opens the plan of a hall, under that hall's name, to point at a booth.
    void openFloorPlan(const QString& hallID, const QString& booth, const QString& exhName = {},
                       Opening opening = {});

private:
    Phase m_phase = Phase::Reading;
};
