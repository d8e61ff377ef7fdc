#pragma once

#include "globals/EventDispatcher.h"
#include "globals/Request.h"
#include "models/Row.h"
#include "sync/CallsInFlight.h"

#include <QString>

#include <optional>

class DBModel;
class RemotingQueue;
struct RemotingEvent;

/// One change to a visitor's planner, in its three forms: local write, remote call and stored call.
struct PlannerChange
{
    enum class Kind { AddExhibitor, RemoveExhibitor, Note, Visit, AddSession, RemoveSession };

    /// The change that a row of the stored calls stands for; nothing if it stands for none.
    static std::optional<PlannerChange> fromStored(const StoredCall& call);
    static std::optional<PlannerChange> fromStored(const Row& call)
    {
        return fromStored(StoredCall::of(call));
    }

    /// Answered once the last of its statements has run.
    Request<Rows> applyTo(DBModel& model) const;
    Request<RemotingEvent> sendTo(RemotingQueue& remote) const;
    bool isAcceptedBy(const RemotingEvent& reply) const;

    EventType functionCall() const;
    QString functionParameters(const RemotingQueue& remote) const;

    /// Whether both change the same planner entry, so that their order matters.
    bool sharesEntryWith(const PlannerChange& other) const;

    Kind kind;
    QString regID;
    /// The exhibitor's or the session's identifier.
    QString itemID;
    /// The note, or "true" or "false" for the visited mark.
    QString value;
};

/// What a note that the visitor wrote as \a draft over \a previous becomes when \a arrived has taken the
/// place of \a previous meanwhile. Nothing typed is lost.
QString mergedDraft(const QString& draft, const QString& previous, const QString& arrived);
