#include "remote/amf/Writer.h"

#include "remote/amf/ClassAliases.h"

#include <QDateTime>

namespace Amf {

Writer::Writer(QByteArray& output)
    : m_output(output)
{}

void Writer::writeValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Message>())
        return writeMessage(value.value<Message>());
    if (value.metaType() == QMetaType::fromType<Collection>())
        return writeCollection(value.value<Collection>());

    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return writeMarker(Amf3::Null);
    case QMetaType::Bool:
        return writeMarker(value.toBool() ? Amf3::True : Amf3::False);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return writeInteger(value.toLongLong());
    case QMetaType::Double:
        return writeDouble(value.toDouble());
    case QMetaType::QVariantList:
        return writeArray(value.toList());
    case QMetaType::QVariantMap:
        return writeRecord(value.toMap());
    case QMetaType::QDateTime:
        writeMarker(Amf3::Date);
        writeU29(InlineValue);
        return appendNumber(m_output, double(value.toDateTime().toMSecsSinceEpoch()));
    case QMetaType::QByteArray:
        writeMarker(Amf3::ByteArray);
        writeLength(value.toByteArray().size());
        m_output.append(value.toByteArray());
        return;
    default:
        writeMarker(Amf3::String);
        return writeString(value.toString());
    }
}

void Writer::writeMarker(Amf3 marker)
{
    m_output.append(char(marker));
}

void Writer::writeU29(quint32 number)
{
    // Only a fourth byte carries eight bits.
    const int lastBits = number >> 21 ? 8 : 7;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (number >> shift || lastBits == 8)
            m_output.append(char(number >> shift | 0x80));
    }
    m_output.append(char(number & ((1U << lastBits) - 1)));
}

void Writer::writeLength(qsizetype length)
{
    writeU29(quint32(length) << 1 | InlineValue);
}

void Writer::writeString(const QString& text)
{
    if (const auto known = m_strings.constFind(text); known != m_strings.cend())
        return writeU29(*known << 1);
    if (!text.isEmpty())
        m_strings.insert(text, quint32(m_strings.size()));

    const QByteArray bytes = text.toUtf8();
    writeLength(bytes.size());
    m_output.append(bytes);
}

void Writer::writeInteger(qint64 number)
{
    if (number < -IntegerBound || number >= IntegerBound)
        return writeDouble(double(number));
    writeMarker(Amf3::Integer);
    writeU29(quint32(number) & (2 * IntegerBound - 1));
}

void Writer::writeDouble(double number)
{
    writeMarker(Amf3::Double);
    appendNumber(m_output, number);
}

void Writer::writeArray(const QVariantList& items)
{
    writeMarker(Amf3::Array);
    writeLength(items.size());
    writeString({});
    for (const QVariant& item : items)
        writeValue(item);
}

void Writer::writeCollection(const Collection& collection)
{
    writeMarker(Amf3::Object);
    writeU29(InlineValue | InlineTraits | Externalised);
    writeString(ArrayCollectionClass);
    writeArray(collection.items);
}

void Writer::writeRecord(const QVariantMap& members)
{
    writeMarker(Amf3::Object);
    writeU29(InlineValue | InlineTraits | Dynamic);
    writeString({});
    for (const auto& [name, value] : members.asKeyValueRange()) {
        // An empty name would end the record.
        if (name.isEmpty())
            continue;
        writeString(name);
        writeValue(value);
    }
    writeString({});
}

void Writer::writeMessage(const Message& message)
{
    writeMarker(Amf3::Object);
    writeU29(quint32(message.members.size()) << 4 | InlineValue | InlineTraits);
    writeString(className(message.kind));
    for (const QString& name : message.members.keys())
        writeString(name);
    for (const QVariant& value : message.members)
        writeValue(value);
}

} // namespace Amf
