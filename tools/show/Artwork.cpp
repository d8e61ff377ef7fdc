/*
 * Paints logos, banners, portraits and scenes from the texts they are given. A Dice seeded with
 * such a text picks colours, shapes and places, and a Canvas takes the strokes from back to front.
 * Throws move one generator on, so adding, dropping or reordering one changes those after it in
 * the same picture. brandOf seeds a Dice of its own, which keeps a company's colour and mark alike
 * in its logo and its banner.
 */
#include "Artwork.h"

#include "Canvas.h"
#include "Dice.h"

#include <QPainterPath>

#include <algorithm>

namespace {

// Each name is also that of a file in the motifs folder, without ".svg". paintScene takes three of
// them, so the list can't be shorter than that.
const QStringList Furniture{"chair", "fire", "fountain", "grill", "lantern", "parasol", "pergola", "planter"};

/// The motifs in any order, but led by those that `name` mentions.
QStringList motifsFor(const QString& name, const QStringList& motifs, Dice& dice)
{
    // The partition is stable, so both groups keep their shuffled order. For "Lantern Court" the
    // lantern comes first and the other motifs follow as thrown.
    QStringList ordered = dice.shuffled(motifs);
    std::ranges::stable_partition(
        ordered, [&](const QString& motif) { return name.contains(motif, Qt::CaseInsensitive); });
    return ordered;
}

struct Brand
{
    QColor colour;
    QString motif;
    /// Of the badge's side; a half makes it round.
    qreal rounding;
};

Brand brandOf(const QString& company)
{
    static const QList<QRgb> colours{0x1F6F54, 0xB4492D, 0x24557F, 0x7A4A21, 0x5B3F82,
                                     0x0F7A85, 0x9C2F4F, 0x4F6B1E, 0x37474F, 0xB0650F};
    Dice dice(company);
    // Braces evaluate from left to right, which fixes the order of the throws: colour, motif,
    // rounding.
    return {dice.pick(colours), motifsFor(company, Furniture + QStringList{"leaf", "tree"}, dice).first(),
            dice.pick<qreal>({0.06, 0.24, 0.5})};
}

void drawBadge(Canvas& canvas, const QRectF& square, const Brand& brand, const QColor& ground,
               const QColor& ink)
{
    canvas.panel(square, ground, square.width() * brand.rounding);
    // At 0.62 of the side, the motif's corners lie 0.44 of the side from the centre, within the
    // 0.5 of a round badge.
    canvas.motif(squareAround(square.center(), square.width() * 0.62), brand.motif, ink);
}

QLinearGradient blend(QPointF from, const QColor& first, QPointF to, const QColor& last)
{
    // The points are in the painter's coordinates, not parts of the shape that is filled.
    QLinearGradient gradient(from, to);
    gradient.setStops({{0, first}, {1, last}});
    return gradient;
}

/// Fills everything below a line that rolls about `level` by up to `swell`.
void drawHills(Canvas& canvas, Dice& dice, qreal level, qreal swell, const QColor& colour)
{
    constexpr int Slopes = 4;
    const QRectF area = canvas.area();
    const qreal run = area.width() / Slopes;
    int side = dice.pick<int>({-1, 1});
    QPainterPath hills({0, level});
    for (int slope = 0; slope < Slopes; ++slope, side = -side) {
        const QPointF from = hills.currentPosition();
        // The ends alternate above and below the level, 30 to 100 percent of the swell away. With
        // level 105 and swell 30 they lie at 75 to 96 or at 114 to 135.
        const QPointF to(from.x() + run, level + side * swell * dice.between(30, 100) / 100);
        // Both control points are level with their ends, so the line is flat at each join and the
        // slopes meet without a kink.
        hills.cubicTo(from + QPointF(run / 2, 0), to - QPointF(run / 2, 0), to);
    }
    // Down to the foot and along it; the fill closes the left side.
    hills.lineTo(area.bottomRight());
    hills.lineTo(area.bottomLeft());
    canvas.painter().fillPath(hills, colour);
}

void drawStringLights(Canvas& canvas, qreal sag, const QColor& wire)
{
    constexpr int Bulbs = 16;
    const qreal width = canvas.area().width();
    QPainterPath line({0, sag / 3});
    line.quadTo({width * 0.45, sag * 2}, {width, 0});
    canvas.painter().strokePath(line, QPen(wire, 2));
    for (int bulb = 0; bulb < Bulbs; ++bulb) {
        // The half keeps the bulbs off the ends of the wire: they sit at 1/32, 3/32 and so on up
        // to 31/32 of the curve.
        const QPointF centre = line.pointAtPercent((bulb + 0.5) / Bulbs) + QPointF(0, 6);
        canvas.disc(centre, 14, QColor(255, 236, 170, 60));
        canvas.disc(centre, 6, QColor(0xFFF1C2));
    }
}

/// The colours of one time of day, from the top of a scene to its foot.
struct Light
{
    QColor sky, horizon, sun, far, near, ground;
};

// The colours go by position, in the order of Light's fields. Adding, removing or moving a row can
// give an existing scene another light.
const QList<Light> Lights{
    {0x2F6F95, 0xFBD49B, 0xFFF3D1, 0x8FA9A3, 0x4F8583, 0x0D3340},
    {0x4B3F78, 0xF7A877, 0xFFE2A8, 0xC27F86, 0x855A7D, 0x261D3D},
    {0x5BB2D6, 0xE3F4EE, 0xFFFBE0, 0x9CCBA4, 0x5FA578, 0x12402F},
    {0xD9694A, 0xFCDC94, 0xFFF6DC, 0xDE9A66, 0xB0683F, 0x3D2018},
    {0x0F3F63, 0x7CCBCB, 0xF2FBF7, 0x4F9DA8, 0x2C7489, 0x06243A},
};

} // namespace

