#pragma once

#include "models/Row.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The rows of a list or a picker. It does no work for a row until a view shows that row.
class RowListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    explicit RowListModel(Rows rows = {}, QObject* parent = nullptr);

    int count() const { return static_cast<int>(m_rows.size()); }
    const Rows& rows() const { return m_rows; }
    /// An empty row for an index outside the list.
    const Row& at(int index) const;
    Q_INVOKABLE QString text(int index, const QString& field) const { return at(index).text(field); }

    /// Replaces the rows; views go back to their top.
    void reset(Rows rows = {});
    /// Replaces the rows with a fresh reading of the same list; views stay where they are scrolled to.
    void reload(Rows rows);
    /// Does what reset() does, but lets views keep their row items for the new rows.
    void replace(Rows rows);
    void setField(int index, const QString& field, const QVariant& value);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// The one role, "record", is the whole row as a ListedRow.
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowsChanged();
    /// Sends lists back to their top.
    void rewound();

protected:
    /// The row as views get it. Of thousands of rows, only the few in view are ever asked for.
    virtual Row shownAt(int index) const { return at(index); }

private:
    bool contains(int index) const { return index >= 0 && index < count(); }

    Rows m_rows;
};
