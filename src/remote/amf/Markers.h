#pragma once

#include <QtGlobal>

namespace Amf {

/// The type marker before a value in the envelope.
enum class Amf0 : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    SwitchToAmf3 = 0x11,
};

/// The type marker before a value in a message.
enum class Amf3 : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
};

// The low bits of the number that opens a string, an array or an object.
inline constexpr quint32 InlineValue = 0x1;
inline constexpr quint32 InlineTraits = 0x2;
inline constexpr quint32 Externalised = 0x4;
inline constexpr quint32 Dynamic = 0x8;

/// An integer has 29 bits: it lies in [-IntegerBound, IntegerBound).
inline constexpr int IntegerBound = 1 << 28;

} // namespace Amf
