/*
 * Reads one speaker, then the photo if there is one, and only then sets the phase that shows the
 * card.
 */
#include "card/programme/SpeakerDetailSub.h"

#include "card/programme/DetailPictures.h"
#include "models/DBModel.h"
#include "pictures/PictureAddress.h"
#include "theme/SafeHtml.h"

SpeakerDetailSub::SpeakerDetailSub(const QString& speakerName, QString speakerID, Services& services)
    : DetailCard(plainText(speakerName), services)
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
    // value(0) gives an empty row for an empty answer, so the photo check below covers both cases
    // and the phase tells them apart.
    m_speaker = speakers.value(0);
    if (!m_speaker.isFilled("Photo")) {
        setPhase(speakers.isEmpty() ? Phase::Missing : Phase::Shown);
        return;
    }
    m_downloader.getPicture(speakerPhotoAddress(state(), m_speaker.text("Photo")), DetailPicturePatience)
        .then(this, std::bind_front(&SpeakerDetailSub::photoHandler, this));
}

void SpeakerDetailSub::photoHandler(const QImage& photo)
{
    // Stored before the phase, whose signal also announces the photo; a null one still shows the
    // card.
    m_photo = photo;
    setPhase(Phase::Shown);
}
