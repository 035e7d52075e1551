#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/Event.hpp"
#include "runtime/events/Object.hpp"

namespace runtime {

/// Tells listeners apart: the same owner and member function make the same listener.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    /// Listeners added as plain functions get a key of their own.
    unsigned long serial = 0;

    bool operator==(const ListenerKey&) const = default;

    template <class T, class Method>
    static ListenerKey of(const T* owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(ListenerKey::method));
        ListenerKey key;
        key.owner = owner;
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }
};

/// Keeps listeners by type and priority and delivers events to them. Delivery walks a copy of the list, skips a
/// listener removed meanwhile, and keeps the dispatcher and the listener's owner alive until the listener returns.
class EventDispatcher : public Object {
public:
    using Handler = std::function<void(Event&)>;

    static constexpr int DEFAULT_PRIORITY = 0;

    /// `button->addEventListener(TouchEvent::TAP, this, &CMenuView::onPlay)`. Adding the same listener again only
    /// changes nothing. Higher priorities hear first; equal ones in the order they were added.
    template <class T, class E>
    void addEventListener(std::string_view type, T* owner, void (T::*method)(E&), int priority = DEFAULT_PRIORITY) {
        static_assert(std::is_base_of_v<Object, T>, "a listener's owner is a runtime::Object");
        add(type, ListenerKey::of(owner, method), Owner(*owner), bind(owner, method), priority);
    }
    template <class T, class E>
    void removeEventListener(std::string_view type, T* owner, void (T::*method)(E&)) {
        remove(type, ListenerKey::of(owner, method));
    }
    template <class T, class E>
    bool hasListener(std::string_view type, T* owner, void (T::*method)(E&)) const {
        return has(type, ListenerKey::of(owner, method));
    }

    /// A function that lives as long as `owner`. The key it returns removes it.
    ListenerKey addEventListener(std::string_view type, const Object& owner, Handler handler,
                                 int priority = DEFAULT_PRIORITY);
    void removeEventListener(std::string_view type, const ListenerKey& key) { remove(type, key); }
    /// Every listener of `owner`, of any type.
    void removeListenersOf(const void* owner);
    void removeAllListeners();

    bool hasEventListener(std::string_view type) const;
    /// This one or, for display objects, an ancestor would hear it.
    virtual bool willTrigger(std::string_view type) const { return hasEventListener(type); }

    /// Returns false when a listener prevented the default.
    bool dispatchEvent(Event& event);
    /// A plain event of this type.
    bool dispatchEventWith(std::string type, bool bubbles = false);

    /// The per-frame event, to every listener of it on any dispatcher, in the order they were added. One added
    /// meanwhile hears the next.
    static void broadcastEnterFrame();

protected:
    /// The dispatchers above this one that a bubbling event visits, nearest first.
    virtual std::vector<std::shared_ptr<EventDispatcher>> bubblingPath() { return {}; }

private:
    struct Listener {
        std::string type;
        ListenerKey key;
        Owner owner;
        Handler handler;
        int priority = DEFAULT_PRIORITY;
        bool removed = false;
    };

    template <class T, class E>
    static Handler bind(T* owner, void (T::*method)(E&)) {
        return [owner, method](Event& event) {
            if constexpr (std::is_same_v<E, Event>) {
                (owner->*method)(event);
            } else {
                auto* typed = dynamic_cast<E*>(&event);
                if (typed == nullptr) {
                    throw std::logic_error("a listener of \"" + event.type() + "\" expects another kind of event");
                }
                (owner->*method)(*typed);
            }
        };
    }

    void add(std::string_view type, const ListenerKey& key, Owner owner, Handler handler, int priority);
    void remove(std::string_view type, const ListenerKey& key);
    bool has(std::string_view type, const ListenerKey& key) const;
    void deliver(Event& event);
    void call(Listener& listener, Event& event);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

} // namespace runtime
