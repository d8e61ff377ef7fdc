/*
 * Each action is first stored in the database, then the whole stored log is sent, and the rows
 * sent are deleted once the server answers "success". One flag spans reading, sending and the
 * reply, so uploads do not overlap.
 */
#include "sync/LogProcess.h"

#include "globals/AppState.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"

LogProcess::LogProcess(DBModel& model, RemotingQueue& remote, const AppState& state)
    : m_model(model)
    , m_remote(remote)
    , m_state(state)
{}

void LogProcess::insertLogItem(const QString& userAction, const QString& actionValue, const QString& altValue,
                               const QString& actionDate)
{
    m_model.insertActivityLog(userAction, actionValue, altValue, actionDate).then(this, [this] { upload(); });
}

void LogProcess::upload()
{
    // The mark covers the read too: rows read before the previous upload's delete would be sent twice.
    if (std::exchange(m_isUploading, true))
        return;

    m_model.getActivityLog().then(this, [this](const Rows& rows) {
        if (rows.isEmpty()) {
            m_isUploading = false;
            return;
        }
        m_remote.sendLogItems(m_state.myDeviceID, rows).then(this, [this, rows](const RemotingEvent& reply) {
            // Only the rows sent are passed on, so actions recorded meanwhile stay. After any
            // other reply all stay for a later upload.
            if (reply.text() == "success")
                m_model.deleteActivityLog(rows);
            m_isUploading = false;
        });
    });
}
