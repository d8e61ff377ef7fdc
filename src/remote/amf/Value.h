#pragma once

#include <QVariant>

#include <stdexcept>

/// The Action Message Format, as far as remoting needs it.
///
/// Values are QVariants: invalid for null and undefined, bool, int, double, QString, QByteArray, QDateTime,
/// QVariantList for arrays and collections, QVariantMap for records and proxies, and Message.
namespace Amf {

/// One of the protocol's own objects. The compact forms are read into the same members as the full ones.
struct Message
{
    enum class Kind { Remoting, Command, Acknowledge, Error, Async, Http, Soap };

    /// The "operation" of the command that opens a conversation.
    static constexpr int PingOperation = 5;

    Kind kind = Kind::Remoting;
    QVariantMap members;

    bool operator==(const Message&) const = default;
};

/// A list to be written as an array collection, the form in which servers return rows.
struct Collection
{
    QVariantList items;
};

/// Thrown for bytes that are not well-formed AMF, or that describe more than is safe to build.
struct FormatError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace Amf

Q_DECLARE_METATYPE(Amf::Message)
Q_DECLARE_METATYPE(Amf::Collection)
