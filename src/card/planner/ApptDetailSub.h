#pragma once

#include "card/base/BaseMainCard.h"
#include "models/Row.h"

/// The sub card that shows one of the visitor's appointments with an exhibitor.
class ApptDetailSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY changed)
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)

public:
    enum class Phase { Reading, Missing, Shown };
    Q_ENUM(Phase)

    ApptDetailSub(const QString& title, QString meetingID, Services& services);

    QString subject() const { return "Appointment with " + m_appointment.text("ExhName"); }
    QString date() const;

    Q_INVOKABLE void viewExhibitor();

    void initComplete() override;

signals:
    void changed();

private:
    const QString m_meetingID;
    Phase m_phase = Phase::Reading;
    Row m_appointment;
};
