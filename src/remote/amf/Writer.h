#pragma once

#include "remote/amf/Markers.h"
#include "remote/amf/Value.h"

#include <QHash>
#include <QtEndian>

namespace Amf {

template <typename Number>
void appendNumber(QByteArray& output, Number number)
{
    char bytes[sizeof(Number)];
    qToBigEndian(number, bytes);
    output.append(bytes, sizeof(Number));
}

/// Writes the AMF3 values of one envelope header or body. Repeated strings go as references.
class Writer
{
public:
    explicit Writer(QByteArray& output);

    /// A value of a type that AMF lacks goes as its text.
    void writeValue(const QVariant& value);

private:
    void writeMarker(Amf3 marker);
    void writeU29(quint32 number);
    void writeLength(qsizetype length);
    void writeString(const QString& text);
    void writeInteger(qint64 number);
    void writeDouble(double number);
    void writeArray(const QVariantList& items);
    void writeCollection(const Collection& collection);
    void writeRecord(const QVariantMap& members);
    void writeMessage(const Message& message);

    QByteArray& m_output;
    QHash<QString, quint32> m_strings;
};

} // namespace Amf
