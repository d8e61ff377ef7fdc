/*
 * Reads AMF3 values into QVariant, with known message classes as Message. readValue() picks by
 * marker and recurses through arrays and objects; strings, referable values and traits met on the
 * way go into three tables, to which later references point by index. The tables must grow in the
 * order the sender counted, so even a value that is dropped has to be read. Values and references
 * alike are charged to the shared Input and checked for depth, which bounds what a few bytes can
 * unfold into.
 */
#include "remote/amf/Reader.h"

#include <QDateTime>
#include <QUuid>

#include <cmath>
#include <utility>

namespace Amf {

namespace {

constexpr quint8 MoreFollows = 0x80;

template <typename Table>
const auto& entryOf(const Table& table, quint32 index)
{
    if (std::cmp_greater_equal(index, table.size()))
        throw FormatError("A reference leads nowhere");
    return table[index];
}

QDateTime dateOf(double milliseconds)
{
    constexpr double LastDate = 8.64e15;
    // Checked before the cast, since converting NaN or a double outside the range of qint64 is
    // undefined. Such a date becomes an invalid QDateTime.
    if (std::isnan(milliseconds) || std::abs(milliseconds) > LastDate)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC);
}

/// Gives the identifiers that came as bytes the names and the text form that they have in a full message.
void spellOutIds(QVariantMap& members)
{
    for (const QString name : {"clientId", "messageId", "correlationId"}) {
        // take() removes the bytes entry in any case. Bytes that are not 16 long give a null id,
        // and then a text that was already there stays.
        const QUuid id = QUuid::fromRfc4122(members.take(name + "Bytes").toByteArray());
        if (!id.isNull())
            members.insert(name, id.toString(QUuid::WithoutBraces).toUpper());
    }
}

} // namespace

Reader::Reader(Input& input)
    : m_input(input)
{}

QVariant Reader::readValue(int depth)
{
    Input::checkDepth(depth);
    m_deepest = std::max(m_deepest, depth);
    m_input.spend(Input::ValueCost);

    switch (const auto marker = Amf3(m_input.read<quint8>())) {
    case Amf3::Undefined:
    case Amf3::Null:
        return {};
    case Amf3::False:
        return false;
    case Amf3::True:
        return true;
    case Amf3::Integer: {
        const int bits = int(readU29());
        // The upper half of the 29-bit range is negative: 536870911 minus 536870912 gives -1,
        // while 268435455 stays as it is.
        return bits < IntegerBound ? bits : bits - 2 * IntegerBound;
    }
    case Amf3::Double:
        return m_input.read<double>();
    case Amf3::String:
        return readString();
    case Amf3::XmlDocument:
    case Amf3::Date:
    case Amf3::Array:
    case Amf3::Object:
    case Amf3::Xml:
    case Amf3::ByteArray:
        return readReferable(marker, depth);
    }
    throw FormatError("Unknown AMF3 type");
}

quint32 Reader::readU29()
{
    // Three bytes give seven bits each and a fourth gives all eight, 29 in total. The bytes 0x81
    // 0x00 give 1 << 7 | 0, which is 128.
    quint32 number = 0;
    for (int count = 0; count < 3; ++count) {
        const auto byte = m_input.read<quint8>();
        number = number << 7 | (byte & ~MoreFollows);
        if (!(byte & MoreFollows))
            return number;
    }
    return number << 8 | m_input.read<quint8>();
}

QString Reader::readString()
{
    const quint32 header = readU29();
    const bool isInline = header & InlineValue;
    QString text = isInline ? QString::fromUtf8(m_input.take(header >> 1)) : entryOf(m_strings, header >> 1);
    // The format never sends the empty string by reference, so entering it would shift the index
    // of each later string.
    if (isInline && header >> 1 > 0)
        m_strings.append(text);
    m_input.spend(text.size());
    return text;
}

QVariant Reader::readReferable(Amf3 marker, int depth)
{
    const quint32 header = readU29();
    if (!(header & InlineValue))
        return resolve(header >> 1, depth);

    // The slot is taken before the content is read, so an outer value gets a lower index than
    // those inside it. It stays empty until the end, which is how resolve() notices a value that
    // refers to itself. An index is kept because the table may grow meanwhile.
    const size_t index = m_objects.size();
    m_objects.emplace_back();
    const qint64 spentBefore = m_input.spent();
    // m_deepest restarts here to measure this value alone. An array at depth 0 that holds an array
    // with one number reaches depth 2, so its height is 2.
    const int deepestBefore = std::exchange(m_deepest, depth);

    QVariant value = readContent(marker, header, depth + 1);

    m_objects[index] = Referable{value, m_input.spent() - spentBefore, m_deepest - depth};
    m_deepest = std::max(m_deepest, deepestBefore);
    return value;
}

QVariant Reader::readContent(Amf3 marker, quint32 header, int depth)
{
    if (marker == Amf3::Object)
        return readObject(header, depth);
    if (marker == Amf3::Array)
        return readArray(header >> 1, depth);
    if (marker == Amf3::Date)
        return dateOf(m_input.read<double>());

    // What remains are byte arrays and the two XML kinds, sent as a length and raw bytes.
    const QByteArrayView bytes = m_input.take(header >> 1);
    m_input.spend(bytes.size());
    return marker == Amf3::ByteArray ? QVariant(bytes.toByteArray()) : QVariant(QString::fromUtf8(bytes));
}

