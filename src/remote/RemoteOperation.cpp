/*
 * Keeps a fixed table of the operations that may be called and looks them up by the name under
 * which a call is queued, which RemotingQueue does before sending and again when a result arrives.
 */
#include "remote/RemoteOperation.h"

#include "remote/RemotingEvent.h"

#include <algorithm>

namespace {

constexpr auto AsText = RemoteOperation::Result::AsText;

// An entry that names no reply type is reported under its own name; the survey entry is reported
// as AddUserEvent instead.
constexpr RemoteOperation Operations[] = {
    {RemotingEvent::UserLogin},
    {RemotingEvent::GetUserInfo},
    {RemotingEvent::AddExhibitorToVelto},
    {RemotingEvent::RemoveExhibitorFromVelto},
    {RemotingEvent::AddSessionItem},
    {RemotingEvent::RemoveSessionItem},
    {RemotingEvent::UpdateAgendaNotes},
    {RemotingEvent::MarkVisited},
    {RemotingEvent::AddUserEvent, AsText},
    {RemotingEvent::UpdateUserEvent, AsText},
    {RemotingEvent::RemoveUserEvent, AsText},
    {RemoteOperation::AddSessionSurveyResponses, AsText, RemotingEvent::AddUserEvent},
    {RemotingEvent::InstalledAppInsertLogItem},
    {RemotingEvent::SQLiteDeviceDataPush},
    {RemotingEvent::MarkDeviceSyncComplete},
    {RemotingEvent::getShowHallBGImageModDates},
};

} // namespace

const RemoteOperation* RemoteOperation::find(QStringView name)
{
    const auto* found =
        std::ranges::find_if(Operations, [name](const auto& each) { return each.name == name; });
    return found == std::end(Operations) ? nullptr : found;
}
