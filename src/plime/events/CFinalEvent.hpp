#pragma once

#include <any>
#include <memory>
#include <string>

#include "runtime/events/Event.hpp"

namespace plime {

/// An event that carries one value, which a relay passes on.
class CDataEvent : public runtime::Event {
public:
    using runtime::Event::Event;
    virtual std::any data() const = 0;
};

/// What a relay heard: the event itself, and its data when it carries some.
struct CFinalEventObject {
    std::shared_ptr<const runtime::Event> event;
    std::any data;
};

/// An event heard on another dispatcher and sent again on the hub under a type of the caller's choice.
class CFinalEvent final : public runtime::Event {
public:
    CFinalEvent(std::string type, CFinalEventObject data, bool bubbles = false)
        : runtime::Event(std::move(type), bubbles), m_data(std::move(data)) {}

    const CFinalEventObject& data() const { return m_data; }
    std::string toString() const;

private:
    CFinalEventObject m_data;
};

} // namespace plime
