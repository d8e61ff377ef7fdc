/*
 * Converts between an Envelope and the bytes of one HTTP body. Both directions follow the same
 * order: version, counted headers, counted bodies. The frame and its texts are AMF0, while the
 * values inside switch to AMF3, which Reader and Writer handle. decode() passes one Input through
 * its helpers, so the whole envelope shares one position and one allowance.
 */
#include "remote/amf/Envelope.h"

#include "remote/amf/Reader.h"
#include "remote/amf/Writer.h"

namespace Amf {

namespace {

constexpr quint16 Version = 3;
constexpr quint16 OldVersion = 0;

QString readText(Input& input)
{
    return QString::fromUtf8(input.take(input.read<quint16>()));
}

QVariant readAmf0(Input& input, Reader& amf3, int depth)
{
    Input::checkDepth(depth);
    input.spend(Input::ValueCost);

    switch (Amf0(input.read<quint8>())) {
    case Amf0::Number:
        return input.read<double>();
    case Amf0::Boolean:
        return input.read<quint8>() != 0;
    case Amf0::String:
        return readText(input);
    case Amf0::Null:
    case Amf0::Undefined:
        return {};
    case Amf0::Object: {
        QVariantMap members;
        for (QString name = readText(input); !name.isEmpty(); name = readText(input))
            members.insert(name, readAmf0(input, amf3, depth + 1));
        if (Amf0(input.read<quint8>()) != Amf0::ObjectEnd)
            throw FormatError("An object does not end");
        return members;
    }
    case Amf0::StrictArray: {
        QVariantList items;
        // The claimed count costs nothing by itself: each item must be read and paid for, so a
        // false one runs out of bytes.
        for (auto count = input.read<quint32>(); count > 0; --count)
            items.append(readAmf0(input, amf3, depth + 1));
        return items;
    }
    case Amf0::SwitchToAmf3:
        // The depth carries over, so nesting in both formats counts towards the same limit.
        return amf3.readValue(depth);
    case Amf0::ObjectEnd:
        break;
    }
    throw FormatError("Unknown AMF0 type");
}

QVariant readContent(Input& input)
{
    // Servers leave the length at 0 or -1 as they please.
    input.read<quint32>();
    // Reference tables live in the Reader, so a fresh one for each header or body keeps their
    // references apart.
    Reader amf3(input);
    return readAmf0(input, amf3, 0);
}

void writeText(QByteArray& output, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    appendNumber(output, quint16(bytes.size()));
    output.append(bytes);
}

void writeContent(QByteArray& output, const QVariant& value)
{
    // Built apart because its length goes in front of it.
    QByteArray content;
    QVariantList items(1, value);
    if (value.typeId() == QMetaType::QVariantList) {
        items = value.toList();
        // A list at the top becomes an AMF0 array whose items each switch to AMF3: a list of one
        // message gives the array marker, the count 1, the switch marker and the message. Another
        // value gets only the switch marker.
        content.append(char(Amf0::StrictArray));
        appendNumber(content, quint32(items.size()));
    }

    Writer amf3(content);
    for (const QVariant& item : std::as_const(items)) {
        content.append(char(Amf0::SwitchToAmf3));
        amf3.writeValue(item);
    }
    appendNumber(output, quint32(content.size()));
    output.append(content);
}

} // namespace

QByteArray encode(const Envelope& envelope)
{
    QByteArray output;
    appendNumber(output, Version);

    appendNumber(output, quint16(envelope.headers.size()));
    for (const Envelope::Header& header : envelope.headers) {
        writeText(output, header.name);
        output.append(char(header.mustUnderstand));
        writeContent(output, header.value);
    }

    appendNumber(output, quint16(envelope.bodies.size()));
    for (const Envelope::Body& body : envelope.bodies) {
        writeText(output, body.target);
        writeText(output, body.response);
        writeContent(output, body.value);
    }
    return output;
}

Envelope decode(QByteArrayView bytes)
{
    Input input(bytes);
    if (const auto version = input.read<quint16>(); version != Version && version != OldVersion)
        throw FormatError("The data is not AMF");

    Envelope envelope;
    // Braces evaluate their initialisers from left to right, so the reads happen in wire order;
    // the arguments of an ordinary function call would not guarantee that.
    for (auto count = input.read<quint16>(); count > 0; --count)
        envelope.headers.append({readText(input), input.read<quint8>() != 0, readContent(input)});
    for (auto count = input.read<quint16>(); count > 0; --count)
        envelope.bodies.append({readText(input), readText(input), readContent(input)});
    return envelope;
}

} // namespace Amf
