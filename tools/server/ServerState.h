#pragma once

#include "models/Row.h"
#include "server/ChangeRow.h"

#include <QDir>

#include <functional>
#include <memory>

namespace SQLite {
class Database;
}

/// The demo server's database: planners, what devices have sent, and the journal of changes for them.
/// Every method throws std::runtime_error if the database fails.
class ServerState
{
public:
    /// Opens the state in \a folder, or starts one there with the demo account's planner.
    explicit ServerState(const QDir& folder);
    ~ServerState();

    /// Runs one statement, in which ?1, ?2... stand for the \a values.
    Rows query(const QString& sql, const QVariantList& values = {});
    /// Keeps all that \a work does or, if it throws, nothing.
    void transact(const std::function<void()>& work);

    /// Adds changes for every device.
    void publish(const QList<ChangeRow>& changes);
    /// The change rows for a device at \a dataDate. The last one moves that date; until the device names the
    /// new one, it is given them all again.
    Rows changesFor(const QString& regID, const QString& dataDate);

private:
    QString dataDateFor(const QString& regID, const QString& previous);

    std::unique_ptr<SQLite::Database> m_database;
};
