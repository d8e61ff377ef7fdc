/*
 * Fetches sponsor logos one at a time, each answer starting the next request, and fills the list
 * once at the end.
 */
#include "card/programme/SponsorList.h"

#include "card/programme/DetailPictures.h"
#include "pictures/PictureAddress.h"

#include <algorithm>

SponsorList::SponsorList(const AppState& state)
    : m_state(state)
{}

void SponsorList::load(Rows sponsors)
{
    m_sponsors = std::move(sponsors);
    m_logosFirst = m_sponsors;
    // Stable, so sponsors keep their order within both groups.
    std::ranges::stable_partition(m_logosFirst, [](const Row& row) { return row.isFilled("SponsorLogo"); });
    loadNextLogo();
}

void SponsorList::loadNextLogo()
{
    // The number of logos fetched is the index of the next sponsor. With two logos among three
    // sponsors, index 2 has no file name and ends the run.
    const QString fileName = m_logosFirst.value(m_logos.size()).text("SponsorLogo");
    if (fileName.isEmpty()) {
        finish(m_logosFirst);
        return;
    }
    m_downloader.getPicture(pictureAddress(m_state, PictureFolder::Sponsors, fileName), DetailPicturePatience)
        .then(this, std::bind_front(&SponsorList::logoHandler, this));
}

void SponsorList::logoHandler(const QImage& logo)
{
    if (logo.isNull()) {
        m_logos.clear();
        finish(m_sponsors);
    } else {
        m_logos.append(logo);
        loadNextLogo();
    }
}

void SponsorList::finish(Rows sponsors)
{
    reset(std::move(sponsors));
    emit loaded();
}
