#pragma once

#include <QAnyStringView>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The values of all the rows of one answer, kept as the database gave them: texts as UTF-8 in one block.
/// Of thousands of rows only the few that are shown are ever read, so a value is decoded when it is asked
/// for.
class RowBlock
{
public:
    explicit RowBlock(QStringList keys);

    const QStringList& keys() const { return m_keys; }
    qsizetype rowCount() const;

    /// Cells are added row by row, one for each key.
    void addNull() { add({.type = Type::Null}); }
    void addInteger(qint64 integer) { add({.integer = integer, .type = Type::Integer}); }
    void addReal(double real) { add({.real = real, .type = Type::Real}); }
    void addText(const char* utf8, qsizetype size);

    QVariant value(qsizetype row, qsizetype column) const;
    /// What textForm() makes of value(), without a QVariant on the way.
    QString text(qsizetype row, qsizetype column) const;

private:
    enum class Type : quint8 { Null, Integer, Real, Text };

    /// Without initialisers, so that a piece is not filled twice.
    struct Cell
    {
        union {
            qint64 integer;
            double real;
            /// Of a text, where it starts in m_texts.
            std::size_t offset;
        };
        quint32 size;
        Type type;
    };

    /// The cells lie in pieces that double in size, so that they are never moved as an answer grows. A
    /// growing vector of the cells of ten thousand rows would copy them over and over, and take its last
    /// megabyte from fresh pages at every search.
    static constexpr std::size_t FirstPieceCells = 16;

    void add(const Cell& cell)
    {
        if (m_free == m_pieceEnd)
            addPiece();
        *m_free++ = cell;
        ++m_cellCount;
    }
    void addPiece();
    const Cell& cell(qsizetype row, qsizetype column) const;

    QStringList m_keys;
    std::vector<std::unique_ptr<Cell[]>> m_pieces;
    Cell* m_free = nullptr;
    Cell* m_pieceEnd = nullptr;
    std::size_t m_cellCount = 0;
    /// Appending to a standard string costs less than to a QByteArray, for a text at a time.
    std::string m_texts;
};

/// One record of a query's answer, keyed by its column names. The rows of an answer share those names.
///
/// A row of an answer only points into the answer's RowBlock, so copies cost next to nothing; one that is
/// changed takes its own values.
class Row
{
public:
    Row() = default;
    Row(QStringList keys, QVariantList values);
    Row(std::initializer_list<std::pair<QString, QVariant>> fields);
    /// The row \a index of \a block.
    Row(std::shared_ptr<const RowBlock> block, qsizetype index);

    const QStringList& keys() const { return m_block ? m_block->keys() : m_keys; }
    bool contains(QAnyStringView key) const { return indexOf(key) >= 0; }

    /// Invalid for a null value and for a key that the row lacks. Keys are case-sensitive.
    QVariant value(QAnyStringView key) const { return valueAt(indexOf(key)); }
    QString text(QAnyStringView key) const;
    double number(QAnyStringView key) const { return value(key).toDouble(); }
    /// Whether the field is "1", the database's form of a set flag.
    bool flag(QAnyStringView key) const { return text(key) == u"1"; }
    /// Whether the field holds anything but null or an empty text.
    bool isFilled(QAnyStringView key) const { return !text(key).isEmpty(); }

    /// Changes a field, or adds one for display.
    void set(const QString& key, QVariant value);

    QVariantMap toMap() const;

    bool operator==(const Row& other) const;

private:
    qsizetype indexOf(QAnyStringView key) const;
    QVariant valueAt(qsizetype index) const;
    /// Gives the row values of its own, so that it can change.
    void detach();

    QStringList m_keys;
    QVariantList m_values;
    std::shared_ptr<const RowBlock> m_block;
    qsizetype m_index = 0;
};

Q_DECLARE_TYPEINFO(Row, Q_RELOCATABLE_TYPE);

/// An answer of the database. Empty is "no data": nothing was found, or the statement failed.
using Rows = QList<Row>;

/// Every row of \a block, in its order.
Rows rowsOf(const std::shared_ptr<const RowBlock>& block);
