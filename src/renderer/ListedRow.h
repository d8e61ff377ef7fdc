#pragma once

#include "models/Row.h"
#include "renderer/RowLook.h"

/// A row as the view that draws it reads it.
struct ListedRow
{
    Q_GADGET
    QML_VALUE_TYPE(listedRow)
    Q_PROPERTY(bool hasStar READ hasStar)
    Q_PROPERTY(bool inPlanner READ inPlanner)

public:
    Row row;

    bool hasStar() const { return row.contains("inPlanner"); }
    bool inPlanner() const { return row.value("inPlanner").toBool(); }

    Q_INVOKABLE QString text(const QString& field) const;
    Q_INVOKABLE bool takesTaps(const QString& labelField) const;
    Q_INVOKABLE RowLook look(RowKind::Kind kind, bool down, bool selected) const;

    bool operator==(const ListedRow&) const = default;
};
