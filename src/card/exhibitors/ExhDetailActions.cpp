/*
 * Keeps one exhibitor's planner entry on the screen in step with the device. take() copies a
 * detail record into the members; the buttons change the members first and pass the change to the
 * planner through announceWrite(), whose end leads to refresh() and so back to take(). start()
 * also ties refresh() to the end of each synchronisation.
 */
#include "card/exhibitors/ExhDetailActions.h"

#include "card/base/BaseMainCard.h"
#include "card/common/SignInFlow.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "sync/PlannerWrites.h"
#include "sync/SyncProcess.h"

ExhDetailActions::ExhDetailActions(QString exhID, BaseMainCard& card)
    : m_exhID(std::move(exhID))
    , m_card(card)
{}

void ExhDetailActions::start(const Row& detail)
{
    m_isStarted = true;
    take(detail);
    connect(Utility::getSyncProcess(), &SyncProcess::syncProcessFinished, this, &ExhDetailActions::refresh);
}

void ExhDetailActions::refresh()
{
    // The count is tested when the rows arrive, since a write may have begun after they were asked
    // for. Rows dropped here are made good by the refresh that follows the write.
    m_card.services().model.getExhDetailQuery(m_exhID).then(m_reading.renew(), [this](const Rows& rows) {
        if (!rows.isEmpty() && m_unwritten == 0)
            take(rows.first());
    });
}

void ExhDetailActions::take(const Row& detail)
{
    m_awaitsPlanner = Utility::getSyncProcess()->isFetchingPlanner();
    m_isSignedIn = m_card.services().state.isSignedIn();
    m_isSaved = m_isSignedIn && detail.isFilled("RegID");
    m_isVisited = detail.flag("HasVisited");
    // The merge needs the note as it stood before this reading, so it has to come before
    // setNote().
    if (m_isEditing) {
        m_draft = mergedDraft(m_draft, m_note, detail.text("Notes"));
        emit draftChanged();
    }
    setNote(detail.text("Notes"));
    emit changed();
}

void ExhDetailActions::showTab()
{
    m_wasTabShown = true;
}

QString ExhDetailActions::plannerLabel() const
{
    const char* removal = m_hasSavedChanged ? "Remove from " : "Remove From ";
    return (m_isSaved ? removal : "Add to ") + AppConfig::plannerLanguage;
}

QString ExhDetailActions::visitedLabel() const
{
    return QString(m_hasVisitedChanged ? "Mark as " : "Mark As ") + (m_isVisited ? "Unvisited" : "Visited");
}

QString ExhDetailActions::signInHint() const
{
    return "Log In to add this exhibitor to your " + AppConfig::plannerLanguage
           + ", mark as visited, or take notes.";
}

QString ExhDetailActions::signInLabel() const
{
    return "Log In to " + AppConfig::plannerLanguage;
}

void ExhDetailActions::loginBtnHandler()
{
    SignInFlow::start(m_card);
}

void ExhDetailActions::addBtnHandler()
{
    if (!m_isStarted)
        return;
    if (!m_card.services().state.isSignedIn()) {
        loginBtnHandler();
        return;
    }

    setSaved(!m_isSaved);
    // Removal also clears the visited mark and the note on the screen; the planner is told of the
    // removal alone.
    if (!m_isSaved) {
        setVisited(false);
        setNote({});
    }
    announceWrite(m_card.services().planner.setExhibitorSaved(m_exhID, m_isSaved));
}

void ExhDetailActions::visitedHandler()
{
    setVisited(!m_isVisited);
    setSaved(true);
    announceWrite(m_card.services().planner.markVisited(m_exhID, m_isVisited));
}

void ExhDetailActions::notesBtnHandler()
{
    m_draft = m_note;
    m_isEditing = true;
    emit draftChanged();
    emit changed();
}

/// Kept at once, whatever holds the show database. A note that a synchronisation writes at this very moment
/// is merged with it on the way.
void ExhDetailActions::saveBtnHandler()
{
    // Copied before setNote() overwrites m_note, so the writer learns which note the draft was
    // built on.
    const QString base = m_note;
    m_isEditing = false;
    setNote(m_draft);
    setSaved(true);
    announceWrite(m_card.services().planner.saveNote(m_exhID, m_note, base));
}

void ExhDetailActions::cancelBtnHandler()
{
    m_isEditing = false;
    emit changed();
}

void ExhDetailActions::setSaved(bool isSaved)
{
    // take() sets m_isSaved directly, so a reading does not alter the spelling; a real change by a
    // button does, once showTab() has run. Saving before that gives "Remove From", afterwards
    // "Remove from".
    if (std::exchange(m_isSaved, isSaved) != isSaved)
        m_hasSavedChanged = m_wasTabShown;
}

void ExhDetailActions::setVisited(bool isVisited)
{
    if (std::exchange(m_isVisited, isVisited) != isVisited)
        m_hasVisitedChanged = m_wasTabShown;
}

void ExhDetailActions::setNote(const QString& note)
{
    if (std::exchange(m_note, note) != note)
        emit noteChanged();
}

/// A reading that was asked for before the device has the change would undo it on the screen, so a later one
/// takes its place.
template <typename Answer>
void ExhDetailActions::announceWrite(const Request<Answer>& written)
{
    emit changed();
    // With two quick changes the count is 2. The first write's end makes it 1, and a reading that
    // arrives then is dropped; the second's makes it 0 and its reading is taken.
    ++m_unwritten;
    written.then(this, [this] {
        --m_unwritten;
        refresh();
    });
}
