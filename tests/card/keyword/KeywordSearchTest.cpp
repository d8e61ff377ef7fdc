/*
 * Runs the keyword search through the whole guide, from typing on the landing card to the cards
 * that the hits open. Most cases call begin and then search, which submits the text and waits for
 * the answer, and follow then opens a group or a hit. Cases about the result list itself skip the
 * landing with openResults and read the rows through labels. Searches that get as far as the
 * database are told from refused ones by the analytics events they leave.
 */
#include "card/keyword/KeywordSearchMain.h"

#include "card/keyword/KeywordSearchResultsSub.h"
#include "support/TestGuide.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct KeywordSearch : GuideTest
{
    // The events are cleared last, so that those logged on the way to the search card don't count
    // in a case's expectations.
    void begin(Visitor visitor = Visitor::Guest)
    {
        start(visitor);
        goTo("KeywordSearch");
        fakes.analytics.events.clear();
    }

    void search(const QString& keyword)
    {
        // Typing adds to what the field already holds, as nothing is selected first: after "q",
        // searching for "x" would look for "qx".
        screen.tap("searchField");
        screen.type(keyword);
        screen.tap("Search");
        waitForQuiet();
    }

    void follow(const QString& label)
    {
        screen.tap(label);
        screen.settle();
        waitForQuiet();
    }

    void openResults(const QString& command, const QString& searchText)
    {
        open(std::make_unique<KeywordSearchResultsSub>("Results", command, searchText, services()));
    }

    // The cast is unchecked, so a results card must be on top, as it is after openResults.
    PlannerList& results() const { return *static_cast<KeywordSearchResultsSub*>(topCard())->results(); }
    QStringList labels() const { return column(results().rows(), results().labelField()); }
};

using KeywordSearchTour = KeywordSearch;

} // namespace

TEST_F(KeywordSearch, ASearchNeedsTwoCharactersTakenAsTyped)
{
    begin();
    search("");
    EXPECT_TRUE(screen.shows("Search"));
    search("q");
    EXPECT_TRUE(screen.shows("Search requires 2 characters minimum."));
    EXPECT_THAT(fakes.analytics.events, IsEmpty());

    // The field still holds "q". The space clears the message and makes "q ", two characters as
    // typed, so Return submits it untrimmed. The next search adds "'q" to that, which gives the
    // second event, "q 'q".
    screen.tap("searchField");
    screen.type(" ");
    EXPECT_TRUE(screen.lacks("Search requires 2 characters minimum."));
    screen.key(Qt::Key_Return);
    waitForQuiet();
    search("'q");
    EXPECT_TRUE(screen.shows("No Results"));
    EXPECT_THAT(fakes.analytics.events, ElementsAre("Keyword Search: q ", "Keyword Search: q 'q"));
}

TEST_F(KeywordSearch, ACharacterIsWhatTheVisitorSeesAsOne)
{
    begin();
    screen.tap("searchField");
    // Each of these is one character to the eye but several code units in a QString: two for the
    // tree, two for the letter with its combining accent, four for the flag. Counting units would
    // let all three through.
    for (const QString character : {"🌲", "e\u0301", "🇳🇴"}) {
        // Selects the previous character, so that the next one replaces it and the field never
        // holds two.
        screen.key(Qt::Key_A, Qt::ControlModifier);
        screen.type(character);
        screen.tap("Search");
        waitForQuiet();
        EXPECT_TRUE(screen.shows("Search requires 2 characters minimum.")) << character.toStdString();
    }
    EXPECT_THAT(fakes.analytics.events, IsEmpty());

    // Nothing is selected this time, so the tree joins the flag left by the loop and the two
    // together are enough.
    screen.type("🌲");
    screen.tap("Search");
    waitForQuiet();
    EXPECT_TRUE(screen.shows("No Results"));
    EXPECT_THAT(fakes.analytics.events, ElementsAre("Keyword Search: 🇳🇴🌲"));
}

TEST_F(KeywordSearch, CancelDropsTheAnswerUnderWay)
{
    begin();
    screen.tap("searchField");
    screen.type("garden");
    screen.settle();
    {
        // Keeps the answer from arriving until the end of this block, so Cancel is sure to be
        // tapped while the search is under way.
        const auto busy = holdDatabase();
        screen.tap("Search");
        EXPECT_TRUE(screen.shows("progressBar"));
        EXPECT_FALSE(screen.find("searchField")->isEnabled());
        screen.tap("Cancel");
    }
    waitForQuiet();
    EXPECT_TRUE(screen.shows("Featured Exhibitors"));
    EXPECT_TRUE(screen.shows("footBand"));

    // Back on the search, the missing group shows that the late answer was dropped and not just
    // hidden.
    screen.tap(AppConfig::keywordSearchPrompt);
    EXPECT_TRUE(screen.shows("Search"));
    EXPECT_FALSE(screen.find("Exhibitors"));
}

