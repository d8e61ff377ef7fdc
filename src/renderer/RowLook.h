#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Row;

/// The ways in which a list can draw its rows.
namespace RowKind {
Q_NAMESPACE
QML_ELEMENT

enum Kind {
    DefaultListItemRenderer,
    /// Exhibitors: header rows and the featured icon.
    SearchListItemRenderer,
    /// The planner and the messages: the visited look and the featured icon.
    VeltoExhibitorListItemRenderer,
    /// Sessions.
    AccessoryButtonListItemRenderer,
    /// Menus in which some entry has a picture.
    DrillDownListItemRenderer,
    /// Menus without pictures.
    NewDrillDownListItemRenderer,
    /// Booths, on one line.
    AccessoryListItemRenderer,
    SideMenuListItemRenderer,
    PickerListItemRenderer,
    GroupedListItemRenderer,
    InsetGroupedListItemRenderer,
};
Q_ENUM_NS(Kind)

} // namespace RowKind

/// What one row shows in one state. Textures and formats are names; lengths are design sizes.
struct RowLook
{
    Q_GADGET
    QML_VALUE_TYPE(rowLook)
    Q_PROPERTY(QString skin MEMBER skin)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString placeholder MEMBER placeholder)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString mark MEMBER mark)
    Q_PROPERTY(QString format MEMBER format)
    Q_PROPERTY(QString secondLineFormat MEMBER secondLineFormat)
    Q_PROPERTY(int minHeight MEMBER minHeight)
    Q_PROPERTY(int leftPadding MEMBER leftPadding)
    Q_PROPERTY(int topPadding MEMBER topPadding)
    Q_PROPERTY(int rightPadding MEMBER rightPadding)
    Q_PROPERTY(int bottomPadding MEMBER bottomPadding)
    Q_PROPERTY(int labelOffset MEMBER labelOffset)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment)
    Q_PROPERTY(bool alignBottom MEMBER alignBottom)
    Q_PROPERTY(bool html MEMBER html)
    Q_PROPERTY(bool wraps MEMBER wraps)

public:
    QString skin;
    /// The background of a row without a skin.
    QColor color = Qt::transparent;
    /// A background that gives the row its height, and what stands in for it until it is loaded.
    QString picture;
    QString placeholder;
    /// Left of the label.
    QString icon;
    /// Right of the label, shown while the row is selected; its room is always kept.
    QString mark;
    QString format = "listLightTextFormat";
    /// Also that of the text at the right end of the row.
    QString secondLineFormat = "smallLightTextFormat";
    int minHeight = 88;
    int leftPadding = 20;
    int topPadding = 8;
    int rightPadding = 24;
    int bottomPadding = 8;
    int labelOffset = 0;
    int horizontalAlignment = Qt::AlignLeft;
    bool alignBottom = false;
    bool html = false;
    bool wraps = true;

    bool operator==(const RowLook&) const = default;
};

struct RowState
{
    bool down = false;
    bool selected = false;

    bool isLit() const { return down || selected; }
};

RowLook rowLook(const Row& row, RowKind::Kind kind, RowState state = {});
