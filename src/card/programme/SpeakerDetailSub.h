#pragma once

#include "card/base/BaseMainCard.h"
#include "pictures/Downloader.h"
#include "renderer/ListedRow.h"

/// The sub card that shows one speaker, once the photo has come or failed.
class SpeakerDetailSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(bool isMissing MEMBER m_isMissing NOTIFY loaded)
    Q_PROPERTY(ListedRow speaker READ speaker NOTIFY loaded)
    Q_PROPERTY(QImage photo MEMBER m_photo NOTIFY loaded)

public:
    SpeakerDetailSub(const QString& speakerName, QString speakerID, Services& services);

    ListedRow speaker() const { return {m_speaker}; }

    void initComplete() override;

signals:
    void loaded();

private:
    void speakerHandler(const Rows& speakers);
    void showSpeaker(const Row& speaker, const QImage& photo);

    QString m_speakerID;
    Row m_speaker;
    QImage m_photo;
    bool m_isMissing = false;
    Downloader m_downloader;
};
