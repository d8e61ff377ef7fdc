#include "card/programme/SpeakerDetailSub.h"

#include "card/programme/DetailPictures.h"
#include "models/DBModel.h"
#include "pictures/PictureAddress.h"
#include "theme/SafeHtml.h"

SpeakerDetailSub::SpeakerDetailSub(const QString& speakerName, QString speakerID, Services& services)
    : BaseMainCard({.title = plainText(speakerName), .bgColor = White}, services)
    , m_speakerID(std::move(speakerID))
{}

void SpeakerDetailSub::initComplete()
{
    model()
        .getSpeakerDetails(m_speakerID)
        .then(this, std::bind_front(&SpeakerDetailSub::speakerHandler, this));
}

void SpeakerDetailSub::speakerHandler(const Rows& speakers)
{
    m_isMissing = speakers.empty();
    const Row speaker = speakers.value(0);
    if (!speaker.isFilled("Photo")) {
        showSpeaker(speaker, {});
        return;
    }
    m_downloader.getPicture(speakerPhotoAddress(state(), speaker.text("Photo")), DetailPicturePatience)
        .then(this, std::bind_front(&SpeakerDetailSub::showSpeaker, this, speaker));
}

void SpeakerDetailSub::showSpeaker(const Row& speaker, const QImage& photo)
{
    m_speaker = speaker;
    m_photo = photo;
    emit loaded();
}
