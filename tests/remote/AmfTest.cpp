/*
 * Checks the AMF decoder and encoder against sample files, hand-written bytes and hostile input.
 * The samples are compared with expected.json, whose descriptions described() turns into the
 * values that the decoder should give. Other tests wrap one AMF3 value with envelopeOf() and read
 * it back through valueOf(), so they can spell out just the bytes that matter. Malformed input has
 * to end in an Amf::FormatError, whether it is cut short, nested too deep or claims more than it
 * holds.
 */
#include "globals/Text.h"
#include "remote/Samples.h"
#include "remote/amf/Envelope.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

using Amf::Message;

namespace {

QVariantMap expectations()
{
    return QJsonDocument::fromJson(sample("expected.json")).object().toVariantMap();
}

/// The value that a description in expected.json stands for.
QVariant described(const QVariant& description)
{
    if (description.isNull())
        return {};
    // A whole JSON number arrives as LongLong, but the decoder gives an int. A whole number that
    // is meant as a double therefore has to be written as {"$double": 3}.
    if (description.typeId() == QMetaType::LongLong)
        return description.toInt();
    if (description.typeId() == QMetaType::QVariantList) {
        QVariantList items = description.toList();
        std::ranges::transform(items, items.begin(), described);
        return items;
    }
    if (description.typeId() != QMetaType::QVariantMap)
        return description;

    QVariantMap members = description.toMap();
    if (members.contains("$double"))
        return members["$double"].toDouble();
    if (members.contains("$date"))
        return QDateTime::fromMSecsSinceEpoch(members["$date"].toLongLong());
    if (members.contains("$uuid"))
        return members["$uuid"];
    if (members.contains("$value"))
        return described(members["$value"]);

    // take() also removes the entry, so the class does not end up among the members.
    // "a.b.CommandMessage" is looked up as "CommandMessage".
    const QString className = members.take("$class").toString().section('.', -1);
    std::ranges::transform(members, members.begin(), described);
    const QMap<QString, Message::Kind> kinds{{"RemotingMessage", Message::Kind::Remoting},
                                             {"CommandMessage", Message::Kind::Command},
                                             {"AcknowledgeMessage", Message::Kind::Acknowledge},
                                             {"DSK", Message::Kind::Acknowledge},
                                             {"ErrorMessage", Message::Kind::Error}};
    return className.isEmpty() ? members : QVariant::fromValue(Message{kinds[className], members});
}

/// A reply whose one body is the given AMF3 value.
QByteArray envelopeOf(const QByteArray& value)
{
    // The length ffffffff stands for an unknown one, so the same header fits any value. The last
    // byte switches from AMF0 to AMF3.
    return QByteArray::fromHex("0003 0000 0001 0000 0000 ffffffff 11") + value;
}

QVariant valueOf(const QByteArray& value)
{
    return Amf::decode(envelopeOf(value)).bodies.first().value;
}

QByteArray hex(const char* digits)
{
    // fromHex() skips spaces, so the digits can be grouped by meaning.
    return QByteArray::fromHex(digits);
}

/// A list of \a count lists, each of which holds \a width references to the one before.
QByteArray chainOfReferences(int count, int width)
{
    // Always two bytes, which does for numbers up to 16383: 401 becomes 83 11, as 401 = 3 * 128 +
    // 17.
    const auto u29 = [](int number) { return QByteArray{} + char(0x80 | number >> 7) + char(number & 0x7F); };
    QByteArray bytes = hex("09") + u29(count << 1 | 1) + hex("01 09 01 01");
    // The outer list is object 0 and the empty first one object 1, so `index` refers to the list
    // written just before. A low bit of 0 marks a reference, a 1 marks a length.
    for (int index = 1; index < count; ++index)
        bytes += hex("09") + u29(width << 1 | 1) + hex("01") + (hex("09") + u29(index << 1)).repeated(width);
    return bytes;
}

} // namespace

TEST(Amf, DecodesWhatAnIndependentEncoderWrote)
{
    const QVariantMap samples = expectations();
    // Without this, an expected.json that failed to load would leave the loop empty and the test
    // would pass.
    ASSERT_EQ(samples.size(), 17);
    for (const auto& [name, description] : samples.asKeyValueRange()) {
        Amf::Envelope expected;
        for (const QVariant& each : description.toMap()["headers"].toList()) {
            const QVariantMap header = each.toMap();
            expected.headers.append(
                {header["name"].toString(), header["mustUnderstand"].toBool(), header["value"]});
        }
        for (const QVariant& each : description.toMap()["bodies"].toList()) {
            const QVariantMap body = each.toMap();
            expected.bodies.append(
                {body["target"].toString(), body["response"].toString(), described(body["value"])});
        }

        EXPECT_TRUE(Amf::decode(sample(name)) == expected) << name;
        // The round trip compares values and not bytes, as two encoders may choose different forms
        // for the same value.
        EXPECT_TRUE(Amf::decode(Amf::encode(expected)) == expected) << name;
    }
}

