// From a key press in the exhibitor search to the frame that shows its thousands of results, against the bare
// statement and one frame in which nothing has changed.

#include "bench/Figure.h"
#include "bench/LargeGuide.h"
#include "card/exhibitors/ExhibitorSearchLandingMain.h"
#include "globals/AppState.h"
#include "models/DBModel.h"

#include <QQuickItem>
#include <QTest>

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

constexpr int Rounds = 41;
constexpr int PauseMs = 60;
// Demanded of both sides, so that neither looks fast because it found little.
constexpr int FewestResults = 2000;

double timeKey(LargeGuide& guide, const ExhibitorList& results, Qt::Key key)
{
    guide.idle(PauseMs);
    bool isListed = false;
    const QObject owner;
    // Connected only after the pause, so rows that arrive late from an earlier key are not taken
    // for the answer to this one.
    QObject::connect(&results, &ExhibitorList::rowsChanged, &owner, [&isListed] { isListed = true; });
    return guide.timeUntilShown([&] { QTest::keyClick(&guide.window(), key); },
                                [&isListed] { return isListed; });
}

double timeBareStatement(LargeGuide& guide, SQLite::Database& database)
{
    // The guide's own SQL, so both sides run the same query. Preparing it counts towards the time,
    // fetching its text does not.
    const std::string sql = guide.services().model.commandText("SearchExhibitorsByName").toStdString();
    guide.idle(PauseMs);

    QElapsedTimer timer;
    timer.start();
    SQLite::Statement statement(database, sql);
    // The same two letters that the guide's side has typed.
    statement.bind("@SearchText", "%er%");
    statement.bind("@RegID", guide.services().state.myRegID.toStdString());
    // SQLite finds rows as they are stepped to, so the whole result has to be read for a fair
    // time.
    int count = 0;
    while (statement.executeStep())
        ++count;
    require(count >= FewestResults, "The statement found too few");
    guide.drawFrame();
    return millisecondsOn(timer);
}

Comparison measureSearchKeystroke()
{
    LargeGuide guide;
    guide.goTo("ExhSearchLand");
    const ExhibitorList& results = *qobject_cast<ExhibitorSearchLandingMain*>(guide.topCard())->results();
    SQLite::Database database(guide.databasePath().toStdString());
    guide.item("searchField")->forceActiveFocus();
    // Typed outside the comparison, so that each trial starts with "e" in the field.
    timeKey(guide, results, Qt::Key_E);

    // Only the second letter is timed. The Backspace returns to "e", and waiting for its rows
    // keeps that work out of the next trial.
    const Trial typeSecondLetter = [&] {
        const double time = timeKey(guide, results, Qt::Key_R);
        require(results.count() >= FewestResults, "The guide found too few");
        timeKey(guide, results, Qt::Key_Backspace);
        return time;
    };
    return compare(Rounds, typeSecondLetter, [&] { return timeBareStatement(guide, database); });
}

const Figure SearchKeystroke("search-keystroke", "ms", measureSearchKeystroke);

} // namespace
