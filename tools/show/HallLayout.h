#pragma once

#include <QList>
#include <QPolygon>
#include <QRect>
#include <QStringList>

#include <optional>

// All lengths are in inches, the unit of the booth coordinates.

/// The side of the smallest booth, and the width of an aisle.
inline constexpr int Cell = 120;

/// The blocks of booths that make up a pavilion.
struct PavilionPlan
{
    QString pavID;
    QRect blocks;
};

/// What the organiser decides about a hall: a grid of blocks with aisles between them, and rooms behind.
struct HallPlan
{
    QString hallID;
    QString name;
    /// The scale of its picture, in percent.
    int hallScale = 100;
    QSize blocks;
    int firstNumber = 0;
    std::optional<qsizetype> mostBooths;
    QList<PavilionPlan> pavilions;
    QStringList rooms;
    QString lounge;
};

/// A booth, a room or another object on a hall's floor.
struct FloorObject
{
    QString key;
    QString label;
    QString type;
    QPoint origin;
    QPolygon outline;
    int rotation = 0;
    QString pavID;
};

struct Aisle
{
    int number = 0;
    int x = 0;
};

/// Where everything in a hall stands.
struct HallLayout
{
    HallPlan plan;
    QSize size;
    QRect floor;
    QRect lounge;
    QList<Aisle> aisles;
    QList<FloorObject> objects;
};

/// The first aisle is the same in every hall and starts with one booth of each form.
HallLayout layOutHall(const HallPlan& plan);

/// The floor that a range of blocks takes up.
QRect areaOfBlocks(const QRect& blocks);
