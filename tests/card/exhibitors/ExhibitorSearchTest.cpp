/*
 * Drives the exhibitor search page: the field that turns the page into search mode, the results
 * that follow the typed text, and the sub-pages that open the list cards. Most tests go through
 * searchFor(), which starts the app, taps the field, types and waits for the answer. Results are
 * compared with their headers, and the stack is checked for null where a tap must open nothing,
 * since the page itself does not lie on it. Changes to the data come before searchFor(), because
 * that starts the app.
 */
#include "card/exhibitors/ExhibitorSearchLandingMain.h"

#include "card/exhibitors/DirectoryTest.h"
#include "globals/AppState.h"
#include "sync/PlannerWrites.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ExhibitorSearch : DirectoryTest
{
    // Calls start() itself, so a test uses it once and types on from there. An empty text just
    // enters search mode.
    void searchFor(const QString& text, Visitor visitor = Visitor::Guest)
    {
        start(visitor);
        goTo("ExhSearchLand");
        screen.tap("searchField");
        screen.type(text);
        waitForQuiet();
    }

    /// The picture left of the label in the row of \a exhName; empty if it shows none.
    QString iconOf(const QString& exhName)
    {
        // The row has to be on screen when this is called. Children without a texture property are
        // passed over, and one that is hidden, has no width or has no name counts as no icon.
        for (const QQuickItem* item : screen.find(exhName)->childItems()) {
            const QString name = item->property("name").toString();
            if (item->metaObject()->indexOfProperty("texture") >= 0 && item->isVisible() && item->width() > 0
                && !name.isEmpty())
                return name;
        }
        return {};
    }

    void retype(const QString& text)
    {
        // Selects the old text so that typing replaces it, without an emptied field in between.
        screen.key(Qt::Key_A, Qt::ControlModifier);
        screen.type(text);
    }
};

using ExhibitorSearchTour = GuideTest;

} // namespace

TEST_F(ExhibitorSearch, OneLetterBeginsANameAndMoreStandAnywhereInIt)
{
    searchFor("l");
    // A single letter has to begin the whole name: Café Lumière Lanterns is missing here although
    // two of its words start with l, and appears as soon as lu may stand anywhere.
    EXPECT_THAT(listed(), ElementsAre(Others, "Lost & Found Salvage"));
    screen.type("u");
    EXPECT_THAT(listed(), ElementsAre(Featured, Cafe));
    screen.key(Qt::Key_Backspace);
    EXPECT_THAT(listed(), ElementsAre(Others, "Lost & Found Salvage"));
    screen.key(Qt::Key_Backspace);
    EXPECT_THAT(listed(), IsEmpty());
    // Three events for four changes of the text: emptying the field clears the list and logs no
    // search.
    EXPECT_THAT(events("Exhibitor"),
                ElementsAre("Exhibitor Search: l", "Exhibitor Search: lu", "Exhibitor Search: l"));

    screen.type("roo");
    EXPECT_THAT(listed(), ElementsAre(Featured, Alder, Others, "Bare Root Supply"));
    // The apostrophe would end a string literal early if the text were pasted into the query as it
    // is.
    retype("w's");
    EXPECT_THAT(listed(), ElementsAre(Others, "O'Harrow's Stone & Slate"));
}

TEST_F(ExhibitorSearch, LettersBeyondAsciiAreFoundInEitherCase)
{
    searchFor("étin");
    EXPECT_THAT(listed(), ElementsAre(Featured, Etincelle));
    // SQLite's own LIKE and NOCASE fold ASCII letters only, so É and é match just because the
    // search folds case itself. The single é below checks the same for the rule that one letter
    // begins the name.
    retype("ÉTIN");
    EXPECT_THAT(listed(), ElementsAre(Featured, Etincelle));
    retype("é");
    EXPECT_THAT(listed(), ElementsAre(Featured, Etincelle));
}

TEST_F(ExhibitorSearch, OnlyFeaturedExhibitorsShowTheFeaturedIcon)
{
    searchFor("roo");
    EXPECT_THAT(listed(), ElementsAre(Featured, Alder, Others, "Bare Root Supply"));
    EXPECT_EQ(iconOf(Alder), "ico-featured-exhibitor");
    EXPECT_EQ(iconOf("Bare Root Supply"), "");
    EXPECT_EQ(iconOf(Featured), "");
}

TEST_F(ExhibitorSearch, OneCharacterIsWhatTheVisitorSeesAsOne)
{
    // The tree takes two UTF-16 units but is one character to the eye. It therefore falls under
    // the rule for a single letter, and Tall Pines, which ends with it, is not listed.
    arrange("INSERT INTO Exhibitors (ExhID, ExhName, SortName) VALUES "
            "(9001, '🌲 Evergreen Benches', 'Evergreen Benches'), (9002, 'Tall Pines 🌲', 'Tall Pines')");
    searchFor("🌲");
    EXPECT_THAT(listed(), ElementsAre(Others, "🌲 Evergreen Benches"));
    // Two trees are searched for anywhere in a name, and no name has two in a row.
    screen.type("🌲");
    waitForQuiet();
    EXPECT_THAT(listed(), ElementsAre(Others, "No Results"));
}