QVariant Reader::resolve(quint32 index, int depth)
{
    const std::optional<Referable>& target = entryOf(m_objects, index);
    if (!target)
        throw FormatError("A value contains itself");
    // The target counts as if it stood here in full: one of height 3 referred to at depth 62
    // reaches 65 and is refused. Its cost is charged again for the same reason.
    m_deepest = std::max(m_deepest, depth + target->height);
    Input::checkDepth(m_deepest);
    m_input.spend(target->cost);
    return target->value;
}

QVariant Reader::readArray(quint32 count, int depth)
{
    QVariantMap named;
    // Named entries come before the counted items on the wire, so they must be read first even if
    // they go unused. When there are items too, only those are returned.
    readNamedValues(named, depth);

    // The count is only a claim, so nothing is reserved for it.
    QVariantList items;
    for (quint32 index = 0; index < count; ++index)
        items.append(readValue(depth));

    // Some servers write a record as an array with named entries only.
    if (items.isEmpty() && !named.isEmpty())
        return named;
    return items;
}

QVariant Reader::readObject(quint32 header, int depth)
{
    const Traits traits = readTraits(header);
    if (traits.isExternalised)
        return readExternalised(traits.alias, depth);

    QVariantMap members;
    for (const QString& name : traits.sealedNames) {
        m_input.spend(name.size());
        members.insert(name, readValue(depth));
    }
    if (traits.isDynamic)
        readNamedValues(members, depth);

    if (traits.alias.kind)
        return QVariant::fromValue(Message{*traits.alias.kind, members});
    return members;
}

Reader::Traits Reader::readTraits(quint32 header)
{
    // Bit 0 has already told a value from a reference. A header of 0x13 means inline traits, not
    // externalised, not dynamic, with 0x13 >> 4, that is one, sealed name.
    if (!(header & InlineTraits))
        return entryOf(m_traits, header >> 2);

    Traits traits{.alias = classAlias(readString()),
                  .isExternalised = bool(header & Externalised),
                  .isDynamic = bool(header & Dynamic)};
    for (quint32 count = header >> 4; count > 0; --count) {
        m_input.spend(Input::ValueCost);
        traits.sealedNames.append(readString());
    }
    m_traits.push_back(traits);
    return traits;
}

void Reader::readNamedValues(QVariantMap& members, int depth)
{
    for (QString name = readString(); !name.isEmpty(); name = readString())
        members.insert(name, readValue(depth));
}

QVariant Reader::readExternalised(const ClassAlias& alias, int depth)
{
    switch (alias.layout) {
    case ClassAlias::Layout::List:
        return readWrapped(QMetaType::QVariantList, depth);
    case ClassAlias::Layout::Record:
        return readWrapped(QMetaType::QVariantMap, depth);
    case ClassAlias::Layout::CompactMessage:
        return QVariant::fromValue(readCompactMessage(*alias.kind, depth));
    case ClassAlias::Layout::None:
        break;
    }
    // Nothing tells how long such content is, so it cannot be skipped.
    throw FormatError("Unknown externalised class");
}

QVariant Reader::readWrapped(QMetaType::Type type, int depth)
{
    QVariant content = readValue(depth);
    // A null inside the wrapper becomes an empty list or map, so the caller still gets the type
    // that the class stands for.
    if (!content.isValid())
        return QVariant(QMetaType(type));
    if (content.typeId() != type)
        throw FormatError("A collection or a proxy holds the wrong kind of value");
    return content;
}

Message Reader::readCompactMessage(Message::Kind kind, int depth)
{
    QVariantMap members;
    readFlaggedGroup({{"body", "clientId", "destination", "headers", "messageId", "timestamp", "timeToLive"},
                      {"clientIdBytes", "messageIdBytes"}},
                     members, depth);
    readFlaggedGroup({FlagNames{"correlationId", "correlationIdBytes"}}, members, depth);
    // An acknowledgement's own group has no names known here, but its flags and values must be
    // consumed for the data after it to line up.
    if (kind == Message::Kind::Command)
        readFlaggedGroup({FlagNames{"operation"}}, members, depth);
    else if (kind == Message::Kind::Acknowledge)
        readFlaggedGroup({}, members, depth);
    spellOutIds(members);
    return {kind, members};
}

void Reader::readFlaggedGroup(std::initializer_list<FlagNames> names, QVariantMap& members, int depth)
{
    std::vector<quint8> flags;
    do {
        flags.push_back(m_input.read<quint8>());
    } while (flags.back() & MoreFollows);

    // The flag bytes all come before the first value. In a message's first group, 0x81 0x02
    // announces body and then messageIdBytes.
    for (size_t byte = 0; byte < flags.size(); ++byte) {
        const FlagNames known = byte < names.size() ? std::data(names)[byte] : FlagNames{};
        for (size_t bit = 0; bit < 7; ++bit) {
            if (!(flags[byte] & 1 << bit))
                continue;
            // The value of a bit from a later version of the protocol is read and dropped.
            const QVariant value = readValue(depth);
            if (bit < known.size())
                members.insert(std::data(known)[bit], value);
        }
    }
}

} // namespace Amf
