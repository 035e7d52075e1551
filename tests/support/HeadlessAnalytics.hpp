/*
 * Stores what the game reports in memory, where a test can read it back. Calls are kept whether or
 * not start() came first and whatever isSupported() answers, so a test that turns support off can
 * still see what was reported.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Analytics.hpp"

namespace headless {

/// Keeps every screen view and event, in order, so that a test reads what the game reported.
class HeadlessAnalytics final : public platform::Analytics {
public:
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        // Lets a test compare whole events, or the whole list, in one check.
        bool operator==(const Event&) const = default;
    };

    bool isSupported() const override { return m_supported; }
    void start(std::string_view propertyId) override { m_property = propertyId; }
    void screenView(std::string_view name) override { m_screens.emplace_back(name); }
    void event(std::string_view category, std::string_view action, std::string_view label) override {
        // Copied, because the views may not outlive the call.
        m_events.push_back({std::string(category), std::string(action), std::string(label)});
    }

    void setSupported(bool supported) { m_supported = supported; }
    /// Empty until started.
    const std::string& property() const { return m_property; }
    const std::vector<std::string>& screens() const { return m_screens; }
    const std::vector<Event>& events() const { return m_events; }

private:
    bool m_supported = true;
    std::string m_property;
    std::vector<std::string> m_screens;
    std::vector<Event> m_events;
};

} // namespace headless
