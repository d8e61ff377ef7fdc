/*
 * Turns the plan of a hall into the places of its booths, rooms and lounge. layOutHall measures
 * the floor and the lounge from the grid of blocks, then addBooths fills the grid column by
 * column, and the rooms and the lounge follow. They all append to one list, and booths must come
 * first, because addBooths takes the list's size as its count of booths. The dice are seeded with
 * the hall's ID, so one hall's booths do not depend on another's.
 */
#include "HallLayout.h"

#include "Dice.h"

namespace {

// A block is a column of square bays, each of which is divided into booths.
constexpr int BaySide = 2 * Cell;
constexpr int BaysInBlock = 3;
constexpr QSize BlockSize(BaySide, (BaysInBlock * BaySide));
// Blocks are 240 by 720 and start every 360 across and 840 down, which leaves aisles of 120.
constexpr QSize BlockPitch = BlockSize + QSize(Cell, Cell);
constexpr int Surround = Cell;
constexpr int RoomDepth = 3 * Cell;
constexpr int LobbyDepth = 4 * Cell;
constexpr QPoint FirstBlock(Surround + Cell, Surround + RoomDepth + 2 * Cell);
/// Kept free around each booth, so that neighbours of one colour can be told apart.
constexpr int Gap = 3;

// The origin is relative to the bay's corner, and the outline to the origin.
struct Form
{
    QPoint origin;
    QPolygon outline;
    int rotation = 0;
};

QPolygon closed(QList<QPoint> corners)
{
    corners.append(corners.first());
    return corners;
}

QPolygon box(int width, int height)
{
    return closed({{0, 0}, {width, 0}, {width, height}, {0, height}});
}

// For cells(1, 0, 1, 2) the origin is (123, 3) and the box is 114 by 234. Booths side by side are
// thus 6 apart.
Form cells(int column, int row, int across, int down)
{
    return {QPoint(column * Cell + Gap, row * Cell + Gap),
            box(across * Cell - 2 * Gap, down * Cell - 2 * Gap)};
}

struct Bay
{
    int weight;
    QList<Form> booths;
};

const QList<Bay>& bays()
{
    constexpr int Side = BaySide - 2 * Gap;
    constexpr int Arm = Cell - 2 * Gap;
    constexpr int Cut = Cell / 2;
    constexpr QPoint Corner(Gap, Gap);
    static const QPolygon ell = closed({{0, 0}, {Side, 0}, {Side, Arm}, {Arm, Arm}, {Arm, Side}, {0, Side}});
    static const QPolygon octagon = closed({{Cut, 0},
                                            {Side - Cut, 0},
                                            {Side, Cut},
                                            {Side, Side - Cut},
                                            {Side - Cut, Side},
                                            {Cut, Side},
                                            {0, Side - Cut},
                                            {0, Cut}});
    // The order counts, as the first column takes the bays by index. The turned boxes are sized to
    // stay within a bay of 240: a side of 165 has a diagonal of 233.
    static const QList<Bay> all{
        {10, {cells(0, 0, 2, 2)}},
        {28, {cells(0, 0, 1, 1), cells(1, 0, 1, 1), cells(0, 1, 1, 1), cells(1, 1, 1, 1)}},
        {4, {{Corner, ell}, cells(1, 1, 1, 1)}},
        {1, {{{Cell, Gap}, box(165, 165), 45}}},
        {1, {{{Gap, 87}, box(168, 168), -30}}},
        {1, {{Corner, octagon}}},
        {10, {cells(0, 0, 2, 1), cells(0, 1, 2, 1)}},
        {8, {cells(0, 0, 1, 2), cells(1, 0, 1, 2)}},
        {12, {cells(0, 0, 2, 1), cells(0, 1, 1, 1), cells(1, 1, 1, 1)}},
        {10, {cells(0, 0, 1, 1), cells(0, 1, 1, 1), cells(1, 0, 1, 2)}},
    };
    return all;
}

Bay anyBay(Dice& dice)
{
    // Each bay goes in as many times as its weight, so an even pick is a weighted one: 28 of 85
    // lots are four small booths.
    QList<Bay> lots;
    for (const Bay& bay : bays())
        lots.insert(lots.size(), bay.weight, bay);
    return dice.pick(lots);
}

// The block is a place in the grid, not in inches. An empty ID means no pavilion.
QString pavilionAt(const HallPlan& plan, QPoint block)
{
    for (const PavilionPlan& pavilion : plan.pavilions) {
        if (pavilion.blocks.contains(block))
            return pavilion.pavID;
    }
    return {};
}

void addBooths(HallLayout& hall)
{
    const HallPlan& plan = hall.plan;
    Dice dice(plan.hallID);
    int number = plan.firstNumber;
    for (int column = 0; column < plan.blocks.width(); ++column) {
        // A block is 240 wide, so this x is the middle of the column.
        hall.aisles.append({number, areaOfBlocks({column, 0, 1, 1}).left() + Cell});
        for (int place = 0; place < plan.blocks.height() * BaysInBlock; ++place) {
            // Place 4 is bay 1 of block 1, and its corner is 240 below the block's top.
            const QPoint block(column, place / BaysInBlock);
            const QPoint corner =
                areaOfBlocks({block, block}).topLeft() + QPoint(0, place % BaysInBlock * BaySide);
            if (hall.lounge.contains(corner))
                continue;
            const Bay bay = column == 0 ? bays().at(place % bays().size()) : anyBay(dice);
            for (const Form& form : bay.booths) {
                // Without a limit, the empty optional equals no size. At the limit the rest of the
                // hall stays empty, even in the middle of a bay.
                if (hall.objects.size() == plan.mostBooths)
                    return;
                const QString key = QString::number(++number);
                hall.objects.append({key, plan.hallID + key, "booth", corner + form.origin, form.outline,
                                     form.rotation, pavilionAt(plan, block)});
            }
        }
        // The next column starts at a new hundred: 137 goes to 200, so its first booth is 201, and
        // 200 itself goes to 300.
        number += 100 - number % 100;
    }
}

void addRooms(HallLayout& hall)
{
    constexpr int Wall = 12;
    // The plan must name at least one room, as the width is divided by their number.
    const int width = hall.floor.width() / int(hall.plan.rooms.size());
    QPoint corner = hall.floor.topLeft() + QPoint(Wall, Wall);
    for (const QString& room : hall.plan.rooms) {
        hall.objects.append({room, room, "room", corner, box(width - 2 * Wall, RoomDepth - Wall)});
        corner.rx() += width;
    }
}

} // namespace

