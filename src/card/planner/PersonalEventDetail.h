/*
 * Declares a card whose phase and texts share one change signal, so that QML reads them again
 * together after each step.
 */
#pragma once

#include "card/base/BaseMainCard.h"
#include "globals/Request.h"
#include "models/Row.h"

/// The sub card that shows a personal event, from which the visitor edits or deletes it.
class PersonalEventDetail : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the planner")
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY changed)
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)

public:
    /// The event shows from Shown on.
    enum class Phase { Reading, Missing, Shown, Deleting, Deleted };
    // The order of the phases matters: the code compares them with Shown to tell whether a
    // deletion has begun.
    Q_ENUM(Phase)

    PersonalEventDetail(const QString& title, QString eventID, Services& services);

    QString subject() const { return m_event.text("Subject"); }
    QString date() const;
    QString description() const { return m_event.text("Description"); }

    Q_INVOKABLE void edit();
    Q_INVOKABLE void askToDelete();

    void initComplete() override;
    // Gives up the reaction to the outcome, so no dialog follows a card that has left. The
    // deletion itself goes on.
    void leave() override { m_deleting.drop(); }

signals:
    void changed();

private:
    void read();
    void remove();
    void setPhase(Phase phase);

    const QString m_eventID;
    Phase m_phase = Phase::Reading;
    Row m_event;
    Interest m_deleting;
};
