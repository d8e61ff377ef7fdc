/*
 * Maps class names on the wire to message kinds and layouts, and kinds back to names, both by a
 * search from the top of one table.
 */
#include "remote/amf/ClassAliases.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Amf {

namespace {

using Kind = Message::Kind;
using Layout = ClassAlias::Layout;

// The full form of a message stands before its compact one.
constexpr ClassAlias Aliases[] = {
    {"flex.messaging.messages.RemotingMessage"_L1, Layout::None, Kind::Remoting},
    {"flex.messaging.messages.CommandMessage"_L1, Layout::None, Kind::Command},
    {"flex.messaging.messages.AcknowledgeMessage"_L1, Layout::None, Kind::Acknowledge},
    {"flex.messaging.messages.ErrorMessage"_L1, Layout::None, Kind::Error},
    {"DSC"_L1, Layout::CompactMessage, Kind::Command},
    {"DSK"_L1, Layout::CompactMessage, Kind::Acknowledge},
    {"flex.messaging.io.ArrayList"_L1, Layout::List},
    {"flex.messaging.config.ConfigMap"_L1, Layout::None},
    {ArrayCollectionClass, Layout::List},
    {"flex.messaging.io.ObjectProxy"_L1, Layout::Record},
    {"flex.messaging.messages.HTTPMessage"_L1, Layout::None, Kind::Http},
    {"flex.messaging.messages.SOAPMessage"_L1, Layout::None, Kind::Soap},
    {"flex.messaging.messages.AsyncMessage"_L1, Layout::None, Kind::Async},
    {"DSA"_L1, Layout::CompactMessage, Kind::Async},
    {"flex.messaging.messages.MessagePerformanceInfo"_L1, Layout::None},
};

} // namespace

ClassAlias classAlias(QStringView name)
{
    const auto* alias = std::ranges::find_if(Aliases, [name](const auto& each) { return each.name == name; });
    // The default alias has no kind and Layout::None, so an unknown class with ordinary traits
    // reads as a map, while an externalised one makes Reader throw.
    return alias == std::end(Aliases) ? ClassAlias{} : *alias;
}

QLatin1StringView className(Message::Kind kind)
{
    // The first match wins, so Acknowledge gives the long name and not "DSK". Each kind asked for
    // needs a row in the table, as the match is dereferenced directly.
    return std::ranges::find(Aliases, std::optional(kind), &ClassAlias::kind)->name;
}

} // namespace Amf