QRect areaOfBlocks(const QRect& blocks)
{
    // The last block has no aisle after it, hence the Cell taken off: two blocks across are 2 *
    // 360 - 120 = 600.
    return {FirstBlock.x() + blocks.x() * BlockPitch.width(),
            FirstBlock.y() + blocks.y() * BlockPitch.height(), blocks.width() * BlockPitch.width() - Cell,
            blocks.height() * BlockPitch.height() - Cell};
}

HallLayout layOutHall(const HallPlan& plan)
{
    const QRect booths = areaOfBlocks({{0, 0}, plan.blocks});
    HallLayout hall{plan};
    hall.floor = {QPoint(Surround, Surround), booths.bottomRight() + QPoint(Cell, LobbyDepth)};
    hall.size = hall.floor.size() + QSize(2 * Surround, 2 * Surround);
    // Two middle columns of one row: in a grid of 6 by 4, columns 2 and 3 of row 2. addBooths
    // reads this to leave the place free, so it must be set first.
    hall.lounge = areaOfBlocks({plan.blocks.width() / 2 - 1, plan.blocks.height() / 2, 2, 1});

    addBooths(hall);
    addRooms(hall);
    // The hall's picture shows the lounge, so it is of a type that the guide does not draw.
    hall.objects.append({plan.lounge, plan.lounge, "area", hall.lounge.topLeft(),
                         box(hall.lounge.width(), hall.lounge.height())});
    return hall;
}
