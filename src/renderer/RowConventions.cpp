#include "renderer/RowConventions.h"

#include "globals/AppConfig.h"
#include "globals/Text.h"

#include <algorithm>

namespace {

bool isUnslotted(const Row& row)
{
    // Read as the number that it mostly is: a search's list asks this of each of its featured rows.
    const QVariant slotted = row.value(u"Slotted");
    if (slotted.typeId() == QMetaType::LongLong)
        return slotted.toLongLong() == 0;
    const QString text = textForm(slotted);
    return text.isEmpty() || text == u"0";
}

GroupPlace placeInGroup(qsizetype index, qsizetype count)
{
    if (count == 1)
        return GroupPlace::Single;
    return index == 0 ? GroupPlace::First : index == count - 1 ? GroupPlace::Last : GroupPlace::Middle;
}

} // namespace

bool isFeatured(const Row& row)
{
    return row.flag(u"bullet") || row.flag(u"Bullet");
}

Row headerRow(const QString& labelField, const QString& text)
{
    return {{labelField, text}};
}

bool isHeaderRow(const Row& row, QAnyStringView labelField)
{
    const QString label = row.text(labelField);
    return label == AppConfig::FeaturedExhHeader || label == AppConfig::ExhHeader;
}

Row noResultsRow(const QString& labelField, const QString& text)
{
    return {{labelField, text}, {"val", "noResults"}, {"bullet", "0"}};
}

bool isNoResultsRow(const Row& row)
{
    return row.text("val") == "noResults";
}

Rows orNoResults(const QString& labelField, Rows rows)
{
    return rows.isEmpty() ? Rows{noResultsRow(labelField)} : rows;
}

Rows withFeaturedSplit(const Rows& exhibitors, const QString& labelField, Unfeatured unfeatured)
{
    if (exhibitors.empty())
        return {noResultsRow(labelField)};

    const bool hasFeatured = exhibitors.first().flag("Slotted");
    if (!hasFeatured && unfeatured == Unfeatured::Bare)
        return exhibitors;

    Rows rows;
    rows.reserve(exhibitors.size() + 2);
    if (hasFeatured)
        rows.append(headerRow(labelField, AppConfig::FeaturedExhHeader));

    const auto others = hasFeatured ? std::ranges::find_if(exhibitors, isUnslotted) : exhibitors.begin();
    rows.append(exhibitors.begin(), others);
    if (others != exhibitors.end()) {
        rows.append(headerRow(labelField, AppConfig::ExhHeader));
        rows.append(others, exhibitors.end());
    }
    return rows;
}

Row withFeaturedIcon(Row row, const Rows& list, QAnyStringView labelField)
{
    if (isFeatured(row) && !row.contains(u"iconTexture") && !list.isEmpty()
        && isHeaderRow(list.first(), labelField))
        row.set("iconTexture", FeaturedIcon);
    return row;
}

Rows groupedRows(const QList<RowGroup>& groups, const QString& labelField)
{
    Rows rows;
    const auto add = [&rows](Row row, GroupPlace place) {
        row.set("groupPlace", static_cast<int>(place));
        rows.append(std::move(row));
    };
    for (const RowGroup& group : groups) {
        if (!group.header.isEmpty())
            add({{labelField, group.header}}, GroupPlace::Header);
        for (qsizetype index = 0; index < group.rows.size(); ++index)
            add(group.rows[index], placeInGroup(index, group.rows.size()));
        if (!group.footer.isEmpty())
            add({{labelField, group.footer}}, GroupPlace::Footer);
    }
    return rows;
}

GroupPlace groupPlaceOf(const Row& row)
{
    return static_cast<GroupPlace>(row.value("groupPlace").toInt());
}
