/*
 * Puts the named queries of DBModel to the demo show and checks what the rest of the app relies on
 * in their answers. One long table pairs requests with the keys that must be present. The other
 * tests add or replace rows by SQL to fix the order of lists, the planner marks, the groups of the
 * keyword search, the dates of sessions, the news and the survey questions. Where a query needs an
 * ID, the test mostly looks one up that has matching rows.
 */
#include "globals/Utility.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

#include <algorithm>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using KeywordRequest = Request<Rows> (DBModel::*)(const QString&);

// Maps the command that getResultsByKeyword names for a group to the request that lists the
// group's hits. A test compares its size with the number of groups, so a new group needs an entry
// here as well.
const QMap<QString, KeywordRequest> keywordGroups{
    {"SearchExhibitorsByKeyword", &DBModel::getExhByKeyword},
    {"SearchBoothsByKeyword", &DBModel::getBoothByKeyword},
    {"SearchHallsByKeyword", &DBModel::getHallByKeyword},
    {"SearchPavilionsByKeyword", &DBModel::getPavByKeyword},
    {"SearchDivisionsByKeyword", &DBModel::getDivByKeyword},
    {"SearchShowFeaturesByKeyword", &DBModel::getShowFeaturesByKeyword},
    {"SearchShowSpecialsByKeyword", &DBModel::getShowSpecialsByKeyword},
    {"SearchTradenamesByKeyword", &DBModel::getTradeNamesByKeyword},
    {"SearchCategoriesByKeyword", &DBModel::getCatByKeyword},
    {"SearchSessionsByKeyword", &DBModel::getSessionsByKeyword},
    {"SearchExhibitorProductsByKeyword", &DBModel::getExhProdByKeyword},
};

struct ShowQueries : testing::Test, TestDatabase
{
    /// A value of \a field that occurs in the demo show.
    QString some(const QString& field, const QString& source)
    {
        // The source is pasted in behind FROM, so it may bring joins and a condition. A bare
        // column as the condition, such as ParentID, passes over NULL and zero. Nothing sorts the
        // rows, so a caller may count on the condition but not on a particular row.
        return text("SELECT " + field + " FROM " + source + " LIMIT 1");
    }
};

} // namespace