TEST_F(KeywordSearch, EachGroupListsItsHitsAndOpensWhatTheyName)
{
    const QString alder = "Alder & Ash Garden Rooms";
    const struct
    {
        QString group, hit, card, title;
        /// Shown only if the card was given the right identifier.
        QString proof;
    } cases[]{
        {"Exhibitors", alder, "ExhibitorDetailSub", alder, "View: C3002"},
        {"Booths", "Garden Stage", "ExhibitorDetailSub", alder, "View: C3002"},
        {"Halls", "Garden Hall (B)", "ExhibitorListingSub", "Garden Hall (B)", alder},
        {"Pavilions", "Garden Innovations", "ExhibitorListingSub", "Garden Innovations", alder},
        {"Divisions", "Garden & Landscape", "KeywordSearchResultsSub", "Divisions", "Garden & Landscape"},
        {"Show Features", "A Tour of Our Show Garden", "ExhibitorDetailSub", alder, "View: C3002"},
        {"Show Specials", alder, "ExhibitorDetailSub", alder, "View: C3002"},
        {"Trade Names", "GardenFrame™", "ExhibitorDetailSub", alder, "View: C3002"},
        {"Categories", "Garden Furniture", "ExhibitorListingSub", "Garden Furniture", alder},
        {"Sessions", "Lighting After Dark", "ConfDetailSub", "Lighting After Dark", "Théo D'Arcangel"},
        {"Products", "Equinox Garden Studio", "ExhibitorDetailSub", alder, "View: C3002"},
    };

    begin();
    search("garden");
    for (const auto& [group, hit, card, title, proof] : cases) {
        SCOPED_TRACE(group.toStdString());
        follow(group);
        follow(hit);
        EXPECT_TRUE(topCard()->inherits(qPrintable(card)));
        EXPECT_EQ(topCard()->myPageTitle(), title);
        EXPECT_TRUE(screen.shows(proof));
        // The groups are still there on return, so the next case can follow its own without
        // searching again.
        goTo("KeywordSearch");
    }

    screen.tap("Cancel");
    follow("Featured Exhibitors");
    EXPECT_EQ(topCard()->myPageTitle(), "Featured Exhibitors");
    EXPECT_TRUE(screen.shows(alder));
}

TEST_F(KeywordSearch, TheGroupsStayThroughAVisitAndASynchronisation)
{
    begin();
    search("garden");
    follow("Divisions");
    back();
    synchronise();
    EXPECT_TRUE(screen.shows("Trade Names"));
    // Cancel brings the foot band back, so its absence means that the search is still open.
    EXPECT_FALSE(screen.find("footBand"));
}

TEST_F(KeywordSearch, OnlyExhibitorsAndBoothsWithAFeaturedHitGetHeaderRows)
{
    const struct
    {
        QString command, searchText;
        QStringList labels;
    } cases[]{
        {"SearchExhibitorsByKeyword",
         "Tandem Ti%",
         {"FEATURED EXHIBITORS", "Tandem Timber", "EXHIBITORS", "Tandem Tile"}},
        {"SearchExhibitorsByKeyword", "Tandem Turf", {"Tandem Turf"}},
        {"SearchBoothsByKeyword", "Garden Stage", {"FEATURED EXHIBITORS", "Garden Stage"}},
        {"SearchSessionsByKeyword", "xylophone", {"No Results"}},
        {"SearchByMagic", "%", {}},
    };

    // Makes Tandem Timber the featured one of the two hits for "Tandem Ti%", so that case gets
    // both headers. "Tandem Turf" has no featured hit and gets none, and an unknown command gives
    // no rows at all, not even "No Results".
    arrange("UPDATE Exhibitors SET Slotted = 1 WHERE ExhName = 'Tandem Timber'");
    begin();
    for (const auto& [command, searchText, expected] : cases) {
        openResults(command, searchText);
        EXPECT_EQ(labels(), expected) << command << ' ' << searchText;
        back();
    }
}

TEST_F(KeywordSearch, EachStarShowsAndChangesThePlanner)
{
    const QString exhibitor = "SELECT 1 FROM MyExhibitors WHERE ExhID = '1001'";
    const struct
    {
        QString command, searchText, saved;
    } cases[]{
        {"SearchExhibitorsByKeyword", "Alder & Ash%", exhibitor},
        {"SearchShowFeaturesByKeyword", "A Tour of Our Show Garden", exhibitor},
        {"SearchExhibitorProductsByKeyword", "Equinox Garden Studio", exhibitor},
        {"SearchSessionsByKeyword", "Opening Keynote%", "SELECT 1 FROM MySessions WHERE ScheduleID = 501"},
    };

    begin(Visitor::SignedIn);
    for (const auto& [command, searchText, saved] : cases) {
        // The second visit undoes the first. If the row isn't saved, visit 0 expects an empty star
        // and saves it, and visit 1 expects a full star and removes it. The planner ends as it
        // began, which matters because three cases share one exhibitor.
        for (int visit = 0; visit < 2; ++visit) {
            const bool wasSaved = !sql(saved).isEmpty();
            openResults(command, searchText);
            EXPECT_EQ(screen.isChecked("plannerStar"), wasSaved) << command;
            screen.tap("plannerStar");
            // Empty now and saved before, or the reverse: either way the tap has changed the
            // table.
            EXPECT_EQ(sql(saved).isEmpty(), wasSaved) << command;
            back();
        }
    }
}

TEST_F(KeywordSearch, AGuestsStarAsksForASignIn)
{
    begin();
    openResults("SearchExhibitorsByKeyword", "Tandem Turf");
    screen.tap("plannerStar");
    signIn();
    // Signing in doesn't carry out the tap that asked for it: the star stays empty and the server
    // is sent nothing.
    EXPECT_FALSE(screen.isChecked("plannerStar"));
    EXPECT_THAT(server.calls("AddExhibitorToVelto"), IsEmpty());
}

TEST_F(KeywordSearchTour, FromTheLandingToTheResults)
{
    begin(Visitor::SignedIn);
    saveShot("keyword-landing");
    screen.tap("searchField");
    screen.type("garden");
    saveShot("keyword-typing");
    screen.tap("Search");
    saveShot("keyword-groups");
    for (const QString group : {"Exhibitors", "Booths", "Categories", "Sessions", "Products"}) {
        follow(group);
        saveShot("keyword-" + group.toLower());
        back();
    }
}
