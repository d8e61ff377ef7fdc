#include "sync/StoredCalls.h"

#include "sync/CallsFile.h"

#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "platform/Platform.h"
#include "remote/RemotingQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcCalls, "guide.calls", QtWarningMsg)

constexpr QChar Separator = u'|';

/// \a now, or else the second after the newest stored call. Calls are replayed by their time and deleted by
/// their values, so neither a clock set back nor a change repeated within a second may decide it.
QString timeOfStoring(SQLite::Database& database, const QString& now)
{
    const Rows newest =
        runSql(database, "SELECT datetime(max(DateInserted), '+1 second') AS Next FROM RemotingQueue");
    return std::max(now, newest.value(0).text("Next"));
}

/// The calls stored before \a stored that change the same entry as \a change, and so are to reach the server
/// ahead of it.
QList<StoredCall> storedAhead(SQLite::Database& database, const PlannerChange& change,
                              const StoredCall& stored)
{
    QList<StoredCall> ahead;
    const Rows older = runSql(database, "SELECT * FROM RemotingQueue WHERE DateInserted < @DateInserted",
                              {{"@DateInserted", stored.dateInserted}});
    for (const Row& call : older) {
        const auto waiting = PlannerChange::fromStored(call);
        if (waiting && waiting->sharesEntryWith(change))
            ahead.append(StoredCall::of(call));
    }
    return ahead;
}

/// What the device's planner holds, as the changes that would make it: every saved exhibitor with its note
/// and visited mark, and every saved session.
QList<PlannerChange> changesMaking(const Rows& entries, const QString& regID)
{
    using Kind = PlannerChange::Kind;
    QList<PlannerChange> changes;
    for (const Row& entry : entries) {
        const QString itemID = entry.text("ItemID");
        if (entry.flag("IsSession")) {
            changes.append({Kind::AddSession, regID, itemID, {}});
            continue;
        }
        changes.append({Kind::AddExhibitor, regID, itemID, {}});
        if (entry.isFilled("Notes"))
            changes.append({Kind::Note, regID, itemID, entry.text("Notes")});
        if (entry.flag("HasVisited"))
            changes.append({Kind::Visit, regID, itemID, "true"});
    }
    return changes;
}

} // namespace

StoredCalls::StoredCalls(DBModel& model, const RemotingQueue& remote, Platform& platform,
                         const AppState& state)
    : m_model(model)
    , m_remote(remote)
    , m_platform(platform)
    , m_state(state)
    , m_path(pathBeside(model.filePath()))
{
    open();
}

QString StoredCalls::pathBeside(const QString& showPath)
{
    const QFileInfo show(showPath);
    return show.dir().filePath(show.completeBaseName() + "_calls.db");
}

/// A first start makes no file, nor starts the connection's thread: most visitors browse a while before they
/// change their planner.
void StoredCalls::open()
{
    if (!QFileInfo::exists(m_path)) {
        moveOldCalls();
        return;
    }
    m_connection.runOnThread([path = m_path] { return CallsFile::healthOf(path); })
        .then(this, [this](CallsFile::Health health) {
            switch (health) {
            case CallsFile::Health::Missing:
                moveOldCalls();
                break;
            case CallsFile::Health::Sound:
                openFile(true);
                break;
            case CallsFile::Health::Damaged:
                recover();
                break;
            }
        });
}

/// The calls are lost, but the device's planner holds every change that they were for, and more, since a
/// download brings what the server has. So the device's planner is what the server is to take.
void StoredCalls::recover()
{
    const QString regID = m_state.myRegID;
    m_model.getPlannerEntries(regID).then(this, [this, regID](const Rows& entries) {
        QList<StoredCall> calls;
        const QString now = Utility::getNowDateStr();
        for (const PlannerChange& change : changesMaking(entries, regID))
            calls.append({change.functionCall(), change.functionParameters(m_remote), now});
        m_connection
            .runOnThread([path = m_path, calls, insert = m_model.commandText("RemotingQueueAdd")] {
                return CallsFile::replaceDamaged(path, calls, insert);
            })
            .then(this, [this, count = calls.size()](const std::optional<QString>& aside) {
                if (aside) {
                    qCWarning(lcCalls).noquote()
                        << "The damaged stored calls were set aside as" << *aside << "and the" << count
                        << "changes of the device's planner stored"
                        << "for the server in their place";
                    openFile(true);
                } else {
                    emit failed("The stored calls on this device could not be mended.");
                }
            });
    });
}

