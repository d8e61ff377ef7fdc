/*
 * Carries one planner change between its forms: the stored call, the update of the local database
 * and the request to the server. The StoredForms table ties each kind to its server operation and
 * to the layout of its stored parameters, and both reading and writing a stored call go by it. The
 * last function merges a note that has arrived into a draft being written.
 */
#include "sync/PlannerChange.h"

#include "models/DBModel.h"
#include "remote/RemotingQueue.h"

#include <algorithm>
#include <array>

namespace {

using Kind = PlannerChange::Kind;

constexpr QChar Separator = u'|';

/// A stored call reads "[show code|]show database|visitor|item[|value]". Only exhibitors have the show code.
struct StoredForm
{
    Kind kind;
    EventType operation;
    bool isOfExhibitor = false;
    bool hasValue = false;
};

constexpr std::array StoredForms{
    StoredForm{Kind::AddExhibitor, RemotingEvent::AddExhibitorToVelto, true},
    StoredForm{Kind::RemoveExhibitor, RemotingEvent::RemoveExhibitorFromVelto, true},
    StoredForm{Kind::Note, RemotingEvent::UpdateAgendaNotes, true, true},
    StoredForm{Kind::Visit, RemotingEvent::MarkVisited, true, true},
    StoredForm{Kind::AddSession, RemotingEvent::AddSessionItem},
    StoredForm{Kind::RemoveSession, RemotingEvent::RemoveSessionItem},
};

// The search result is used unchecked, so every Kind needs its row in StoredForms.
const StoredForm& formOf(Kind kind)
{
    return *std::ranges::find(StoredForms, kind, &StoredForm::kind);
}

} // namespace

std::optional<PlannerChange> PlannerChange::fromStored(const StoredCall& call)
{
    const QString& operation = call.functionCall;
    const auto form = std::ranges::find_if(StoredForms, [&](auto& it) { return it.operation == operation; });
    if (form == StoredForms.end())
        return std::nullopt;

    // Skips the show code, if there is one, and the show database. For a note stored as
    // "S1|db|R7|42|a|b" this leaves "R7|42|a|b", hence visitor R7, item 42 and value "a|b".
    const QString fields = call.functionParameters.section(Separator, form->isOfExhibitor ? 2 : 1);
    // The value is all the rest, since a note may contain the separator.
    return PlannerChange{form->kind, fields.section(Separator, 0, 0), fields.section(Separator, 1, 1),
                         fields.section(Separator, 2)};
}

Request<Rows> PlannerChange::applyTo(DBModel& model) const
{
    switch (kind) {
    case Kind::AddExhibitor:
        return model.addExhVelto(regID, itemID);
    case Kind::RemoveExhibitor:
        return model.removeExhVelto(regID, itemID);
    // The exhibitor is added before the note is written. Only the note's request is returned, so
    // the caller does not see the outcome of the add.
    case Kind::Note:
        model.addExhVelto(regID, itemID);
        return model.exhNoteUpdate(value, regID, itemID);
    case Kind::Visit:
        model.addExhVelto(regID, itemID);
        // Only the exact text "true" marks a visit; any other value, even an empty one, is passed
        // on as false.
        return model.markExhVisit(value == "true", itemID);
    case Kind::AddSession:
        return model.addSessionVelto(regID, itemID);
    case Kind::RemoveSession:
        return model.removeSessionVelto(regID, itemID);
    }
    Q_UNREACHABLE();
}

Request<RemotingEvent> PlannerChange::sendTo(RemotingQueue& remote) const
{
    switch (kind) {
    case Kind::AddExhibitor:
        return remote.AddExhVelto(regID, itemID);
    case Kind::RemoveExhibitor:
        return remote.RemoveExhVelto(regID, itemID);
    case Kind::Note:
        return remote.UpdateAgendaNotes(regID, itemID, value);
    case Kind::Visit:
        return remote.MarkVisited(regID, itemID, value == "true");
    case Kind::AddSession:
        return remote.AddSessionItem(regID, itemID);
    case Kind::RemoveSession:
        return remote.RemoveSessionItem(regID, itemID);
    }
    Q_UNREACHABLE();
}

bool PlannerChange::isAcceptedBy(const RemotingEvent& reply) const
{
    // For an add, "duplicate" means that the entry is already there, which is what the change
    // wanted. For the other kinds it is no acceptance.
    const bool isAdd = kind == Kind::AddExhibitor || kind == Kind::AddSession;
    return reply.text() == "success" || (isAdd && reply.text() == "duplicate");
}

EventType PlannerChange::functionCall() const
{
    return formOf(kind).operation;
}

QString PlannerChange::functionParameters(const RemotingQueue& remote) const
{
    // The order must match what fromStored reads, and the value must stay last because it may
    // contain the separator.
    QStringList fields{remote.showDB, regID, itemID};
    if (formOf(kind).isOfExhibitor)
        fields.prepend(remote.showID);
    if (formOf(kind).hasValue)
        fields.append(value);
    return fields.join(Separator);
}

// A note and a visit for exhibitor 42 share an entry, but exhibitor 42 and session 42 do not,
// although their item is the same.
bool PlannerChange::sharesEntryWith(const PlannerChange& other) const
{
    return regID == other.regID && itemID == other.itemID
           && formOf(kind).isOfExhibitor == formOf(other.kind).isOfExhibitor;
}

// With previous "A" and arrived "B", an untouched draft "A" becomes "B", while an edited draft
// "A1" becomes "B", a blank line and "A1".
QString mergedDraft(const QString& draft, const QString& previous, const QString& arrived)
{
    if (arrived == previous)
        return draft;
    if (draft == previous || draft.isEmpty())
        return arrived;
    // A draft that already contains the arrived text is kept, so the text is not repeated. An
    // empty arrival is contained in any draft and leaves it as it is.
    return draft.contains(arrived) ? draft : arrived + "\n\n" + draft;
}
