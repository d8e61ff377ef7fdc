#pragma once

#include "remote/amf/Value.h"

#include <QList>

namespace Amf {

inline constexpr char ContentType[] = "application/x-amf";

/// The content of one HTTP request or reply of the remoting protocol.
struct Envelope
{
    struct Header
    {
        QString name;
        bool mustUnderstand = false;
        QVariant value;

        bool operator==(const Header&) const = default;
    };

    struct Body
    {
        QString target;
        QString response;
        /// In a request a list that holds the message; in a reply the message itself.
        QVariant value;

        bool operator==(const Body&) const = default;
    };

    QList<Header> headers;
    QList<Body> bodies;

    bool operator==(const Envelope&) const = default;
};

QByteArray encode(const Envelope& envelope);
/// Throws FormatError.
Envelope decode(QByteArrayView bytes);

} // namespace Amf
