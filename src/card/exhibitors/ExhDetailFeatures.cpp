/*
 * Shows one of an exhibitor's features at a time. load() reads the list and loadFeature() moves to
 * an index, downloading a picture only where there is one. Results reach QML through setPhase(),
 * the one place that emits changed, so members have to be set before it is called.
 */
#include "card/exhibitors/ExhDetailFeatures.h"

#include "card/base/Services.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "pictures/PictureAddress.h"
#include "platform/Platform.h"

namespace {

constexpr int VideoType = 6;
/// Shorter than for other pictures, since the contact block waits for the first one.
constexpr std::chrono::seconds PicturePatience{10};

QString pictureName(const Row& feature)
{
    const int type = feature.value("FeatureType").toInt();
    const QString name = feature.text("MediaFile");
    // With V7Show set, type 3 asks for the double density name, while type 5 keeps the stored one.
    return AppConfig::V7Show && type >= 2 && type <= 4 ? doubleDensityName(name) : name;
}

} // namespace

ExhDetailFeatures::ExhDetailFeatures(QString exhID, Services& services)
    : m_exhID(std::move(exhID))
    , m_services(services)
{}

void ExhDetailFeatures::load()
{
    m_isPending = true;
    setPhase(Phase::Loading);
    m_services.model.getShowFeatures(m_exhID).then(this, [this](const Rows& features) {
        m_featureList = features;
        if (features.isEmpty())
            setPhase(Phase::Empty);
        else
            loadFeature(0);
    });
}

QString ExhDetailFeatures::status() const
{
    switch (m_phase) {
    case Phase::Loading:
        return "Loading Features...";
    case Phase::Empty:
        return "No Show Features to Display";
    case Phase::Failed:
        return "Connection Error";
    default:
        return {};
    }
}

// A video record without a file is no video here, yet text() goes by the type alone and stays
// empty for it.
bool ExhDetailFeatures::isVideo() const
{
    return current().number("FeatureType") == VideoType && current().isFilled("MediaFile");
}

QString ExhDetailFeatures::text() const
{
    return current().number("FeatureType") == VideoType
               ? QString()
               : Utility::convertEntities(current().text("FeatureText"));
}

void ExhDetailFeatures::thumbButtonHandler(int index)
{
    if (index != m_currFeatureIndex)
        loadFeature(index);
}

void ExhDetailFeatures::videoThumbHandler()
{
    if (VideoPlayer& player = m_services.platform.video; player.isSupported())
        player.play(featureVideoAddress(m_services.state, m_exhID, current().text("MediaFile")));
}

void ExhDetailFeatures::loadFeature(int index)
{
    // Needed before the early return too: a picture still on its way for the previous feature must
    // not replace this one.
    m_loading.drop();
    m_currFeatureIndex = index;
    m_picture = {};
    if (isVideo() || !current().isFilled("MediaFile")) {
        setPhase(Phase::Shown);
        return;
    }

    setPhase(Phase::Loading);
    const QUrl address = featurePictureAddress(m_services.state, m_exhID, pictureName(current()));
    m_downloader.getPicture(address, PicturePatience).then(m_loading.renew(), [this](const QImage& picture) {
        m_picture = picture;
        setPhase(picture.isNull() ? Phase::Failed : Phase::Shown);
    });
}

void ExhDetailFeatures::setPhase(Phase phase)
{
    m_phase = phase;
    // Can only stay or fall: load() raises it, the Loading phases up to the first feature keep it,
    // and the first other phase ends it. Loading a later feature leaves it false.
    m_isPending = m_isPending && phase == Phase::Loading;
    emit changed();
}