TEST_F(ShowQueries, EveryQueryFindsRowsUnderTheKeysThatItsReadersUse)
{
    // Keys are case-sensitive, which is why Display and display both occur in these lists. The
    // spaces are where the lists are split below.
    const QString page = "MobilePageID PageTitle Type BackgroundImage DisplayOrder IsCardDeck";
    const QString item = "Display Type Content BackgroundImage Image LinkCardID LinkTargetID LinkName";
    const QString foundExhibitor = "e_exhname e_exhid m_regid Slotted bullet";
    const QString listedExhibitor = "e_exhname ExhName ExhID RegID Slotted bullet";
    const QString session = "ScheduleID sessiontitle sessiondate StartTime EndTime RegID";
    const QString hall = "HallID display HallScale IconScale";
    const QString banner = "MediaFile Exhid ExhName BannerID";

    const QString exhID = some("ExhID", "ExhibitorBooths WHERE HallID = 'B'");
    const QString booth = some("Booth", "ExhibitorBooths WHERE HallID = 'B'");
    // The page and the display text must come from one row, because getDrillContent looks for the
    // two together.
    const Row drillItem =
        sql("SELECT MobilePageID, Display FROM MobileDrillItems WHERE Display != ''").value(0);
    const QString drillPage = drillItem.text("MobilePageID");
    signIn();
    // Needs the sign-in above for its RegID. Without a saved exhibitor the agenda would be empty,
    // and its case would fail for want of a first row.
    model.addExhVelto(state.myRegID, exhID);

    // Building the table already makes all the requests; their answers are collected in the loop
    // below.
    const std::pair<Request<Rows>, QString> cases[] = {
        {model.getAppDataSyncDate(), "AppDataSyncDate"},
        {model.getDeviceID(), "DeviceID Measuretype"},
        {model.getExhAgenda(), "exhname boothdisplay ExhID HasVisited bullet"},

        {model.getNavConfig(), page},
        {model.getCardDeckConfig(), page},
        {model.getExhLandingSubs("ExhSearchLand"), page},
        {model.getConfLandingSubs("SessSearchLand"), page},
        {model.getKeywordLandingSubs("ExhSearchLand"), page},
        {model.getDrillItems(drillPage), item + " ImageSize Content2"},
        {model.getSubDrillItems(drillPage), item},
        {model.getDrillContent(drillItem.text("Display"), drillPage), "Display Content"},
        {model.getDrillImages(), "Image"},
        {model.getTextImages(), "Image"},
        {model.getTextItems(some("MobilePageID", "MobilePages WHERE Type = 'Text'")),
         "Content Image Content2"},
        {model.getMessages(Utility::getEasternDateString()), "NewsID NewsTitle NewsContent NewsStartDate"},

        {model.getExhByName("a%"), foundExhibitor + " sortvalue"},
        {model.getExhAlphaList(), "Alpha"},
        {model.getExhByAlpha("A"), listedExhibitor},
        {model.getParentCats(), "Display CategoryID"},
        {model.getSubCats(some("ParentID", "Categories WHERE ParentID")), "Display CategoryID"},
        {model.getExhByCat(some("CategoryID", "ExhibitorCategories")), foundExhibitor},
        {model.getPavs(), "Display PavID"},
        {model.getExhByPav(some("PavID", "ExhibitorBooths WHERE PavID")), listedExhibitor},
        {model.getExhByHall("B"), listedExhibitor},
        {model.getFeaturedExh(), "ExhName ExhID RegID"},
        {model.getExhDetailQuery(exhID),
         "RegID ExhName Logo HasShowFeatures Address1 Address2 Address3 City State Zip Country Phone Fax url "
         "Facebook Twitter LinkedIn Notes Description HasVisited"},
        {model.getExhBooths(exhID), "pavilionname boothdisplay HallID Booth"},
        {model.getExhCatsQuery(some("ExhID", "ExhibitorCategories")), "display"},
        {model.getExhSpecialsQuery(some("ExhID", "ShowSpecials")), "Title"},
        {model.getExhGuestsQuery(some("ExhID", "GuestAppearances")), "Guest"},
        {model.getExhTradeNamesQuery(some("ExhID", "TradeNames")), "tradename"},
        {model.getExhProducts(some("ExhID", "Products")), "ProductName"},
        {model.getShowFeatures(some("ExhID", "ShowFeatures")),
         "FeatureType MediaFile FeatureTitle FeatureText"},

        {model.getHallsQuery(), "HallID display"},
        {model.getHallName("B"), hall},
        {model.getDestHallName("C"), hall},
        {model.getHallBG(), "HallID HallBackgroundDate"},
        {model.getBoothByHallQuery("B"), "Booth boothdisplay ObjectType Points StartXY Rotate ExhName regid"},
        {model.getExhInBooths("B", booth), "exhname ExhID"},
        {model.getExhByNameForDirections("a%"), "e_exhname boothdisplay b_hallid b_booth"},
        {model.checkConfLocation(booth, "B"), "Booth HallID"},
        {model.getBanners(), banner + " BannerHref"},
        {model.getCatBanners(some("CategoryID", "Banners WHERE BannerType = 2")), banner + " CategoryID"},
        {model.getHallBanners(some("HallID", "Banners WHERE BannerType = 10")), banner},

        {model.getConfByName("%e%"), session},
        {model.getSessionDates(), "scheduledate"},
        {model.getConfByDate("2016-10-19 00:00:00"), session},
        {model.getSpeakers(), "speakername SpeakerID"},
        {model.getConfBySpeaker(some("SpeakerID", "SessionSpeakers")), session},
        {model.getSessionTypes(), "Type"},
        {model.getConfByType(some("Type", "Sessions WHERE Type != ''")), session},
        {model.getTracks(), "tracktitle TrackID"},
        {model.getConfByTrack(some("TrackID", "Sessions WHERE TrackID")), session},
        {model.getConfDetailQuery(some("ScheduleID", "Sessions")),
         session + " AllowAdd Cost sessionlocation HallID Type Description HasSurvey SurveyLink"},
        {model.getSessionSponsor(some("ScheduleID", "SessionSponsors")), "SponsorName SponsorLogo"},
        {model.getConfSpeakers(some("ScheduleID", "SessionSpeakers")), "speakername SpeakerID"},
        {model.getConfHandouts(some("ScheduleID", "SessionHandouts")), "HandoutName HandoutURL"},
        {model.getSpeakerDetails(some("SpeakerID", "Speakers")), "Photo speakername Company Title Bio"},
        {model.getSessionSurveyQuestions(some("ScheduleID", "Sessions WHERE HasSurvey")),
         "QuestionID QuestionText IsComment"},

        {model.getResultsByKeyword("%"), "DisplayText Command SearchValue"},
        {model.getExhByKeyword("%"), foundExhibitor},
        {model.getBoothByKeyword("%"), "b_Booth e_exhname e_exhid Slotted"},
        {model.getHallByKeyword("%"), "Display HallID"},
        {model.getPavByKeyword("%"), "Display PavID"},
        {model.getDivByKeyword("%"), "Display"},
        {model.getShowFeaturesByKeyword("%"), "FeatureTitle e_exhname ExhID RegID"},
        {model.getShowSpecialsByKeyword("%"), "e_exhname e_exhid"},
        {model.getTradeNamesByKeyword("%"), "t_tradename e_exhname e_exhid"},
        {model.getCatByKeyword("%"), "display categoryid"},
        {model.getSessionsByKeyword("%"), session + " sessionDateStr"},
        {model.getExhProdByKeyword("%"), "ProductName e_exhname ExhID RegID"},
    };
    for (int index = 0; const auto& [request, keys] : cases) {
        // The cases have no names, so a failure shows the position in the table, counted from 0.
        SCOPED_TRACE(index++);
        // An empty answer gives a first row without keys, so this also demands at least one row
        // from each query. Further keys are allowed.
        EXPECT_THAT(answerOf(request).value(0).keys(), testing::IsSupersetOf(keys.split(' ')));
    }
}