// An AMF3 integer has 29 bits: seven in each of the first three bytes and eight in a fourth. So
// 127 takes one byte and 128 takes two. Above 268435455 a number no longer fits and goes as a
// double, with the marker 05.
TEST(Amf, WritesAndReadsNumbersAtTheEdgesOfEachLength)
{
    const std::pair<qint64, const char*> cases[] = {
        {127, "04 7f"},
        {128, "04 81 00"},
        {16383, "04 ff 7f"},
        {16384, "04 81 80 00"},
        {2097151, "04 ff ff 7f"},
        {2097152, "04 80 c0 80 00"},
        {268435455, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-268435456, "04 c0 80 80 00"},
        {268435456, "05 41b0000000000000"},
        {4100200300, "05 41ee8c82ed800000"},
    };
    for (const auto& [number, bytes] : cases) {
        EXPECT_TRUE(Amf::encode({.bodies = {{"", "", number}}}).endsWith(hex("11") + hex(bytes))) << number;
        EXPECT_EQ(textForm(valueOf(hex(bytes))), QString::number(number));
    }
}

TEST(Amf, ReadsCompactMessagesWithFlagsItDoesNotKnow)
{
    // A body and a third flag byte; then an unknown bit beside the operation.
    const QByteArray command = hex("0a 07 07") + "DSC" + hex("81 80 01  04 07  04 63  00  03 04 05 02");
    // The values behind the unknown flags, 99 and false, have to be read and dropped. Left in the
    // stream, they would be taken for what comes next.
    const auto message = valueOf(command).value<Message>();
    EXPECT_EQ(message.kind, Message::Kind::Command);
    EXPECT_EQ(message.members, (QVariantMap{{"body", 7}, {"operation", 5}}));
}

TEST(Amf, ReadsAnObjectOfAnUnknownClassAsARecord)
{
    // 13 announces a class described in place with one fixed member. The name "Row" leaves no
    // trace in the result.
    EXPECT_EQ(valueOf(hex("0a 13 07") + "Row" + hex("03") + "a" + hex("04 01")),
              QVariant(QVariantMap{{"a", 1}}));
}

TEST(Amf, RefusesEverySampleCutShortAtAnyByte)
{
    for (const QString& name : expectations().keys()) {
        const QByteArray bytes = sample(name);
        // Size 0 is included, so empty input is refused too. ASSERT_THROW ends the test at the
        // first prefix that is accepted instead of reporting one after another.
        for (qsizetype size = 0; size < bytes.size(); ++size)
            ASSERT_THROW(Amf::decode(bytes.first(size)), Amf::FormatError) << name << " at " << size;
    }
}

TEST(Amf, RefusesHostileData)
{
    // The claimed sizes follow from the length bits. ffffffff reads as 2^29 - 1, which without its
    // lowest bit is a length of 268435455; fffffff3 loses four flag bits and leaves 33554431
    // members. Memory reserved on such a claim would dwarf the few bytes received. The reference
    // cases are small too, but in a chain of 30 lists with 10 references each, the last one
    // unfolds to about 10^29 items.
    const std::pair<const char*, QByteArray> cases[] = {
        {"a web page", "<!DOCTYPE html><title>Welcome</title>"},
        {"a string that claims 256 MB", envelopeOf(hex("06 ffffffff 41"))},
        {"an array that claims 268 million items", envelopeOf(hex("09 ffffffff 01 01"))},
        {"traits that claim 33 million members", envelopeOf(hex("0a fffffff3 01 01"))},
        {"deep arrays", envelopeOf(hex("09 03 01").repeated(100'000) + hex("01"))},
        {"deep envelope arrays",
         envelopeOf({}).chopped(1) + hex("0a 00000001").repeated(100'000) + hex("05")},
        {"an array that holds itself", envelopeOf(hex("09 03 01 09 00"))},
        {"depth built from references", envelopeOf(chainOfReferences(200, 1))},
        {"size built from references", envelopeOf(chainOfReferences(30, 10))},
        {"a string reference to nothing", envelopeOf(hex("06 02"))},
        {"a traits reference to nothing", envelopeOf(hex("0a 05"))},
        {"an unknown externalised class", envelopeOf(hex("0a 07 03") + "X" + hex("01"))},
        {"an unknown type", envelopeOf(hex("42"))},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(Amf::decode(bytes), Amf::FormatError) << what;

    // Modest sharing stays legal: here the last list unfolds to 10, then 100, then 1000 lists.
    EXPECT_EQ(valueOf(chainOfReferences(4, 10)).toList().size(), 4);
}
