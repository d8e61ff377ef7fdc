/*
 * Describes two sizes of show and turns either into database rows and hall pictures. Each hall is
 * laid out once, and that layout serves its rows, its picture and later the exhibitors and
 * sessions. Exhibitors must come before the programme, which draws companies and sponsors from
 * them.
 */
#include "Show.h"

#include "Dice.h"
#include "Exhibitors.h"
#include "Files.h"
#include "HallPictures.h"
#include "Programme.h"
#include "ShowDatabase.h"
#include "Words.h"
#include "globals/AppConfig.h"

namespace {

QString pointText(QPoint point)
{
    return QString("%1,%2").arg(point.x()).arg(point.y());
}

// The display order is the number of halls already stored, so halls appear in the order of the
// calls. The background date must stay later than the one `serveHallPictures` gives the served
// files. An outline becomes one text, such as "0,0|20,0|20,10".
void addHall(ShowDatabase& database, const HallLayout& hall)
{
    database.insert("Halls", {{"HallID", hall.plan.hallID},
                              {"display", hall.plan.name},
                              {"DisplayOrder", database.count("Halls")},
                              {"HallScale", hall.plan.hallScale},
                              {"HallBackgroundDate", "2016-10-01 00:00:00"}});
    for (const FloorObject& object : hall.objects) {
        QStringList points;
        for (const QPoint corner : object.outline)
            points.append(pointText(corner));
        database.insert("Builder", {{"HallID", hall.plan.hallID},
                                    {"Booth", object.key},
                                    {"BoothDisplay", object.label},
                                    {"ObjectType", object.type},
                                    {"StartXY", pointText(object.origin)},
                                    {"Points", points.join('|')},
                                    {"Rotate", object.rotation}});
    }
}

} // namespace

ShowPlan demoShow()
{
    // The session count is a total that includes the seed rows: with 20 of them, `addProgramme`
    // invents 100. The hall ID also names the hall's picture file.
    return {.exhibitors = 600,
            .sessions = 120,
            .halls = {{.hallID = "B",
                       .name = "Garden Hall (B)",
                       .hallScale = 400,
                       .blocks = {10, 5},
                       .firstNumber = 1000,
                       .pavilions = {{"1", {0, 0, 3, 1}}, {"2", {7, 1, 3, 1}}, {"3", {5, 4, 4, 1}}},
                       .rooms = {"Garden Stage", "Cedar Room", "Juniper Room", "Willow Room"},
                       .lounge = "Garden Lounge"},
                      {.hallID = "C",
                       .name = "Hearth Hall (C)",
                       .hallScale = 450,
                       .blocks = {8, 5},
                       .firstNumber = 3000,
                       .pavilions = {{"4", {4, 0, 4, 1}}, {"5", {0, 3, 3, 1}}},
                       .rooms = {"Ember Theater", "Flint Room", "Kiln Room"},
                       .lounge = "Fireside Lounge"}}};
}

ShowPlan largeShow()
{
    // Only the first hall grows, so hall B must stay first in `demoShow`. Rooms, pavilions and the
    // other hall are the same in both shows.
    ShowPlan plan = demoShow();
    plan.exhibitors = 10'000;
    plan.sessions = 2'000;
    plan.halls.first().blocks = {39, 17};
    plan.halls.first().mostBooths = 5'000;
    plan.halls.first().hallScale = 300; // keeps its picture within 4,096 pixels
    return plan;
}

void makeShow(const ShowPlan& plan, ShowDatabase& database, const QString& hallFolder)
{
    QHash<QString, QString> pavilions;
    for (const QStringList& row : database.rows("SELECT PavID, Display FROM Pavilions"))
        pavilions.insert(row.at(0), row.at(1));

    QList<HallLayout> halls;
    for (const HallPlan& hallPlan : plan.halls) {
        // This reference holds only until the next `emplace_back`, which may move the list's
        // elements, so it must not be kept beyond this pass.
        const HallLayout& hall = halls.emplace_back(layOutHall(hallPlan));
        addHall(database, hall);
        writePicture(hallFolder + '/' + hallPlan.hallID + ".png", paintHall(hall, pavilions));
    }
    writePicture(hallFolder + "/OO.png", paintOverview());

    Dice dice(AppConfig::ShowID);
    Words words(SHOW_SOURCE_DIR "/words", dice);
    addExhibitors(database, words, dice, halls, plan.exhibitors);
    addProgramme(database, words, dice, halls, plan.sessions);
}
