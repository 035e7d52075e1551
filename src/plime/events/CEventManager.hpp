#pragma once

#include <map>
#include <string>
#include <vector>

#include "plime/Singletons.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace plime {

/// A relay: what is heard on a dispatcher, and what it is sent as on the hub.
struct CEventManagerObject {
    std::string originalEventType;
    std::string finalEventType;
};

/// The global event hub: application-wide events are posted and heard on it, so that senders and receivers never
/// hold each other. It can also relay another dispatcher's events as final events of another type.
class CEventManager : public runtime::EventDispatcher, public Singleton<CEventManager> {
public:
    /// Throws when a hub already exists.
    CEventManager() { claim("CEventManager"); }

    /// Relays the dispatcher's events of `sourceType` as `finalType` on the hub; the first relay of a type stays.
    void registerListener(runtime::EventDispatcher* dispatcher, const std::string& sourceType,
                          const std::string& finalType);
    void removeListener(runtime::EventDispatcher* dispatcher, const std::string& sourceType);
    /// Of one dispatcher, or of all when none is given.
    void removeAllListeners(runtime::EventDispatcher* dispatcher = nullptr);

    /// How many relays a dispatcher has.
    std::size_t relayCount(const runtime::EventDispatcher* dispatcher) const;

private:
    struct Entry {
        std::shared_ptr<runtime::EventDispatcher> target;
        std::vector<CEventManagerObject> listeners;
    };

    void relay(runtime::Event& event);

    std::map<const runtime::EventDispatcher*, Entry> m_registeredEvents;
};

} // namespace plime