QImage paintLogo(const QString& company)
{
    const Brand brand = brandOf(company);
    Canvas canvas({640, 144}, Qt::transparent);
    drawBadge(canvas, {4, 4, 136, 136}, brand, brand.colour, Qt::white);
    // The box ends at 636, which leaves the margin of 4 that the badge has on its side.
    canvas.text({162, 4, 474, 136}, company, 54, brand.colour.darker(125), Qt::AlignVCenter, QFont::Black);
    return canvas.finish();
}

QImage paintBanner(const QString& company, const QString& slogan)
{
    const Brand brand = brandOf(company);
    // The slogan seeds only the hills, so a new slogan leaves the brand as it was.
    Dice dice(slogan);
    Canvas canvas({960, 150}, brand.colour);
    canvas.panel(canvas.area(), blend({0, 0}, brand.colour.darker(150), {960, 0}, brand.colour.lighter(115)));
    drawHills(canvas, dice, 105, 30, QColor(255, 255, 255, 18));
    canvas.motif({820, 26, 124, 124}, "tree", brand.colour.darker(135));
    drawBadge(canvas, {28, 21, 108, 108}, brand, Qt::white, brand.colour);
    canvas.text({164, 16, 640, 66}, company, 50, Qt::white, Qt::AlignVCenter, QFont::Black);
    canvas.text({164, 82, 640, 46}, slogan, 34, 0xFFF1C2, Qt::AlignVCenter, QFont::Normal);
    return canvas.finish();
}

