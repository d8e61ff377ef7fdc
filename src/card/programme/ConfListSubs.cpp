/*
 * Sets up the four ways to browse sessions, each as a table of prompt, database queries and field
 * names that the shared base class works from. Only the date variant adds behaviour, a label made
 * from the raw date. makeConfListSub() turns a filter into the matching card, so callers need not
 * know the classes.
 */
#include "card/programme/ConfListSubs.h"

#include "globals/Utility.h"
#include "models/DBModel.h"

// All sessions listed here share the picked day, so their date lines give the times only; the
// other criteria leave dateLine at its default of day and times.
ConfDateSub::ConfDateSub(const QString& title, Services& services, const QString& preselection)
    : ConfListSub({.prompt = "Select a Date",
                   .getChoices = &DBModel::getSessionDates,
                   .labelField = "sessionDateStr",
                   .keyField = "scheduledate",
                   .getSessions = &DBModel::getConfByDate,
                   .dateLine = SessionList::DateLine::TimesOnly},
                  title, services, preselection)
{}

// Writes the readable date into the label field and leaves "scheduledate" untouched, since that is
// the key for getConfByDate(). A preselection must therefore be given in this readable form.
void ConfDateSub::addLabel(Row& day) const
{
    day.set(labelField(), Utility::createPartialDateStr(day.text("scheduledate")));
}

ConfSpeakerSub::ConfSpeakerSub(const QString& title, Services& services, const QString& preselection)
    : ConfListSub({.prompt = AppConfig::confSpeakerPrompt,
                   .getChoices = &DBModel::getSpeakers,
                   .labelField = "speakername",
                   .keyField = "SpeakerID",
                   .getSessions = &DBModel::getConfBySpeaker},
                  title, services, preselection)
{}

// The type's name serves as both label and key, so the text shown in the picker is also what
// getConfByType() receives.
ConfTypeSub::ConfTypeSub(const QString& title, Services& services, const QString& preselection)
    : ConfListSub({.prompt = AppConfig::confTypePrompt,
                   .getChoices = &DBModel::getSessionTypes,
                   .labelField = "Type",
                   .keyField = "Type",
                   .getSessions = &DBModel::getConfByType},
                  title, services, preselection)
{}

ConfTrackSub::ConfTrackSub(const QString& title, Services& services, const QString& preselection)
    : ConfListSub({.prompt = AppConfig::confTrackPrompt,
                   .getChoices = &DBModel::getTracks,
                   .labelField = "tracktitle",
                   .keyField = "TrackID",
                   .getSessions = &DBModel::getConfByTrack},
                  title, services, preselection)
{}

std::unique_ptr<ConfListSub> makeConfListSub(SessionFilter filter, const QString& title, Services& services,
                                             const QString& preselection)
{
    switch (filter) {
    case SessionFilter::Date:
        return std::make_unique<ConfDateSub>(title, services, preselection);
    case SessionFilter::Speaker:
        return std::make_unique<ConfSpeakerSub>(title, services, preselection);
    case SessionFilter::Type:
        return std::make_unique<ConfTypeSub>(title, services, preselection);
    case SessionFilter::Track:
        return std::make_unique<ConfTrackSub>(title, services, preselection);
    }
    // Reaching this point is undefined behaviour, so a new SessionFilter value needs a case of its
    // own above.
    Q_UNREACHABLE();
}