TEST_F(ExhibitorSearch, TheResultsOfANewTextBeginAtTheirTop)
{
    // Adds the numbers 10 to 90, which makes 81 rows, far more than fit on the screen.
    arrange("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 90) "
            "INSERT INTO Exhibitors (ExhID, ExhName, SortName) SELECT i, 'Yard ' || i, 'Yard ' || i FROM n");
    searchFor("yar");
    // The d leaves the results as they were, all 81 rows; the 1 cuts them down to Yard 10 to Yard
    // 19. The list has to return to its top in both cases.
    for (const QString more : {"d", " 1"}) {
        screen.reach("exhibitorRows")->setProperty("contentY", 4000);
        // Makes sure that the first row has really scrolled out of view; otherwise the check after
        // typing would prove nothing.
        ASSERT_FALSE(screen.texts().contains("Yard 10"));
        screen.type(more);
        waitForQuiet();
        EXPECT_THAT(screen.texts(), testing::IsSupersetOf({Others, QString("Yard 10")}));
    }
}

TEST_F(ExhibitorSearch, HeadersAndNoResultsTakeNoTapsAndHaveNoStar)
{
    searchFor("zzz", Visitor::SignedIn);
    EXPECT_THAT(listed(), ElementsAre(Others, "No Results"));
    EXPECT_THAT(screen.findAll("plannerStar"), IsEmpty());

    for (const QString& row : {Others, QString("No Results")})
        screen.tapAt(sceneRect(screen.find(row)).center());
    // The stack has no top card as long as nothing has been opened over the page.
    EXPECT_EQ(services().stack.top(), nullptr);
}

