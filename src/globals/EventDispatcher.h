#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

using EventType = QLatin1StringView;

/// Delivers events by their type name to everyone who listens for that type.
template <typename Payload>
class EventDispatcher
{
public:
    using Listener = std::function<void(const Payload&)>;

    /// Calls \a listener for every event of \a type until it is removed or \a owner is gone.
    void addEventListener(EventType type, const QObject* owner, Listener listener)
    {
        m_entries.push_back(std::make_shared<Entry>(Entry{type, owner, std::move(listener)}));
    }

    void removeEventListener(EventType type, const QObject* owner)
    {
        for (const auto& entry : m_entries) {
            if (entry->type == type && entry->owner == owner)
                entry->owner.clear();
        }
    }

protected:
    ~EventDispatcher() = default;

    void dispatchEvent(EventType type, const Payload& payload)
    {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->owner; });
        // Listeners may add and remove listeners.
        for (const auto& entry : std::vector(m_entries)) {
            if (entry->type == type && entry->owner)
                entry->listener(payload);
        }
    }

private:
    struct Entry
    {
        EventType type;
        QPointer<const QObject> owner;
        Listener listener;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
};
