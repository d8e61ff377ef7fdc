#pragma once

#include "HallLayout.h"

class ShowDatabase;

/// How big a show is, and how its halls are arranged.
struct ShowPlan
{
    int exhibitors = 0;
    int sessions = 0;
    QList<HallPlan> halls;
};

ShowPlan demoShow();
/// For the benchmarks.
ShowPlan largeShow();

/// Fills the database, and paints the hall pictures into `hallFolder`.
void makeShow(const ShowPlan& plan, ShowDatabase& database, const QString& hallFolder);
