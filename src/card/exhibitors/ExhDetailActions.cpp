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
    m_card.services().model.getExhDetailQuery(m_exhID).then(m_reading.renew(), [this](const Rows& rows) {
        const QString seen = m_draft;
        if (!rows.isEmpty())
            take(rows.first());
        if (std::exchange(m_isSaving, false) && m_draft == seen)
            saveDraft();
    });
}

void ExhDetailActions::take(const Row& detail)
{
    m_awaitsPlanner = Utility::getSyncProcess()->isFetchingPlanner();
    m_isSignedIn = m_card.services().state.isSignedIn();
    m_isSaved = m_isSignedIn && detail.isFilled("RegID");
    m_isVisited = detail.flag("HasVisited");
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

void ExhDetailActions::leave()
{
    if (std::exchange(m_isSaving, false))
        saveDraft();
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
    if (!m_isSaved) {
        setVisited(false);
        setNote({});
    }
    m_card.services().planner.setExhibitorSaved(m_exhID, m_isSaved);
    announceWrite();
}

void ExhDetailActions::visitedHandler()
{
    setVisited(!m_isVisited);
    setSaved(true);
    m_card.services().planner.markVisited(m_exhID, m_isVisited);
    announceWrite();
}

void ExhDetailActions::notesBtnHandler()
{
    m_draft = m_note;
    m_isEditing = true;
    emit draftChanged();
    emit changed();
}

/// Looks first, since a synchronisation may be writing a note at this very moment.
void ExhDetailActions::saveBtnHandler()
{
    m_isSaving = true;
    refresh();
}

void ExhDetailActions::cancelBtnHandler()
{
    m_isEditing = m_isSaving = false;
    emit changed();
}

void ExhDetailActions::saveDraft()
{
    m_isEditing = false;
    setNote(m_draft);
    setSaved(true);
    m_card.services().planner.saveNote(m_exhID, m_note);
    announceWrite();
}

void ExhDetailActions::setSaved(bool isSaved)
{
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

/// A reading that was asked for before the write would undo it on the screen, so a later one takes its place.
void ExhDetailActions::announceWrite()
{
    emit changed();
    refresh();
}

QString mergedDraft(const QString& draft, const QString& previous, const QString& arrived)
{
    if (arrived == previous)
        return draft;
    if (draft == previous || draft.isEmpty())
        return arrived;
    return draft.contains(arrived) ? draft : arrived + "\n\n" + draft;
}
