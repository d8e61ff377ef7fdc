#include "renderer/RowListModel.h"

#include "renderer/ListedRow.h"

namespace {

constexpr int RecordRole = Qt::UserRole;

} // namespace

RowListModel::RowListModel(Rows rows, QObject* parent)
    : QAbstractListModel(parent)
    , m_rows(std::move(rows))
{}

const Row& RowListModel::at(int index) const
{
    static const Row none;
    return contains(index) ? m_rows[index] : none;
}

void RowListModel::reset(Rows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit rowsChanged();
}

void RowListModel::reload(Rows rows)
{
    const int oldCount = count();
    const int newCount = static_cast<int>(rows.size());
    if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        m_rows = std::move(rows);
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        m_rows = std::move(rows);
        endRemoveRows();
    } else {
        m_rows = std::move(rows);
    }

    if (const int kept = std::min(oldCount, newCount); kept > 0)
        emit dataChanged(index(0), index(kept - 1));
    emit rowsChanged();
}

void RowListModel::replace(Rows rows)
{
    reload(std::move(rows));
    emit rewound();
}

void RowListModel::setField(int index, const QString& field, const QVariant& value)
{
    if (!contains(index))
        return;
    m_rows[index].set(field, value);
    emit dataChanged(this->index(index), this->index(index));
    emit rowsChanged();
}

int RowListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RowListModel::data(const QModelIndex& index, int role) const
{
    return role == RecordRole ? QVariant::fromValue(ListedRow{shownAt(index.row())}) : QVariant();
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    return {{RecordRole, "record"}};
}
