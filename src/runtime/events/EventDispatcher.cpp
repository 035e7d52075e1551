/*
 * Keeps listeners sorted by priority and hands events to them, first on the target and then up its
 * bubbling path. dispatchEvent resets the event and runs deliver on each dispatcher; deliver
 * passes matching listeners to call, which holds the owner while the handler runs. Per-frame
 * listeners also go into one list shared by all dispatchers, which broadcastEnterFrame walks
 * without deliver. Removal flags a listener as well as erasing it, since a copy of the list may
 * still be in use.
 */
#include "runtime/events/EventDispatcher.hpp"

#include <algorithm>

namespace runtime {

namespace {
struct FrameListener {
    // Weak, so this list does not prolong a listener's life, and void because Listener is a
    // private type that this namespace cannot name; broadcastEnterFrame casts it back.
    std::weak_ptr<void> listener;
    EventDispatcher* dispatcher = nullptr;
    Owner dispatcherOwner;
};

/// Every per-frame listener of every dispatcher, in the order they were added.
std::vector<FrameListener>& frameListeners() {
    static std::vector<FrameListener> listeners;
    return listeners;
}

unsigned long nextSerial() {
    static unsigned long serial = 0;
    return ++serial;
}
} // namespace

ListenerKey EventDispatcher::addEventListener(std::string_view type, const Object& owner, Handler handler,
                                              int priority) {
    ListenerKey key;
    key.owner = &owner;
    // Serials start at 1 while keys made from a member function keep 0, so the two kinds differ.
    key.serial = nextSerial();
    add(type, key, Owner(owner), std::move(handler), priority);
    return key;
}

// A listener already there under this type and key keeps its place and priority. With priorities
// 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes to the end.
void EventDispatcher::add(std::string_view type, const ListenerKey& key, Owner owner, Handler handler, int priority) {
    if (has(type, key)) {
        return;
    }
    auto listener = std::make_shared<Listener>(
        Listener{std::string(type), key, std::move(owner), std::move(handler), priority, false});
    // After every listener of the same or a higher priority.
    const auto place = std::find_if(m_listeners.begin(), m_listeners.end(),
                                    [priority](const auto& other) { return other->priority < priority; });
    // Must come before the insert, which moves `listener` away and leaves it null.
    if (listener->type == event::ENTER_FRAME) {
        frameListeners().push_back(FrameListener{listener, this, Owner(*this)});
    }
    m_listeners.insert(place, std::move(listener));
}

void EventDispatcher::remove(std::string_view type, const ListenerKey& key) {
    std::erase_if(m_listeners, [&](const auto& listener) {
        const bool match = listener->type == type && listener->key == key;
        // deliver or broadcastEnterFrame may be running over a copy that still holds this
        // listener; the flag makes them skip it.
        listener->removed = listener->removed || match;
        return match;
    });
}

void EventDispatcher::removeListenersOf(const void* owner) {
    std::erase_if(m_listeners, [&](const auto& listener) {
        const bool match = listener->key.owner == owner;
        listener->removed = listener->removed || match;
        return match;
    });
}

void EventDispatcher::removeAllListeners() {
    for (const auto& listener : m_listeners) {
        listener->removed = true;
    }
    m_listeners.clear();
}

bool EventDispatcher::has(std::string_view type, const ListenerKey& key) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&](const auto& listener) { return listener->type == type && listener->key == key; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&](const auto& listener) { return listener->type == type && !listener->owner.expired(); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    const auto self = weak_from_this().lock();
    std::vector<std::shared_ptr<EventDispatcher>> path;
    if (event.bubbles()) {
        // Collected before any handler runs, so a handler that changes the parents does not change
        // who hears this event.
        path = bubblingPath();
    }
    event.m_target = this;
    event.m_stopped = event.m_stoppedNow = false;
    event.m_phase = Event::Phase::AtTarget;
    deliver(event);
    event.m_phase = Event::Phase::Bubbling;
    for (const auto& above : path) {
        // Looked at only between dispatchers: the current one's other listeners still hear the
        // event unless m_stoppedNow is set too.
        if (event.m_stopped) {
            break;
        }
        above->deliver(event);
    }
    event.m_phase = Event::Phase::None;
    event.m_currentTarget = nullptr;
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEventWith(std::string type, bool bubbles) {
    Event event(std::move(type), bubbles);
    return dispatchEvent(event);
}

void EventDispatcher::broadcastEnterFrame() {
    std::erase_if(frameListeners(), [](const FrameListener& entry) {
        const auto listener = std::static_pointer_cast<Listener>(entry.listener.lock());
        return !listener || listener->removed || entry.dispatcherOwner.expired();
    });
    // A handler may add a per-frame listener, which can reallocate the shared vector, so the loop
    // needs its own copy.
    const auto listeners = frameListeners();
    for (const auto& entry : listeners) {
        const auto listener = std::static_pointer_cast<Listener>(entry.listener.lock());
        const auto dispatcher = entry.dispatcherOwner.lock();
        // Checked again after the purge above, because an earlier handler in this same frame may
        // have removed the listener or destroyed its dispatcher.
        if (!listener || listener->removed || !dispatcher) {
            continue;
        }
        // A fresh event each time, so stopping it in one listener does not affect the next.
        Event event(event::ENTER_FRAME);
        event.m_target = entry.dispatcher;
        event.m_phase = Event::Phase::AtTarget;
        entry.dispatcher->call(*listener, event);
    }
}

void EventDispatcher::call(Listener& listener, Event& event) {
    const auto alive = listener.owner.lock();
    if (!alive) {
        return;
    }
    event.m_currentTarget = this;
    listener.handler(event);
}

void EventDispatcher::deliver(Event& event) {
    const auto self = weak_from_this().lock();
    std::vector<std::shared_ptr<Listener>> listeners;
    for (const auto& listener : m_listeners) {
        if (listener->type == event.type()) {
            listeners.push_back(listener);
        }
    }
    for (const auto& listener : listeners) {
        if (listener->removed || event.m_stoppedNow) {
            continue;
        }
        call(*listener, event);
    }
    // Listeners whose owners are gone would otherwise pile up.
    std::erase_if(m_listeners, [](const auto& listener) { return listener->owner.expired(); });
}

} // namespace runtime