TEST_F(ShowQueries, FeaturedExhibitorsComeFirst)
{
    // Picks a category or pavilion that has a featured exhibitor, since the check of the first row
    // could not hold for one without. It ends inside a WHERE, so a further condition can follow
    // with AND.
    const QString featured = " JOIN Exhibitors USING (ExhID) WHERE Slotted";
    for (const auto& request :
         {model.getExhByName("%"), model.getExhByKeyword("%"), model.getBoothByKeyword("%"),
          model.getExhByHall("B"), model.getExhByAlpha(some("Alpha", "Exhibitors WHERE Slotted")),
          model.getExhByCat(some("CategoryID", "ExhibitorCategories" + featured)),
          model.getExhByPav(some("PavID", "ExhibitorBooths" + featured + " AND PavID"))}) {
        const Rows rows = answerOf(request);
        // Needed beside the next check, which a list without a single featured row would pass.
        EXPECT_TRUE(rows.value(0).flag("Slotted"));
        // Holds if no featured row follows one that is not: 1 1 0 0 passes and 1 0 1 fails.
        EXPECT_TRUE(std::ranges::is_partitioned(rows, [](const Row& row) { return row.flag("Slotted"); }));
    }
}

TEST_F(ShowQueries, AnExhibitorThatArrivesOrIsRenamedWithANameAloneIsFiledUnderIt)
{
    sql("DELETE FROM Exhibitors");
    // Gives neither a sort name nor a letter, so both have to be derived from the name.
    sql("INSERT INTO Exhibitors (ExhID, ExhName) VALUES (1, '7 Seas'), (2, 'egret'), (3, '3D Works'), (4, "
        "'Zinc')");
    // Here the sort name is given, and it must be kept: it files Élan under E.
    sql("INSERT INTO Exhibitors (ExhID, ExhName, SortName) VALUES (5, 'Élan', 'Elan')");
    // Moves the exhibitor from Z to E, so its old letter has to vanish from the list.
    sql("UPDATE Exhibitors SET ExhName = 'Ember' WHERE ExhID = '4'");

    // Digits are listed one by one here, while the # in the next query gathers them all.
    EXPECT_THAT(column(answerOf(model.getExhAlphaList()), "Alpha"), ElementsAre("3", "7", "E"));
    EXPECT_THAT(column(answerOf(model.getExhByAlpha("#")), "ExhName"), ElementsAre("3D Works", "7 Seas"));
    // Case does not count in the order, and Élan stands where Elan belongs: g comes before l, and
    // l before m.
    EXPECT_THAT(column(answerOf(model.getExhByAlpha("E")), "ExhName"), ElementsAre("egret", "Élan", "Ember"));
    // The pattern has no accent, so it fits the sort name and not the name that is shown.
    EXPECT_THAT(column(answerOf(model.getExhByName("%elan%")), "e_exhname"), ElementsAre("Élan"));
    // The former name must not be found any more once the exhibitor is renamed.
    EXPECT_THAT(answerOf(model.getExhByName("%zinc%")), IsEmpty());
}

