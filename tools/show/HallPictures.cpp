/*
 * Paints the floor of a hall, without its booths, and a map of the whole centre. paintHall scales
 * the painter once, so its helpers work in the inches of the HallLayout, text sizes included, and
 * each paints over what came before. paintOverview has no scale and places everything in pixels.
 * Both leave it to Canvas to shrink text that does not fit its box.
 */
#include "HallPictures.h"

#include "Canvas.h"
#include "HallLayout.h"
#include "globals/AppConfig.h"

namespace {

const QColor Navy(AppConfig::SideMenuBGColor);
const QColor Teal(AppConfig::SubCardBGColor);
const QColor Floor(0xF7F9F9);
const QColor Service(0xDDEBEF);
const QColor Lawn(0xDDEDD3);
const QColor Foliage(0x6FA672);

void drawPavilions(Canvas& canvas, const HallPlan& plan, const QHash<QString, QString>& names)
{
    static const QList<QColor> carpets{0xFCE9CF, 0xD9EEF7, 0xE2F1D8, 0xEFE2F3};
    for (qsizetype index = 0; index < plan.pavilions.size(); ++index) {
        const PavilionPlan& pavilion = plan.pavilions.at(index);
        // The colours start again with the fifth pavilion.
        const QColor carpet = carpets.at(index % carpets.size());
        // The carpet reaches 90 above the booths to hold the name. Aisles are 120 wide, so
        // neighbouring carpets stay 48 apart across and 8 apart down.
        const QRectF area = areaOfBlocks(pavilion.blocks).adjusted(-36, -90, 36, 22);
        canvas.panel(area, carpet, 30);
        // An ID that has no name in the hash gives an empty caption.
        canvas.text({area.topLeft(), QSizeF(area.width(), 86)}, names.value(pavilion.pavID).toUpper(), 52,
                    carpet.darker(240));
    }
}

void drawLounge(Canvas& canvas, const HallLayout& hall)
{
    const QRectF area = hall.lounge;
    canvas.panel(area, Lawn, 60);
    // Each disc is moved 24 percent of the way from its corner to the centre, which keeps it on
    // the lawn.
    for (const QPointF corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        canvas.disc(corner + (area.center() - corner) * 0.24, 38, Foliage);
    canvas.motif(squareAround(area.center() - QPointF(0, 90), 240), "parasol", Foliage.darker(140));
    canvas.text(area.adjusted(40, area.height() / 2 + 50, -40, -110), hall.plan.lounge, 72,
                Foliage.darker(180));
}

void drawAisleSigns(Canvas& canvas, const HallLayout& hall)
{
    const int top = areaOfBlocks({{0, 0}, hall.plan.blocks}).bottom() + 50;
    for (const Aisle& aisle : hall.aisles) {
        // Half of 190 to the left centres the sign on the aisle.
        const QRectF sign(aisle.x - 95, top, 190, 72);
        canvas.panel(sign, Teal, 36);
        canvas.text(sign, QString::number(aisle.number), 50, Qt::white);
    }
}

void drawLobby(Canvas& canvas, const HallLayout& hall)
{
    const QRectF floor = hall.floor;
    const QSizeF desk(floor.width() / 6, 190);
    const qreal top = floor.bottom() - desk.height() - 40;
    for (const auto& [place, name] :
         {std::pair{0.1, "Restrooms"}, {0.28, "Information"}, {0.72, "Coffee Bar"}, {0.9, "First Aid"}}) {
        // The place is the middle of a desk. On a floor 2400 wide desks are 400, so the first two
        // run from 40 to 440 and from 472 to 872 and do not touch; the middle stays free for the
        // hall's name.
        const QRectF area({floor.left() + floor.width() * place - desk.width() / 2, top}, desk);
        canvas.panel(area, Service, 24);
        canvas.text(area, name, 62, Teal);
    }
    // Half of the 130 lies beyond the floor's edge, so the door sits across the wall.
    const QRectF door(floor.center().x() - floor.width() / 10, floor.bottom() - 65, floor.width() / 5, 130);
    canvas.panel(door, Teal, 24);
    canvas.text(door, "ENTRANCE", 72, Qt::white);
    // This box is 180 tall and ends 20 above the door.
    canvas.text(door.translated(0, -180).adjusted(0, -20, 0, 30), "HALL " + hall.plan.hallID, 140, Navy,
                Qt::AlignCenter, QFont::Black);
}

void drawBuilding(Canvas& canvas, const QRectF& area, const QString& name, const QColor& roof, int size)
{
    canvas.panel(area, roof, 6, QPen(Navy, 2));
    // The name keeps to the top 52 at most, which leaves the foot of a tall building free for its
    // door.
    canvas.text({area.topLeft(), QSizeF(area.width(), std::min(area.height(), 52.0))}, name, size, Navy);
}

} // namespace

QImage paintHall(const HallLayout& hall, const QHash<QString, QString>& pavilionNames)
{
    const qreal pixelsPerInch = hall.plan.hallScale / 100.0 / AppConfig::UnitScaleFactor;
    Canvas canvas(hall.size * pixelsPerInch, Qt::white);
    // Strokes made before this line would be in pixels.
    canvas.painter().scale(pixelsPerInch, pixelsPerInch);

    // The pen is 20 wide and centred on an outline 10 outside the floor, so the wall's inner edge
    // meets the floor's edge.
    canvas.panel(hall.floor.adjusted(-10, -10, 10, 10), Floor, 24, QPen(Navy, 20));
    // The pavilions go first, so that the lounge covers any carpet that reaches under it.
    drawPavilions(canvas, hall.plan, pavilionNames);
    drawLounge(canvas, hall);
    drawAisleSigns(canvas, hall);
    drawLobby(canvas, hall);
    return canvas.finish();
}

QImage paintOverview()
{
    // Each point is the middle of its hall's foot. Hall B spans 106 to either side and ends at y
    // 183, so changing the point moves the door and the foot of the building together.
    constexpr QPointF DoorB(446, 183);
    constexpr QPointF DoorC(238, 160);
    const QColor paving(0xECEFF0);
    Canvas canvas({684, 460}, Qt::white);

    canvas.panel({8, 6, 668, 448}, Lawn, 14);
    canvas.panel({8, 396, 668, 36}, QColor(0xC5CDD1));
    canvas.text({8, 396, 668, 36}, "LANTERN BOULEVARD", 14, Navy);
    // The path and the concourse come before the buildings, which cover part of them.
    canvas.panel({292, 300, 100, 96}, paving);
    canvas.panel({96, 140, 492, 116}, paving, 10, QPen(Navy, 2));
    canvas.text({96, 200, 492, 44}, "Grand Concourse", 18, Teal);
    drawBuilding(canvas, {DoorC.x() - 82, 22, 164, DoorC.y() - 22}, "HALL C", 0xFCE9CF, 26);
    drawBuilding(canvas, {DoorB.x() - 106, 18, 212, DoorB.y() - 18}, "HALL B", 0xD9EEF7, 26);
    drawBuilding(canvas, {262, 256, 160, 52}, "Registration", Qt::white, 16);
    drawBuilding(canvas, {96, 256, 130, 52}, "Food Court", Qt::white, 16);
    drawBuilding(canvas, {458, 256, 130, 52}, "Ballroom", Qt::white, 16);
    // The third door is at the foot of Registration: 262 + 80 across and 256 + 52 down.
    for (const QPointF door : {DoorB, DoorC, QPointF(342, 308)})
        canvas.panel({door.x() - 22, door.y() - 4, 44, 8}, Teal, 4);
    canvas.text({292, 318, 100, 40}, "Main Entrance", 14, Teal);
    canvas.panel({470, 336, 170, 48}, paving, 8);
    canvas.text({470, 336, 170, 48}, "Shuttles & Taxis", 15, Teal);
    canvas.oval({80, 330, 150, 50}, QColor(0xB5DCEB));
    for (const QPointF tree : {QPointF(50, 60),
                               {104, 84},
                               {46, 170},
                               {52, 280},
                               {258, 352},
                               {428, 352},
                               {626, 64},
                               {636, 160},
                               {630, 262}})
        canvas.motif(squareAround(tree, 44), "tree", Foliage);
    return canvas.finish();
}