/// A file that cannot be made at a later store fails only that store: its change is written and sent all the
/// same.
void StoredCalls::openFile(bool isAtStart)
{
    m_hasFile = true;
    m_connection.openOrCreate(m_path, CallsFile::Schema)
        .then(this, [this, isAtStart](const QString& problem) {
            if (!problem.isEmpty()) {
                m_hasFile = false;
                qCWarning(lcCalls).noquote() << problem;
                if (isAtStart)
                    emit failed(problem);
                return;
            }
            if (m_platform.device.isIOS())
                m_platform.files.excludeFromBackup(m_path);
            moveOldCalls();
        });
}

void StoredCalls::moveOldCalls()
{
    // Ahead of the writes that wait for their stored calls, which wait for this.
    m_model.sqlConn
        .runAhead([](SQLite::Database& database) {
            return !runSql(database, "SELECT 1 FROM RemotingQueue LIMIT 1").isEmpty();
        })
        .then(this, [this](const std::optional<bool>& hasOldCalls) {
            if (!hasOldCalls.value_or(false)) {
                m_opened.answer(true);
                return;
            }
            // The show database's connection may attach a file, but not make one. This comes back here.
            if (!m_hasFile) {
                openFile(true);
                return;
            }
            // Both files change in one transaction, and a call that is there already is not copied again.
            m_model.sqlConn
                .runAhead([path = m_path](SQLite::Database& database) {
                    runSql(database, "ATTACH DATABASE @Path AS calls", {{"@Path", path}});
                    const auto detach =
                        qScopeGuard([&database] { database.tryExec("DETACH DATABASE calls"); });
                    SQLite::Transaction transaction(database);
                    database.exec(R"(
                        INSERT INTO calls.RemotingQueue (FunctionCall, FunctionParameters, DateInserted)
                        SELECT FunctionCall, FunctionParameters, DateInserted FROM main.RemotingQueue AS old
                        WHERE NOT EXISTS (
                            SELECT 1 FROM calls.RemotingQueue AS kept
                            WHERE kept.FunctionCall IS old.FunctionCall
                              AND kept.FunctionParameters IS old.FunctionParameters
                              AND kept.DateInserted IS old.DateInserted)
                        ORDER BY DateInserted, rowid;
                        DELETE FROM main.RemotingQueue;)");
                    transaction.commit();
                    return true;
                })
                .then(this, [this](const std::optional<bool>& isMoved) {
                    // Calls that cannot be moved stay where they are, for a later start to move.
                    if (!isMoved)
                        qCWarning(lcCalls) << "The calls stored in the show database could not be moved";
                    m_opened.answer(true);
                });
        });
}

template <typename Job, typename Result>
Request<std::optional<Result>> StoredCalls::afterOpening(Job job, bool makesFile)
{
    const Responder<std::optional<Result>> responder;
    m_opened.request().then(this, [this, job = std::move(job), makesFile, responder]() mutable {
        if (makesFile && !m_hasFile)
            openFile(false);
        // Without a file there is nothing to ask, and the connection's thread need not start.
        if (!m_hasFile) {
            responder.answer(std::nullopt);
            return;
        }
        m_connection.run(std::move(job)).then(this, [responder](const std::optional<Result>& result) {
            responder.answer(result);
        });
    });
    return responder.request();
}

Request<std::optional<StoredCalls::Kept>> StoredCalls::store(const PlannerChange& change)
{
    return remotingQueueAdd({change.functionCall(), change.functionParameters(m_remote), {}}, change);
}

void StoredCalls::storeDeviceUpToDate(const QString& deviceID)
{
    remotingQueueAdd({RemotingEvent::MarkDeviceSyncComplete, m_remote.showDB + Separator + deviceID, {}}, {});
}