TEST_F(ExhibitorSearch, OnlyCancelLeavesSearchModeAndALateAnswerIsDropped)
{
    searchFor("");
    // The entry still exists beneath the search layer, so the tap goes to its place on the screen
    // and must not reach it.
    screen.tapAt(sceneRect(screen.find("Search by Category")).center());
    EXPECT_EQ(services().stack.top(), nullptr);
    EXPECT_TRUE(topCard()->hidesFooter());
    EXPECT_TRUE(screen.lacks("menuButton"));

    SearchMode* search = qobject_cast<ExhibitorSearchLandingMain*>(topCard())->search();
    // Set directly, one right after the other, so that the answer for tandem comes when the text
    // is already empty again. It must not fill the list.
    search->setText("tandem");
    search->setText("");
    EXPECT_THAT(listed(), IsEmpty());

    screen.type("tandem");
    screen.tap("Cancel");
    EXPECT_TRUE(screen.shows("menuButton"));
    EXPECT_FALSE(topCard()->hidesFooter());

    // Entering search mode anew must not bring back the text or the results from before Cancel.
    screen.tap("searchField");
    EXPECT_TRUE(screen.shows("Cancel"));
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(ExhibitorSearch, ASwipeFromTheFieldStartsNoSearchAndATapDoes)
{
    start();
    goTo("ExhSearchLand");
    QQuickItem* field = screen.reach("searchField");
    const QPointF middle = sceneRect(field).center();
    // The swipe begins on the field but moves away from it. It must not give the field the
    // keyboard, so the letters typed next go nowhere.
    screen.swipe(middle, middle + QPointF(0, 300));
    waitForQuiet();
    screen.type("caf");
    EXPECT_FALSE(topCard()->hidesFooter());
    EXPECT_TRUE(screen.shows("menuButton"));
    EXPECT_EQ(field->property("text"), "");

    screen.tapAt(middle);
    screen.type("caf");
    EXPECT_TRUE(screen.shows("Cancel"));
    EXPECT_THAT(listed(), ElementsAre(Featured, Cafe));
}

TEST_F(ExhibitorSearch, AResultOpensItsDetailAndIsReadAgainAfterwards)
{
    searchFor("caf", Visitor::SignedIn);
    EXPECT_TRUE(isStarred(Cafe));
    screen.tap(Cafe);
    waitForQuiet();
    EXPECT_EQ(topCard()->myPageTitle(), Cafe);
    // The entry is kept without accents, unlike the title of the card.
    EXPECT_THAT(recentSearches(), ElementsAre("Exhibitors: Cafe Lumiere Lanterns"));

    // Changes the planner while the detail card covers the results, so the star can be right
    // afterwards only if they are read again.
    services().planner.setExhibitorSaved("1003", false);
    back();
    waitForQuiet();
    EXPECT_FALSE(isStarred(Cafe));
    EXPECT_TRUE(topCard()->hidesFooter());
    // Typing caf logs one search for each of c, ca and caf. Reading the results again on return
    // adds no fourth.
    EXPECT_EQ(events("Exhibitor Search").size(), 3);
}

TEST_F(ExhibitorSearch, StarsTappedOfflineReachTheServerAtTheNextSynchronisation)
{
    searchFor("t", Visitor::SignedIn);
    fakes.reachability.reachable = false;
    // Tandem Turf is tapped twice, which saves and removes it again; it must be missing at the
    // server in the end.
    for (const QString name : {"Tandem Tile", "Tandem Turf", "Tandem Timber", "Tandem Turf"})
        screen.tap(starOf(name));
    EXPECT_TRUE(isStarred("Tandem Tile"));
    EXPECT_FALSE(isStarred("Tandem Turf"));
    // Being offline must not bring up a card, such as the one for signing in, over the results.
    EXPECT_EQ(services().stack.top(), nullptr);

    fakes.reachability.reachable = true;
    synchronise();
    // The two Tandem exhibitors, 1007 and 1008, join the entries that the demo account already
    // had.
    EXPECT_THAT(column(server.planner(DemoAccount::RegID).exhibitors, "ExhID"),
                testing::UnorderedElementsAre("1003", "1004", "1007", "1008", "1010"));
}

TEST_F(ExhibitorSearch, AGuestsStarAsksForASignInThatDoesNotWaitAndSavesNothing)
{
    searchFor("bare");
    // signIn() has to get through while the download is held, unlike a sign-in from a listing,
    // which waits for it.
    server.setFault(DemoServer::Fault::Stall, "SQLiteDeviceDataPush");
    screen.tap(starOf("Bare Root Supply"));
    signIn();
    server.release();
    waitForQuiet();

    EXPECT_TRUE(services().state.isSignedIn());
    // The tap only led to the sign-in. Saving the exhibitor takes a second tap.
    EXPECT_FALSE(isStarred("Bare Root Supply"));
    EXPECT_THAT(server.calls("AddExhibitorToVelto"), IsEmpty());
    EXPECT_TRUE(topCard()->isSearching());
}

TEST_F(ExhibitorSearch, EachSubPageOpensItsListAndAnUnknownOneNothing)
{
    // Adds an entry whose MobilePageID has no list card to go with it; the page shows it all the
    // same.
    arrange("INSERT INTO MobilePages (ParentCardID, DisplayOrder, MobilePageID, PageTitle, Type) "
            "VALUES ('ExhSearchLand', 5, 'Unknown', 'Elsewhere', 'Landing')");
    start();
    goTo("ExhSearchLand");

    // The columns are the entry's label, the title of its card, something that the card shows, and
    // the word used in the event. The last row has a label that differs from its title and logs
    // Exhibitor Alpha Search: Exhibitors A to Z.
    const QString cases[][4] = {
        {"Search by Category", "Search by Category", AppConfig::exhCatPrompt, "Category"},
        {"Search by Pavilion", "Search by Pavilion", AppConfig::exhPavPrompt, "Pavilion"},
        {"Featured Exhibitors", "Featured Exhibitors", Alder, "Feature"},
        {"Exhibitors A to Z", "Alpha Search", AppConfig::exhLetterPrompt, "Alpha"},
    };
    QStringList expectedEvents;
    for (const auto& [page, title, content, kind] : cases) {
        screen.tap(page);
        EXPECT_TRUE(screen.shows(content));
        EXPECT_EQ(topCard()->myPageTitle(), title);
        expectedEvents.append(QString("Exhibitor %1 Search: %2").arg(kind, page));
        back();
    }
    screen.tap("Elsewhere");
    EXPECT_EQ(services().stack.top(), nullptr);
    // Compares the whole list in order, so an event for the unknown entry would fail here as well.
    EXPECT_EQ(events("Exhibitor"), expectedEvents);
}

TEST_F(ExhibitorSearch, ANameWithMarkupIsShownAsItIs)
{
    // Must hold no single quote, since arg() puts it into an SQL literal unchanged.
    const QString name = "<b>Bold</b> | 100% \"Teak\" &amp; 🌿";
    arrange(QString("UPDATE Exhibitors SET ExhName = '%1' WHERE ExhID = '1002'").arg(name));
    searchFor("<b>");
    // Found in its raw form, tags and entity included: had the label taken it for rich text, the
    // name would look different on the screen.
    EXPECT_THAT(screen.texts(), testing::Contains(name));
}

TEST_F(ExhibitorSearchTour, PageAndResults)
{
    start(Visitor::SignedIn);
    goTo("ExhSearchLand");
    saveShot("exhibitors-page");
    screen.tap("searchField");
    saveShot("exhibitors-searching");
    // These letters stand inside Lanterns; the zzz typed after them makes terzzz, which no name
    // contains.
    screen.type("ter");
    ASSERT_TRUE(screen.shows(DirectoryTest::Cafe));
    saveShot("exhibitors-results");
    screen.type("zzz");
    ASSERT_TRUE(screen.shows("No Results"));
    saveShot("exhibitors-no-results");
}
