/*
 * Appends its page title and the event to a shared diary whenever one of its hooks runs, so the
 * order of calls across several cards can be compared as one list. Cards opened from it write to
 * the same diary, while the opener notes their arrival and closing under its own title.
 */
#pragma once

#include "card/base/BaseMainCard.h"

/// A card that writes down what happens to it, and opens more of its kind.
class SampleCard : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a test")

public:
    SampleCard(Frame frame, Services& services, QStringList& diary)
        : BaseMainCard(std::move(frame), services)
        , m_diary(diary)
    {}

    Q_INVOKABLE void openSub() { openNext({.title = myPageTitle() + "/sub"}); }
    Q_INVOKABLE void openPop()
    {
        openNext({.title = myPageTitle() + "/pop", .type = Type::Pop, .bgColor = PopGrey});
    }

    void initComplete() override { note("built"); }
    void init() override { note("init"); }
    void updateData() override { note("data"); }
    void leave() override { note("leaves"); }

private:
    void note(const QString& what) { m_diary.append(myPageTitle() + ' ' + what); }

    void openNext(Frame frame)
    {
        open(std::make_unique<SampleCard>(std::move(frame), services(), m_diary),
             {.arrived = [this] { note("hears arrived"); }, .closed = [this] { note("hears closed"); }});
    }

    // A reference, so the list must outlive the card and those it opens.
    QStringList& m_diary;
};