TEST_F(ShowQueries, ListsMarkTheSignedInVisitorsPlannerAndNoOther)
{
    // Returns the IDs of the rows in which the mark is filled, in the order of the list. An
    // exhibitor can have several rows, for instance one for each product, so repeats are dropped.
    const auto marked = [](const Request<Rows>& request, const char* mark, const char* id) {
        Rows rows = answerOf(request);
        rows.removeIf([mark](const Row& row) { return !row.isFilled(mark); });
        QStringList ids = column(rows, id);
        ids.removeDuplicates();
        return ids;
    };
    // The keyword searches for products and for show features must both be able to find the saved
    // exhibitor, so it has to have both.
    const QStringList exhibitors =
        texts("SELECT DISTINCT ExhID FROM Products JOIN ShowFeatures USING (ExhID)");
    const QStringList sessions = texts("SELECT ScheduleID FROM Sessions");
    const QString mine = exhibitors.value(0);
    signIn("1");
    model.addExhVelto("1", mine);
    // The second visitor's entries are there to be left out; a query that ignored the RegID would
    // mark them too.
    model.addExhVelto("2", exhibitors.value(1));
    model.addSessionVelto("1", sessions.value(0));
    model.addSessionVelto("2", sessions.value(1));
    // The saved exhibitor shares its booth with one that is listed before it.
    sql("INSERT INTO Exhibitors (ExhID, ExhName, Slotted) VALUES ('A', '1st', 1)");
    // Hall T exists only in this test. Its three booths are one shared by two exhibitors, one with
    // the other visitor's exhibitor and one with none.
    sql("INSERT INTO Builder (HallID, Booth) VALUES ('T', 'shared'), ('T', 'theirs'), ('T', 'empty')");
    sql("INSERT INTO ExhibitorBooths (HallID, Booth, ExhID) VALUES ('T', 'shared', 'A'), ('T', 'shared', "
        "@Mine), ('T', 'theirs', @Theirs)",
        {{"@Mine", mine}, {"@Theirs", exhibitors.value(1)}});

    EXPECT_THAT(marked(model.getExhByName("%"), "m_regid", "e_exhid"), ElementsAre(mine));
    EXPECT_THAT(marked(model.getExhByKeyword("%"), "m_regid", "e_exhid"), ElementsAre(mine));
    EXPECT_THAT(marked(model.getExhByHall("T"), "RegID", "ExhID"), ElementsAre(mine));
    EXPECT_THAT(marked(model.getShowFeaturesByKeyword("%"), "RegID", "ExhID"), ElementsAre(mine));
    EXPECT_THAT(marked(model.getExhProdByKeyword("%"), "RegID", "ExhID"), ElementsAre(mine));
    EXPECT_THAT(marked(model.getConfByName("%"), "RegID", "ScheduleID"), ElementsAre(sessions.value(0)));
    EXPECT_THAT(marked(model.getSessionsByKeyword("%"), "RegID", "ScheduleID"),
                ElementsAre(sessions.value(0)));
    // The shared booth is marked although the exhibitor listed first in it is not saved. The other
    // two have no mark, but they are still listed.
    EXPECT_THAT(column(answerOf(model.getBoothByHallQuery("T")), "regid"), ElementsAre("1", "", ""));
}

