#pragma once

#include <QHash>
#include <QImage>
#include <QString>

struct HallLayout;

/// Everything of a hall but its booths and rooms, which the guide draws over it.
QImage paintHall(const HallLayout& hall, const QHash<QString, QString>& pavilionNames);

/// The grounds, with the doors of halls B and C where the directions put their markers.
QImage paintOverview();
