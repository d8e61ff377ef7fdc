/*
 * Carries the overlay's message and turns the first Cancel into one log entry and one signal.
 */
#include "card/common/LoadingSprite.h"

#include "globals/Utility.h"
#include "models/DBModel.h"

LoadingSprite::LoadingSprite(QString message)
    : m_message(std::move(message))
{}

LoadingSprite::LoadingSprite(DBModel& model, QString message)
    : m_model(&model)
    , m_message(std::move(message))
{}

void LoadingSprite::changeMsg(const QString& message)
{
    if (std::exchange(m_message, message) != message)
        emit messageChanged();
}

void LoadingSprite::cancel()
{
    // Without a model there is nothing to cancel. The exchange sets the flag on the first press,
    // so a second one returns here.
    if (!isSync() || std::exchange(m_isCancelled, true))
        return;
    m_model->insertActivityLog("Sync Cancelled", "", "", Utility::getNowDateStr());
    emit cancelSyncButton();
}
