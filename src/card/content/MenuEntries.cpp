/*
 * Turns a tapped menu row into the card, page or list it names. openMenuEntry() copies the row's
 * fields into an Entry and picks a function from one of two tables; that function opens its card
 * at once or after a query has found the target. The steps handed to queries capture the Entry by
 * value, as openMenuEntry() may have returned before the answer comes.
 */
#include "card/content/MenuEntries.h"

#include "card/base/Routes.h"
#include "card/common/WebviewSub.h"
#include "card/content/DrillDownMenu.h"
#include "models/DBModel.h"

namespace {

/// A tapped entry, with the menu that it stands in. Copies of it outlast a change of the menu's rows.
struct Entry
{
    BaseMainCard& menu;
    Services& services;
    QString display;
    QString content;
    QString cardID;
    QString targetID;
    QString name;

    /// Runs \a step with the first row that \a query finds, if there is one.
    void ifFound(const Request<Rows>& query, std::function<void(const Row&)> step) const
    {
        // An empty answer ends the tap quietly: the step is not run.
        query.then(&menu, [step = std::move(step)](const Rows& rows) {
            if (!rows.isEmpty())
                step(rows.first());
        });
    }

    void openText(const QString& title, const QString& html) const
    {
        menu.open(std::make_unique<WebviewSub>(title, html, WebviewSub::Kind::Html, services));
    }

    // Opens a list that makes the menu read its rows again when it is left. The callback captures
    // the card and not the Entry, because the Entry is a temporary of openMenuEntry() and is gone
    // by then.
    void openList(Routes::Card list) const
    {
        menu.open(std::move(list), {.leaving = [&menu = menu] { menu.updateData(); }});
    }
};

using Actions = QHash<QString, void (*)(const Entry&)>;

void openWebPage(const Entry& entry)
{
    entry.menu.open(
        std::make_unique<WebviewSub>(entry.display, entry.content, WebviewSub::Kind::Web, entry.services));
}

void openOwnText(const Entry& entry)
{
    entry.openText(entry.display, entry.content);
}

// Title and text come from the row that is found; the menu entry supplies only the LinkName and
// LinkTargetID to look for.
void openLinkedText(const Entry& entry)
{
    entry.ifFound(entry.services.model.getDrillContent(entry.name, entry.targetID),
                  [entry](const Row& text) { entry.openText(text.text("Display"), text.text("Content")); });
}

void openMenu(const Entry& entry)
{
    entry.menu.open(std::make_unique<DrillDownSub>(entry.display, entry.cardID, entry.services));
}

void openDeckPage(const Entry& entry)
{
    entry.services.routes.changeCard(entry.cardID);
}

// The query only proves that the exhibitor exists; its row is not used. The search is recorded in
// the arrived callback rather than at the tap.
void openExhibitor(const Entry& entry)
{
    entry.ifFound(entry.services.model.getExhDetailQuery(entry.targetID), [entry](const Row&) {
        entry.menu.open(
            entry.services.routes.exhibitorDetail(entry.name, entry.targetID),
            {.arrived = [entry] { entry.services.model.insertRecentSearch(entry.name, "Exhibitors"); }});
    });
}

void openSession(const Entry& entry)
{
    entry.ifFound(entry.services.model.getConfDetailQuery(entry.targetID), [entry](const Row&) {
        entry.menu.open(entry.services.routes.sessionDetail(entry.name, entry.targetID));
    });
}

// Two queries run in turn, the hall's name and then the booth's exhibitors. A missing hall ends
// it, while a booth without exhibitors still opens the plan.
void openHall(const Entry& entry)
{
    entry.ifFound(entry.services.model.getHallName(entry.cardID), [entry](const Row& hall) {
        const auto openPlan = [entry, hall](const Rows& occupants) {
            entry.menu.open(entry.services.routes.floorPlan({.title = hall.text("display"),
                                                             .hallID = entry.cardID,
                                                             .booth = entry.targetID,
                                                             .exhName = occupants.value(0).text("exhname")}));
        };
        entry.services.model.getExhInBooths(entry.cardID, entry.targetID).then(&entry.menu, openPlan);
    });
}

void openFeatured(const Entry& entry)
{
    entry.services.track("Exhibitor Feature Search", "Featured Exhibitors");
    entry.openList(entry.services.routes.featuredExhibitors(AppConfig::FeaturedExh));
}

void openLetters(const Entry& entry)
{
    entry.openList(entry.services.routes.exhibitorsByLetter(entry.name));
}

// LinkTargetID can hold two parts, so "12|34" gives 12 and 34. Without a bar, as in "12", value(1)
// yields an empty string instead of reading past the end.
void openCategory(const Entry& entry)
{
    const QStringList path = entry.targetID.split('|');
    entry.openList(entry.services.routes.exhibitorsByCategory(entry.name, path.value(0), path.value(1)));
}

void openPavilion(const Entry& entry)
{
    entry.openList(entry.services.routes.exhibitorsByPavilion(entry.name, entry.targetID));
}

// The tables store plain function pointers, which cannot carry a filter, so each filter gets its
// own instance.
template <SessionFilter filter>
void openSessions(const Entry& entry)
{
    entry.openList(entry.services.routes.sessionList(filter, entry.name, entry.targetID));
}

/// By "Type".
const Actions EntryTypes{
    {"Web", openWebPage},   {"Text", openOwnText},           {"Drill", openMenu},
    {"Card", openDeckPage}, {"ExhDetailSub", openExhibitor}, {"ConfDetailSub", openSession},
    {"Hall", openHall},
};

/// The entries of the type "SubCard", by "LinkCardID".
const Actions SubCards{
    {"ExhFeatSub", openFeatured},
    {"ExhAlphaSub", openLetters},
    {"ExhCatSub", openCategory},
    {"ExhPavSub", openPavilion},
    {"ConfDateSub", openSessions<SessionFilter::Date>},
    {"ConfSpeakerSub", openSessions<SessionFilter::Speaker>},
    {"ConfTrackSub", openSessions<SessionFilter::Track>},
    {"ConfTypeSub", openSessions<SessionFilter::Type>},
    {"Text", openLinkedText},
};

} // namespace

void openMenuEntry(BaseMainCard& menu, const Row& entry)
{
    const QString type = entry.text("Type");
    const QString cardID = entry.text("LinkCardID");
    // A missing key gives a null pointer. The type "SubCard" with LinkCardID "ExhAlphaSub" runs
    // openLetters(); with the type "Hall" the LinkCardID is not a key but the hall's ID.
    if (const auto action = type == "SubCard" ? SubCards.value(cardID) : EntryTypes.value(type)) {
        action({.menu = menu,
                .services = menu.services(),
                .display = entry.text("Display"),
                .content = entry.text("Content"),
                .cardID = cardID,
                .targetID = entry.text("LinkTargetID"),
                .name = entry.text("LinkName")});
    }
}
