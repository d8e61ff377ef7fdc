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

void addFloorObjects(ShowDatabase& database, const HallLayout& hall)
{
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

QHash<QString, QString> lookUp(ShowDatabase& database, const QString& query)
{
    QHash<QString, QString> values;
    for (const QStringList& row : database.rows(query))
        values.insert(row.at(0), row.at(1));
    return values;
}

} // namespace

ShowPlan demoShow()
{
    return {.exhibitors = 600,
            .sessions = 120,
            .halls = {{.hallID = "B",
                       .blocks = {10, 5},
                       .firstNumber = 1000,
                       .mostBooths = 370,
                       .pavilions = {{"1", {0, 0, 3, 1}}, {"2", {7, 1, 3, 1}}, {"3", {5, 4, 4, 1}}},
                       .rooms = {"Garden Stage", "Cedar Room", "Juniper Room", "Willow Room"},
                       .lounge = "Garden Lounge"},
                      {.hallID = "C",
                       .blocks = {8, 5},
                       .firstNumber = 3000,
                       .mostBooths = 300,
                       .pavilions = {{"4", {4, 0, 4, 1}}, {"5", {0, 3, 3, 1}}},
                       .rooms = {"Ember Theater", "Flint Room", "Press Room"},
                       .lounge = "Fireside Lounge"}}};
}

ShowPlan largeShow()
{
    ShowPlan plan = demoShow();
    plan.exhibitors = 10'000;
    plan.sessions = 2'000;
    plan.halls.first().blocks = {39, 17};
    plan.halls.first().mostBooths = 5'000;
    return plan;
}

void makeShow(const ShowPlan& plan, ShowDatabase& database, const QString& hallFolder)
{
    const auto scales = lookUp(database, "SELECT HallID, HallScale FROM Halls");
    const auto pavilions = lookUp(database, "SELECT PavID, Display FROM Pavilions");
    QList<HallLayout> halls;
    for (const HallPlan& hallPlan : plan.halls) {
        const HallLayout& hall = halls.emplace_back(layOutHall(hallPlan));
        addFloorObjects(database, hall);
        writePicture(hallFolder + '/' + hallPlan.hallID + ".png",
                     paintHall(hall, scales.value(hallPlan.hallID).toInt(), pavilions));
    }
    writePicture(hallFolder + "/OO.png", paintOverview());

    Dice dice(AppConfig::ShowID);
    Words words(SHOW_SOURCE_DIR "/words", dice);
    addExhibitors(database, words, dice, halls, plan.exhibitors);
    addProgramme(database, words, dice, halls, plan.sessions);
}