Request<std::optional<StoredCalls::Kept>>
StoredCalls::remotingQueueAdd(StoredCall call, const std::optional<PlannerChange>& change)
{
    return afterOpening(
        [call, change, command = m_model.commandText("RemotingQueueAdd"),
         now = Utility::getNowDateStr()](SQLite::Database& database) mutable {
            call.dateInserted = timeOfStoring(database, now);
            runSql(database, command, CallsFile::bindsOf(call));
            return Kept{call, change ? storedAhead(database, *change, call) : QList<StoredCall>()};
        },
        true);
}

Request<bool> StoredCalls::turnOf(const Kept& kept)
{
    m_inFlight.add(kept.call);
    Turn turn{kept.call, kept.ahead, {}};
    const Request<bool> request = turn.responder.request();
    // One that is not on its way waits for a replay, which sends the calls in their order.
    const bool isLeftToReplay = std::ranges::any_of(
        kept.ahead, [this](const StoredCall& call) { return !m_inFlight.contains(call); });
    if (isLeftToReplay) {
        turn.responder.answer(false);
    } else if (kept.ahead.isEmpty()) {
        turn.responder.answer(true);
    } else {
        m_turns.append(std::move(turn));
    }
    return request;
}

Request<bool> StoredCalls::settle(const StoredCall& call, bool isDone)
{
    const Responder<bool> settled;
    if (!isDone) {
        land(call, false);
        settled.answer(false);
        return settled.request();
    }
    afterOpening([call, command = m_model.commandText("RemotingQueueDelete")](SQLite::Database& database) {
        runSql(database, command, CallsFile::bindsOf(call));
        return true;
    }).then(this, [this, call, settled](const std::optional<bool>& isDeleted) {
        // One that could not be deleted is still there for the replay.
        land(call, isDeleted.has_value());
        settled.answer(isDeleted.has_value());
    });
    return settled.request();
}

void StoredCalls::land(const StoredCall& call, bool isGone)
{
    m_inFlight.remove(call);
    QList<Turn> decided;
    for (auto turn = m_turns.begin(); turn != m_turns.end();) {
        if (!turn->ahead.contains(call)) {
            ++turn;
            continue;
        }
        if (isGone) {
            turn->ahead.removeOne(call);
            if (!turn->ahead.isEmpty()) {
                ++turn;
                continue;
            }
        }
        decided.append(std::move(*turn));
        turn = m_turns.erase(turn);
    }
    // One that is not given its turn stays stored behind the call that waits, and is released by its sender,
    // which lets go of those behind it in turn.
    for (const Turn& turn : std::as_const(decided))
        turn.responder.answer(turn.ahead.isEmpty());
}

Request<Rows> StoredCalls::getRemotingQueue()
{
    const Responder<Rows> responder;
    afterOpening([](SQLite::Database& database) {
        return runSql(database, "SELECT * FROM RemotingQueue ORDER BY DateInserted DESC, rowid DESC");
    }).then(this, [responder](const std::optional<Rows>& rows) { responder.answer(rows.value_or(Rows())); });
    return responder.request();
}

std::optional<Request<RemotingEvent>> StoredCalls::resend(const StoredCall& call, RemotingQueue& remote) const
{
    if (const auto change = PlannerChange::fromStored(call))
        return change->sendTo(remote);
    if (call.functionCall == RemotingEvent::MarkDeviceSyncComplete)
        return remote.MarkDeviceSyncComplete(call.functionParameters.section(Separator, 1));
    return std::nullopt;
}

Request<bool> StoredCalls::rewrite(const QString& regID)
{
    const Responder<bool> written;
    // Kept from now on, among the places of the changes stored meanwhile, so that none of those is written
    // before an older change of its entry.
    const SqlConnection::Place place = m_model.sqlConn.keepPlace();
    getRemotingQueue().then(this, [this, regID, written, place](const Rows& newestFirst) {
        std::optional<Request<Rows>> last;
        place.fill([&] {
            for (auto call = newestFirst.rbegin(); call != newestFirst.rend(); ++call) {
                const auto change = PlannerChange::fromStored(*call);
                if (change && change->regID == regID)
                    last = change->applyTo(m_model);
            }
        });
        if (last)
            last->then(this, [written] { written.answer(true); });
        else
            written.answer(true);
    });
    return written.request();
}