TEST_F(ShowQueries, TheKeywordSearchOffersExactlyTheGroupsThatHaveHits)
{
    // The bare wildcard hits something in every group, so each entry of the map must turn up.
    EXPECT_EQ(answerOf(model.getResultsByKeyword("%")).size(), keywordGroups.size());

    // The patterns range from one that fits everything to one meant to find nothing. The one with
    // an apostrophe would break a query that pasted it into its SQL.
    for (const QString pattern :
         {"%", "%no such thing%", "%hall%", "%10%", "%light%", "%show%", "%'s%", "%overview%"}) {
        // Works out the expected groups independently, by running each group's own search and
        // noting those that find something.
        QStringList withHits;
        for (const auto& [command, request] : keywordGroups.asKeyValueRange()) {
            // The parentheses are required, because a call binds more tightly than the access
            // through a member pointer.
            if (!answerOf((model.*request)(pattern)).isEmpty())
                withHits.append(command);
        }
        const Rows groups = answerOf(model.getResultsByKeyword(pattern));
        // The expected names follow the map's alphabetical order and not that of the answer, so
        // order is left out of it.
        EXPECT_THAT(column(groups, "Command"), testing::UnorderedElementsAreArray(withHits)) << pattern;
        // Each group hands the pattern back, so that its search can be run from the row alone.
        EXPECT_THAT(column(groups, "SearchValue"), testing::Each(pattern));
    }
}

TEST_F(ShowQueries, ASessionFoundByKeywordIsDatedAsInEveryOtherList)
{
    // Chosen for the awkward spots of a date text: a day of one digit, a start just after midnight
    // and an end at noon.
    sql("INSERT INTO Sessions (SessionTitle, SessionDate, StartTime, EndTime) VALUES ('Late', '2016-12-03 "
        "00:00:00', '2016-12-03 00:05:00', '2016-12-03 12:00:00')");

    const Rows sessions = answerOf(model.getSessionsByKeyword("%"));

    // The loop below would pass unnoticed on an empty answer.
    ASSERT_FALSE(sessions.isEmpty());
    // The query delivers its date text ready made, and it must agree with what Utility makes of
    // the same three fields.
    for (const Row& row : sessions)
        EXPECT_EQ(row.text("sessionDateStr"),
                  Utility::createFullDateStr(row.text("sessiondate"), row.text("StartTime"),
                                             row.text("EndTime"), true, false));
}

TEST_F(ShowQueries, NewsAreThoseOfTheMomentNewestFirst)
{
    sql("DELETE FROM ShowNews");
    // Set around 09:00:00 on the 19th. The first item ended a second earlier, the third starts at
    // that very second and counts, and the fourth starts a second later and does not. An item
    // without an end stays in the list.
    sql("INSERT INTO ShowNews (NewsTitle, NewsStartDate, NewsEndDate) VALUES "
        "('over', '2016-10-18 08:00:00', '2016-10-19 08:59:59'), "
        "('open-ended', '2016-10-18 09:00:00', NULL), "
        "('just out', '2016-10-19 09:00:00', '2016-10-20 00:00:00'), "
        "('to come', '2016-10-19 09:00:01', '2016-10-20 00:00:00')");

    EXPECT_THAT(column(answerOf(model.getMessages("2016-10-19 09:00:00")), "NewsTitle"),
                ElementsAre("just out", "open-ended"));
}

TEST_F(ShowQueries, ASurveyAsksTheGeneralQuestionsUnlessItHasItsOwn)
{
    sql("DELETE FROM SurveyQuestions");
    // Questions 1 and 2 belong to no session and so are the general ones, while 3 belongs to
    // session 9.
    sql("INSERT INTO SurveyQuestions (QuestionID, ScheduleID, DisplayOrder) VALUES (1, NULL, 2), (2, NULL, "
        "1), (3, 9, 1)");

    // Session 8 has no questions of its own and gets the general ones by DisplayOrder, so 2 comes
    // before 1. Session 9 gets its own alone, not both sorts together.
    EXPECT_THAT(column(answerOf(model.getSessionSurveyQuestions("8")), "QuestionID"), ElementsAre("2", "1"));
    EXPECT_THAT(column(answerOf(model.getSessionSurveyQuestions("9")), "QuestionID"), ElementsAre("3"));
}