QImage paintPortrait(const QString& person)
{
    Dice dice(person);
    const QColor wall = dice.pick<QRgb>({0xCFE5E8, 0xF3E2C7, 0xD9E6CF, 0xE4D9EC, 0xF4D6CC});
    const QColor skin = dice.pick<QRgb>({0xF5D0B5, 0xE8B48F, 0xC98E63, 0xA06A45, 0x7A4E32});
    const QColor hair = dice.pick<QRgb>({0x24201F, 0x4A2F20, 0x7E4B26, 0xC49A4E, 0x9DA0A3});
    const QColor features(0x2B2220);
    Canvas canvas({360, 360}, wall);
    QPainter& painter = canvas.painter();

    canvas.disc({180, 180}, 158, wall.lighter(106));
    // 130 stands twice, so half of the choices are short hair. The longest reaches y 293, and the
    // clothes, which start at 262, are painted over its end.
    const int hairLength = dice.pick<int>({130, 130, 185, 235});
    canvas.panel({104, 58, 152, qreal(hairLength)}, hair, 70);
    // The panel runs on to y 462, past the picture's foot, so only its upper corners show, as
    // round shoulders.
    canvas.panel({58, 262, 244, 200}, brandOf(person).colour, 84);
    canvas.oval({140, 238, 80, 68}, Qt::white);
    canvas.panel({153, 210, 54, 82}, skin.darker(112), 27);
    canvas.oval({106, 150, 148, 40}, skin.darker(106));
    canvas.oval({117, 84, 126, 160}, skin);
    const int parting = dice.between(150, 210);
    QPainterPath fringe({112, 152});
    // Over the crown from temple to temple, then back in two curves that meet at the parting.
    fringe.cubicTo({100, 48}, {260, 48}, {248, 152});
    fringe.quadTo({232, 122}, QPointF(parting, 104));
    fringe.quadTo({128, 122}, {112, 152});
    painter.fillPath(fringe, hair);

    const bool glasses = dice.percent(35);
    for (const qreal x : {154, 206}) {
        canvas.disc({x, 162}, 5.5, features);
        canvas.panel({x - 12, 140, 24, 4}, hair.darker(120), 2);
        if (glasses)
            canvas.panel({x - 21, 148, 42, 30}, Qt::NoBrush, 12, QPen(features, 3));
    }
    // One lens ends at 175 and the other starts at 185; the bridge fills the 10 between them.
    if (glasses)
        canvas.panel({175, 158, 10, 3}, features);
    canvas.oval({172, 180, 16, 11}, skin.darker(115));
    painter.setBrush(Qt::white);
    // Angles are in sixteenths of a degree and a negative span runs clockwise, so this is the
    // lower half of the ellipse: a smile. The oval before it left the painter without a pen, so it
    // has no outline.
    painter.drawChord(QRectF(158, 188, 44, 32), 0, -180 * 16);
    return canvas.finish();
}

QImage paintScene(const QString& name, QSize size)
{
    Dice dice(name);
    const Light light = dice.pick(Lights);
    const qreal width = size.width();
    const qreal height = size.height();
    // The lowest 76 pixels are the terrace. The heights above it are parts of what is left, so the
    // picture must be taller than 76.
    const qreal terrace = height - 76;
    Canvas canvas(size, light.ground);

    canvas.panel(canvas.area(), blend({0, 0}, light.sky, {0, terrace * 0.72}, light.horizon));
    const QPointF sun(width * dice.between(15, 85) / 100, terrace * 0.46);
    canvas.disc(sun, terrace * 0.24, QColor(255, 255, 255, 36));
    canvas.disc(sun, terrace * 0.14, light.sun);
    drawHills(canvas, dice, terrace * 0.62, terrace * 0.11, light.far);
    drawHills(canvas, dice, terrace * 0.8, terrace * 0.07, light.near);
    for (int tree = 0; tree < 7; ++tree) {
        // With the terrace at 400, trees are 96 to 168 high. Their left edge falls between -4 and
        // 96 percent of the width, so the picture's sides may cut them.
        const qreal side = terrace * dice.between(24, 42) / 100;
        canvas.motif({width * dice.between(-4, 96) / 100, terrace - side, side, side}, "tree",
                     light.near.darker(118));
    }
    if (dice.percent(60))
        drawStringLights(canvas, terrace * 0.15, light.ground);

    // The first name goes to the middle, which is also the largest of the three places.
    QStringList furniture = motifsFor(name, Furniture, dice);
    // Where each piece stands, as a part of the width, and its size, as a part of the height above the
    // terrace.
    for (const auto& [place, share] : {std::pair{0.48, 0.62}, {0.15, 0.36}, {0.82, 0.4}}) {
        const qreal side = terrace * share;
        // One pixel deeper than the terrace's edge, so that no seam shows where the terrace is
        // painted over it in the same colour.
        canvas.motif({width * place - side / 2, terrace - side + 1, side, side}, furniture.takeFirst(),
                     light.ground);
    }
    canvas.panel({0, terrace, width, height - terrace}, light.ground);
    return canvas.finish();
}
