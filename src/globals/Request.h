#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

template <typename Answer>
class Responder;

/// The asker's handle on one request, by which it receives that request's own answer.
template <typename Answer>
class Request
{
public:
    /// Runs \a handler with the answer (at once, if it has come already), unless \a owner is gone by then.
    /// A handler with no use for the answer takes no argument.
    template <typename Handler>
    void then(const QObject* owner, Handler handler) const
    {
        auto guarded = [owner = QPointer(owner), handler = std::move(handler)](const Answer& answer) mutable {
            if (!owner)
                return;
            if constexpr (std::is_invocable_v<Handler&, const Answer&>)
                handler(answer);
            else
                handler();
        };
        if (m_state->answer)
            guarded(*m_state->answer);
        else
            m_state->handlers.emplace_back(std::move(guarded));
    }

private:
    friend class Responder<Answer>;

    struct State
    {
        std::optional<Answer> answer;
        std::vector<std::function<void(const Answer&)>> handlers;
    };

    Request() = default;

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// The answering side of one request. Copies stand for the same request.
template <typename Answer>
class Responder
{
public:
    Request<Answer> request() const { return m_request; }

    /// Gives the answer, on the asker's thread. Only the first one counts.
    void answer(Answer value) const
    {
        // A handler may destroy this responder.
        const auto state = m_request.m_state;
        if (state->answer)
            return;
        state->answer = std::move(value);
        for (const auto& handler : std::exchange(state->handlers, {}))
            handler(*state->answer);
    }

private:
    Request<Answer> m_request;
};

/// An owner for answers that stop mattering early, such as those to a search text that has changed since.
class Interest
{
public:
    /// Drops the answers still awaited and returns the owner for the next ones.
    QObject* renew()
    {
        m_owner = std::make_unique<QObject>();
        return m_owner.get();
    }

    /// The owner since the last renewal, for a further step of the same errand.
    QObject* current() const { return m_owner.get(); }

    void drop() { m_owner.reset(); }

private:
    std::unique_ptr<QObject> m_owner;
};
