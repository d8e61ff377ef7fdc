/*
 * Asks the server for the modification dates of the hall pictures, compares them with the dates in
 * the database and downloads the outdated ones one after another. outdatedHalls() fills the queue,
 * and fetchNext() then calls itself again after each stored picture and date update until the
 * queue is empty. The first picture that cannot be stored ends the run.
 */
#include "pictures/HallBGLoader.h"

#include "globals/Utility.h"
#include "models/DBModel.h"
#include "pictures/MyAssetManager.h"
#include "pictures/PictureAddress.h"
#include "pictures/PictureStore.h"
#include "remote/RemotingQueue.h"

HallBGLoader::HallBGLoader(DBModel& model, RemotingQueue& remote, const AppState& state, PictureStore& store)
    : m_model(model)
    , m_remote(remote)
    , m_state(state)
    , m_store(store)
{}

void HallBGLoader::start()
{
    m_remote.GetShowHallBGImageModDates().then(this, [this](const RemotingEvent& answer) {
        if (answer.isError()) {
            emit loadFailed();
            return;
        }
        m_model.getHallBG().then(this, [this, modDates = answer.resultObj.toList()](const Rows& hallDates) {
            m_imageQueue = outdatedHalls(modDates, hallDates);
            fetchNext();
        });
    });
}

void HallBGLoader::fetchNext()
{
    if (m_imageQueue.isEmpty()) {
        emit loadComplete();
        return;
    }

    const QString hallID = m_imageQueue.takeFirst();
    const QString imageName = hallID + ".png";
    const QUrl source = pictureAddress(m_state, PictureFolder::Halls, imageName);
    // Under Keep the store would answer with the outdated file it already has and download
    // nothing.
    m_store.fetch(source, imageName, PictureStore::IfStored::Replace)
        .then(this, [this, hallID](bool isStored) {
            // The date is recorded only once the file is stored, so a failed picture still counts
            // as outdated at the next comparison.
            if (isStored)
                m_model.updateHallModDates(hallID).then(this, [this] { fetchNext(); });
            else
                emit loadFailed();
        });
}

QStringList outdatedHalls(const QVariantList& modDates, const Rows& hallDates)
{
    QStringList hallIDs;
    for (const QVariant& entry : modDates) {
        const QVariantMap record = entry.toMap();
        const QString hallID = textureName(record.value("Name").toString());
        const QDateTime modified = record.value("DateLastModified").toDateTime();
        for (const Row& hall : hallDates) {
            if (hall.text("HallID") != hallID)
                continue;
            const QDateTime recorded = Utility::parseDate(hall.text("HallBackgroundDate"));
            // Equal dates mean the picture is current, and an invalid date on either side leaves
            // it alone.
            if (recorded.isValid() && modified.isValid() && recorded < modified)
                hallIDs.append(hallID);
        }
    }
    return hallIDs;
}
