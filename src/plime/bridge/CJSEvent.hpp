#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "plime/events/CFinalEvent.hpp"

namespace plime {

/// An event about a call between the application and its hosting page, with any value as its data.
class CJSEvent final : public CDataEvent {
public:
    static constexpr const char* CALL_MADE = "call_made";
    static constexpr const char* CALL_RECEIVED = "call_received";

    explicit CJSEvent(std::string type, nlohmann::json data = nullptr, bool bubbles = false)
        : CDataEvent(std::move(type), bubbles), m_data(std::move(data)) {}

    const nlohmann::json& json() const { return m_data; }
    std::any data() const override { return m_data; }
    std::string toString() const;

private:
    nlohmann::json m_data;
};

} // namespace plime
