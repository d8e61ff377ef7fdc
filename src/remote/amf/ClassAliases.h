#pragma once

#include "remote/amf/Value.h"

#include <optional>

namespace Amf {

/// What a class name on the wire stands for.
struct ClassAlias
{
    /// How an instance is laid out when its traits say that it is externalised.
    enum class Layout { None, List, Record, CompactMessage };

    QLatin1StringView name;
    Layout layout = Layout::None;
    /// Instances of a class that is no message are plain values.
    std::optional<Message::Kind> kind;
};

inline constexpr QLatin1StringView ArrayCollectionClass{"flex.messaging.io.ArrayCollection"};

/// A class that has no alias reads as a plain record.
ClassAlias classAlias(QStringView name);
/// The class name of the full form of a message.
QLatin1StringView className(Message::Kind kind);

} // namespace Amf
