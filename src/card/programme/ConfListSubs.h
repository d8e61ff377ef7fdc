#pragma once

#include "card/base/Routes.h"
#include "card/programme/ConfListSub.h"

/// The sessions of one show day. Its choices read "Wednesday, Oct 19".
class ConfDateSub : public ConfListSub
{
public:
    ConfDateSub(const QString& title, Services& services, const QString& preselection);

private:
    void addLabel(Row& day) const override;
};

/// The sessions of one speaker.
class ConfSpeakerSub : public ConfListSub
{
public:
    ConfSpeakerSub(const QString& title, Services& services, const QString& preselection);
};

/// The sessions of one type.
class ConfTypeSub : public ConfListSub
{
public:
    ConfTypeSub(const QString& title, Services& services, const QString& preselection);
};

/// The sessions of one track.
class ConfTrackSub : public ConfListSub
{
public:
    ConfTrackSub(const QString& title, Services& services, const QString& preselection);
};

std::unique_ptr<ConfListSub> makeConfListSub(SessionFilter filter, const QString& title, Services& services,
                                             const QString& preselection = {});
