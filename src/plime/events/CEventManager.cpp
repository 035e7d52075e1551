/*
 * Implements the hub's relays. Registering adds `relay` as a listener on the source dispatcher and
 * records the pair of types under that dispatcher's address; when an event arrives, `relay` finds
 * the pair and sends a CFinalEvent on the hub. The map and the listeners on the dispatchers must
 * change together, which is why removal goes through `removeListener`.
 */
#include "plime/events/CEventManager.hpp"

#include <algorithm>

#include "plime/events/CFinalEvent.hpp"
#include "plime/events/EventText.hpp"

namespace plime {

std::string CFinalEvent::toString() const {
    return eventText("CFinalEvent", *this);
}

void CEventManager::registerListener(runtime::EventDispatcher* dispatcher, const std::string& sourceType,
                                     const std::string& finalType) {
    if (dispatcher == nullptr) {
        return;
    }
    Entry& entry = m_registeredEvents[dispatcher];
    if (std::any_of(entry.listeners.begin(), entry.listeners.end(),
                    [&](const auto& relay) { return relay.originalEventType == sourceType; })) {
        return;
    }
    if (!entry.target) {
        // A relay keeps its dispatcher alive.
        entry.target = std::static_pointer_cast<runtime::EventDispatcher>(dispatcher->shared_from_this());
    }
    entry.listeners.push_back({sourceType, finalType});
    dispatcher->addEventListener(sourceType, this, &CEventManager::relay);
}

// An entry whose list becomes empty stays in the map and still holds its dispatcher;
// `removeAllListeners` is what erases it.
void CEventManager::removeListener(runtime::EventDispatcher* dispatcher, const std::string& sourceType) {
    const auto found = m_registeredEvents.find(dispatcher);
    if (dispatcher == nullptr || found == m_registeredEvents.end()) {
        return;
    }
    auto& listeners = found->second.listeners;
    const auto relay = std::find_if(listeners.begin(), listeners.end(),
                                    [&](const auto& candidate) { return candidate.originalEventType == sourceType; });
    if (relay != listeners.end()) {
        listeners.erase(relay);
        dispatcher->removeEventListener(sourceType, this, &CEventManager::relay);
    }
}

void CEventManager::removeAllListeners(runtime::EventDispatcher* dispatcher) {
    // Keys are gathered first because erasing entries while walking the map would invalidate the
    // iterator.
    std::vector<const runtime::EventDispatcher*> which;
    if (dispatcher != nullptr) {
        which.push_back(dispatcher);
    } else {
        for (const auto& [key, entry] : m_registeredEvents) {
            which.push_back(key);
        }
    }
    for (const auto* key : which) {
        const auto found = m_registeredEvents.find(key);
        if (found == m_registeredEvents.end()) {
            continue;
        }
        // A copy, since `removeListener` erases from the list being walked. It also keeps the
        // dispatcher alive until its last relay is gone.
        const Entry entry = found->second;
        for (const auto& relay : entry.listeners) {
            removeListener(entry.target.get(), relay.originalEventType);
        }
        m_registeredEvents.erase(key);
    }
}

std::size_t CEventManager::relayCount(const runtime::EventDispatcher* dispatcher) const {
    const auto found = m_registeredEvents.find(dispatcher);
    return found == m_registeredEvents.end() ? 0 : found->second.listeners.size();
}

void CEventManager::relay(runtime::Event& event) {
    // Entries are keyed by the dispatcher listened on, so the lookup uses the current target.
    const auto found = m_registeredEvents.find(event.currentTarget());
    if (found == m_registeredEvents.end()) {
        return;
    }
    for (const auto& relay : found->second.listeners) {
        if (relay.originalEventType != event.type()) {
            continue;
        }
        const auto* carrying = dynamic_cast<const CDataEvent*>(&event);
        // The event is copied as a plain `runtime::Event`, which drops whatever a derived class
        // adds; that is why the data is read from the original and passed beside it.
        CFinalEventObject heard{std::make_shared<runtime::Event>(event), carrying ? carrying->data() : std::any{}};
        CFinalEvent final(relay.finalEventType, std::move(heard));
        dispatchEvent(final);
        // Registration allows one relay per source type, so the search ends here. Going on would
        // also be unsound, as a listener may have changed the list during the dispatch.
        return;
    }
}

} // namespace plime
