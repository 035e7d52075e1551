#pragma once

#include <any>
#include <memory>
#include <string>

#include "plime/events/CFinalEvent.hpp"

namespace client {

/// An event with one value of any kind: a day index, a circle, a sound id, or "reset".
class CEventWithParam final : public plime::CDataEvent {
public:
    static constexpr const char* EVENT_WITH_PARAM = "EVENT_WITH_PARAM";
    static constexpr const char* FEED_REWARDS = "feed_rewards";
    static constexpr const char* SPONSOR_REWARDS = "sponsor_rewards";

    explicit CEventWithParam(std::string type, std::any value = {}, bool bubbles = false)
        : plime::CDataEvent(std::move(type), bubbles), m_data(std::move(value)) {}

    std::any data() const override { return m_data; }
    /// The same type, data and bubbling, ready to be sent again.
    std::unique_ptr<CEventWithParam> clone() const;
    std::string toString() const;

    /// Equal to the event's type.
    const std::string& typeEvent() const { return type(); }

private:
    std::any m_data;
};

} // namespace client
