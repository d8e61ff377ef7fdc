#pragma once

#include "card/base/Routes.h"
#include "card/common/PlannerList.h"
#include "globals/Request.h"

class DBModel;

/// How one result group of the keyword search is read and listed, and where its rows lead.
struct KeywordGroup
{
    Request<Rows> (DBModel::*request)(const QString& searchText) = nullptr;
    PlannerFields fields = {};
    QString secondLine = {};
    /// Whether featured exhibitors stand under a header row of their own.
    bool hasHeaderRows = false;
    /// Makes the card of the row with this identifier. Null if the rows lead nowhere.
    Routes::Card (*makeCard)(Routes& routes, const QString& id, const QString& title) = nullptr;
    /// The field that gives that card its title, if it is not the label.
    QString title = {};
};

/// The group that \a command lists; for an unknown one, a group without a request.
KeywordGroup keywordGroup(const QString& command);
int keywordGroupCount();
