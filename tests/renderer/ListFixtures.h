#pragma once

#include "renderer/RowListModel.h"
#include "theme/ThemedScreen.h"

/// Rows whose "name" is "Row 0", "Row 1" and so on.
inline Rows numberedRows(int count)
{
    Rows rows;
    for (int index = 0; index < count; ++index)
        rows.append({{"name", QString("Row %1").arg(index)}});
    return rows;
}

/// Shows a control that knows \a model as `rows` and calls `sheet.note()` with what it raises.
inline QQuickItem* showWithRows(ThemedScreen& screen, RowListModel& model, const QByteArray& control)
{
    return screen.show(R"(
        required property RowListModel rows
        property string notes
        function note(text) { notes += text + ";" }
        )" + control,
                       {{"rows", QVariant::fromValue(&model)}}, "Guide.Renderer");
}
