#include "models/Row.h"

#include "globals/Text.h"

#include <bit>

namespace {

/// The piece that holds cell \a index, and the place of that cell in it, where piece k holds first * 2^k
/// cells.
std::pair<std::size_t, std::size_t> placeOfCell(std::size_t index, std::size_t first)
{
    const std::size_t piece = std::bit_width(index / first + 1) - 1;
    return {piece, index - first * ((std::size_t(1) << piece) - 1)};
}

} // namespace

RowBlock::RowBlock(QStringList keys)
    : m_keys(std::move(keys))
{}

qsizetype RowBlock::rowCount() const
{
    return m_keys.isEmpty() ? 0 : static_cast<qsizetype>(m_cellCount) / m_keys.size();
}

void RowBlock::addPiece()
{
    const std::size_t size = FirstPieceCells << m_pieces.size();
    m_free = m_pieces.emplace_back(std::make_unique_for_overwrite<Cell[]>(size)).get();
    m_pieceEnd = m_free + size;
}

void RowBlock::addText(const char* utf8, qsizetype size)
{
    add({.offset = m_texts.size(), .size = static_cast<quint32>(size), .type = Type::Text});
    m_texts.append(utf8, static_cast<std::size_t>(size));
}

const RowBlock::Cell& RowBlock::cell(qsizetype row, qsizetype column) const
{
    const std::size_t index = static_cast<std::size_t>(row * m_keys.size() + column);
    Q_ASSERT(index < m_cellCount);
    const auto [piece, place] = placeOfCell(index, FirstPieceCells);
    return m_pieces[piece][place];
}

QVariant RowBlock::value(qsizetype row, qsizetype column) const
{
    const Cell& cell = this->cell(row, column);
    switch (cell.type) {
    case Type::Null:
        break;
    case Type::Integer:
        return static_cast<qlonglong>(cell.integer);
    case Type::Real:
        return cell.real;
    case Type::Text:
        return QString::fromUtf8(m_texts.data() + cell.offset, cell.size);
    }
    return {};
}

QString RowBlock::text(qsizetype row, qsizetype column) const
{
    const Cell& cell = this->cell(row, column);
    switch (cell.type) {
    case Type::Null:
        break;
    case Type::Integer:
        return QString::number(cell.integer);
    case Type::Real:
        return textForm(cell.real);
    case Type::Text:
        return QString::fromUtf8(m_texts.data() + cell.offset, cell.size);
    }
    return {};
}

Row::Row(QStringList keys, QVariantList values)
    : m_keys(std::move(keys))
    , m_values(std::move(values))
{
    Q_ASSERT(m_keys.size() == m_values.size());
}

Row::Row(std::initializer_list<std::pair<QString, QVariant>> fields)
{
    for (const auto& [key, value] : fields)
        set(key, value);
}

Row::Row(std::shared_ptr<const RowBlock> block, qsizetype index)
    : m_block(std::move(block))
    , m_index(index)
{
    Q_ASSERT(index >= 0 && index < m_block->rowCount());
}

QString Row::text(QAnyStringView key) const
{
    if (!m_block)
        return textForm(value(key));
    const qsizetype index = indexOf(key);
    return index < 0 ? QString() : m_block->text(m_index, index);
}

void Row::set(const QString& key, QVariant value)
{
    detach();
    if (const qsizetype index = indexOf(key); index >= 0) {
        m_values[index] = std::move(value);
    } else {
        m_keys.append(key);
        m_values.append(std::move(value));
    }
}

QVariantMap Row::toMap() const
{
    QVariantMap map;
    const QStringList& names = keys();
    for (qsizetype index = 0; index < names.size(); ++index)
        map.insert(names[index], valueAt(index));
    return map;
}

bool Row::operator==(const Row& other) const
{
    if (m_block && m_block == other.m_block && m_index == other.m_index)
        return true;
    if (keys() != other.keys())
        return false;
    for (qsizetype index = 0; index < keys().size(); ++index) {
        if (valueAt(index) != other.valueAt(index))
            return false;
    }
    return true;
}

qsizetype Row::indexOf(QAnyStringView key) const
{
    // From the end: of two columns with one name, the later is the record's field.
    const QStringList& names = keys();
    qsizetype index = names.size() - 1;
    while (index >= 0 && QAnyStringView(names[index]) != key)
        --index;
    return index;
}

QVariant Row::valueAt(qsizetype index) const
{
    if (index < 0)
        return {};
    return m_block ? m_block->value(m_index, index) : m_values.at(index);
}

void Row::detach()
{
    if (!m_block)
        return;
    // Room for the few fields that a list adds for display, so that adding them allocates nothing more.
    constexpr qsizetype AddedFields = 2;
    const QStringList& keys = m_block->keys();
    m_keys.reserve(keys.size() + AddedFields);
    m_keys.append(keys);
    m_values.reserve(keys.size() + AddedFields);
    for (qsizetype index = 0; index < keys.size(); ++index)
        m_values.append(m_block->value(m_index, index));
    m_block.reset();
    m_index = 0;
}

Rows rowsOf(const std::shared_ptr<const RowBlock>& block)
{
    Rows rows;
    rows.reserve(block->rowCount());
    for (qsizetype index = 0; index < block->rowCount(); ++index)
        rows.emplace_back(block, index);
    return rows;
}
