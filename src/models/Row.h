#pragma once

#include <QAnyStringView>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

/// One record of a query's answer, keyed by its column names. The rows of an answer share those names.
class Row
{
public:
    Row() = default;
    Row(QStringList keys, QVariantList values);
    Row(std::initializer_list<std::pair<QString, QVariant>> fields);

    const QStringList& keys() const { return m_keys; }
    bool contains(QAnyStringView key) const { return indexOf(key) >= 0; }

    /// Invalid for a null value and for a key that the row lacks. Keys are case-sensitive.
    QVariant value(QAnyStringView key) const;
    QString text(QAnyStringView key) const;
    double number(QAnyStringView key) const { return value(key).toDouble(); }
    /// Whether the field is "1", the database's form of a set flag.
    bool flag(QAnyStringView key) const { return text(key) == u"1"; }
    /// Whether the field holds anything but null or an empty text.
    bool isFilled(QAnyStringView key) const { return !text(key).isEmpty(); }

    /// Changes a field, or adds one for display.
    void set(const QString& key, QVariant value);

    QVariantMap toMap() const;

    bool operator==(const Row&) const = default;

private:
    qsizetype indexOf(QAnyStringView key) const;

    QStringList m_keys;
    QVariantList m_values;
};

Q_DECLARE_TYPEINFO(Row, Q_RELOCATABLE_TYPE);

/// An answer of the database. Empty is "no data": nothing was found, or the statement failed.
using Rows = QList<Row>;
