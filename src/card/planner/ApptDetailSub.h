/*
 * Declares a card whose texts are worked out from a single stored row whenever they are read.
 */
#pragma once

#include "card/common/DetailCard.h"
#include "models/Row.h"

/// The sub card that shows one of the visitor's appointments with an exhibitor.
class ApptDetailSub : public DetailCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(QString subject READ subject NOTIFY phaseChanged)
    Q_PROPERTY(QString date READ date NOTIFY phaseChanged)

public:
    ApptDetailSub(const QString& title, QString meetingID, Services& services);

    QString subject() const { return "Appointment with " + m_appointment.text("ExhName"); }
    QString date() const;

    Q_INVOKABLE void viewExhibitor();

    void initComplete() override;

private:
    const QString m_meetingID;
    // Empty until the answer arrives. The texts made from it are announced by phaseChanged, so set
    // it before the phase changes.
    Row m_appointment;
};
