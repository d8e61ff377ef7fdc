/*
 * Declares a card that fills itself in two steps, speaker row and then photo. Both properties are
 * announced by phaseChanged, so the handlers must store their values before they set the phase.
 */
#pragma once

#include "card/common/DetailCard.h"
#include "pictures/Downloader.h"
#include "renderer/ListedRow.h"

/// The sub card that shows one speaker, once the photo has come or failed.
class SpeakerDetailSub : public DetailCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(ListedRow speaker READ speaker NOTIFY phaseChanged)
    Q_PROPERTY(QImage photo MEMBER m_photo NOTIFY phaseChanged)

public:
    SpeakerDetailSub(const QString& speakerName, QString speakerID, Services& services);

    ListedRow speaker() const { return {m_speaker}; }

    void initComplete() override;

private:
    void speakerHandler(const Rows& speakers);
    void photoHandler(const QImage& photo);

    QString m_speakerID;
    Row m_speaker;
    // Stays null for a speaker without a photo.
    QImage m_photo;
    Downloader m_downloader;
};
