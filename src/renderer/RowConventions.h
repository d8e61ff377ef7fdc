#pragma once

#include "models/Row.h"

/// The rows and fields that cards add to an answer before they list it.

/// What a row holds in "iconTexture" to show the featured icon when its bullet flag is set.
inline const QString FeaturedIcon = "ico-featured-exhibitor";

bool isFeatured(const Row& row);

/// \a text is one of the two header texts of AppConfig.
Row headerRow(const QString& labelField, const QString& text);
bool isHeaderRow(const Row& row, QAnyStringView labelField);

/// The row that stands in for an empty answer, or gives a hint in its place. It takes no taps.
Row noResultsRow(const QString& labelField, const QString& text = "No Results");
bool isNoResultsRow(const Row& row);
/// \a rows, or the "No Results" row if there are none.
Rows orNoResults(const QString& labelField, Rows rows);

/// How an exhibitor list that does not begin with a featured exhibitor is shown.
enum class Unfeatured { UnderHeader, Bare };

/// Puts the featured exhibitors, which come first, and the others under their header rows. Without
/// exhibitors there is only the "No Results" row.
Rows withFeaturedSplit(const Rows& exhibitors, const QString& labelField, Unfeatured unfeatured);
/// \a row of \a list as it is shown: where withFeaturedSplit() has put header rows, a featured exhibitor
/// gets the featured icon. Only the rows on the screen are given it, so that thousands need not be copied.
Row withFeaturedIcon(Row row, const Rows& list, QAnyStringView labelField);

struct RowGroup
{
    QString header;
    Rows rows;
    QString footer;
};

enum class GroupPlace { Middle, First, Last, Single, Header, Footer };

/// The rows of a grouped list, each marked with its place. An empty header or footer is left out.
Rows groupedRows(const QList<RowGroup>& groups, const QString& labelField);
GroupPlace groupPlaceOf(const Row& row);
