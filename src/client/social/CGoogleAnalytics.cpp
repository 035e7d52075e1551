/*
 * Sends usage events to the device's analytics, or holds them until there is a connection.
 * Construction opens the channel, and parseTrack brings in the queue read from the save.
 * addTracker then decides for each event whether to send or store it, and a waiting queue leaves
 * through sendQueue, which parseTrack shares. Storing and flushing both end in a save, so the
 * queue on disk follows m_arrayTracker.
 */
#include "client/social/CGoogleAnalytics.hpp"

#include "client/config/Settings.hpp"
#include "client/progress/CSaveManager.hpp"
#include "platform/Analytics.hpp"
#include "platform/Platform.hpp"
#include "platform/System.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "runtime/Runtime.hpp"

namespace client {

namespace {
platform::Platform& device() {
    return runtime::Runtime::current().platform();
}
} // namespace

CGoogleAnalytics::CGoogleAnalytics() {
    claim("CGoogleAnalytics");
    init();
}

void CGoogleAnalytics::init() {
    auto& analytics = device().analytics();
    if (!analytics.isSupported()) {
        plime::CDebug::log("analytics: not supported on this device", plime::CDebug::TRACE_INFO);
        return;
    }
    analytics.start(plime::Factory::getSingleton<Settings>("Settings")->ANALYTICS_ID);
    analytics.screenView(HOME_SCREEN);
}

bool CGoogleAnalytics::connected() {
    return device().system().isConnected();
}

void CGoogleAnalytics::addTracker(const std::string& category, const std::string& action, const std::string& label) {
    auto& analytics = device().analytics();
    if (!analytics.isSupported()) {
        return;
    }
    if (connected()) {
        // The backlog goes first so that events leave in the order they happened: with A and B
        // waiting, a call for C sends A, B, C. Nothing here watches for the connection to return;
        // the next event is what flushes the queue.
        if (m_arrayTracker && !m_arrayTracker->empty()) {
            sendQueue();
        }
        analytics.event(category, action, label);
        return;
    }
    if (!m_arrayTracker) {
        m_arrayTracker.emplace();
    }
    m_arrayTracker->push_back({category, action, label});
    CSaveManager::getInstance().saveGame();
}

void CGoogleAnalytics::parseTrack(std::vector<Entry> entries) {
    // Replaces the queue instead of appending to it, so the save has to be loaded before any event
    // waits.
    m_arrayTracker = std::move(entries);
    if (connected() && device().analytics().isSupported() && !m_arrayTracker->empty()) {
        sendQueue();
    }
}

// Needs m_arrayTracker to be set, since the optional is dereferenced without a test; both callers
// see to that.
void CGoogleAnalytics::sendQueue() {
    auto& analytics = device().analytics();
    // Emptied before saving, so that the save written now holds no event twice.
    const auto waiting = std::exchange(*m_arrayTracker, {});
    for (const auto& entry : waiting) {
        analytics.event(entry.d1, entry.d2, entry.d3);
    }
    CSaveManager::getInstance().saveGame();
}

std::vector<CGoogleAnalytics::Entry> CGoogleAnalytics::entriesFrom(const nlohmann::json& list) {
    std::vector<Entry> entries;
    if (!list.is_array()) {
        return entries;
    }
    const auto text = [](const nlohmann::json& entry, const char* key) -> std::optional<std::string> {
        const auto found = entry.find(key);
        if (found == entry.end() || !found->is_string()) {
            return std::nullopt;
        }
        return found->get<std::string>();
    };
    for (const auto& entry : list) {
        if (!entry.is_object()) {
            continue;
        }
        auto d1 = text(entry, "d1");
        auto d2 = text(entry, "d2");
        if (d1 && d2) {
            // d1 and d2 are required, while a missing or non-text d3 becomes an empty label:
            // [{"d1":"a","d2":"b"}, 5, {"d1":"a"}] yields one entry, with "a", "b" and an empty
            // d3.
            entries.push_back({std::move(*d1), std::move(*d2), text(entry, "d3").value_or(std::string())});
        }
    }
    return entries;
}

nlohmann::json CGoogleAnalytics::toJson(const std::vector<Entry>& entries) {
    // Starting from an array writes an empty queue as [] and not as null.
    auto list = nlohmann::json::array();
    for (const auto& entry : entries) {
        list.push_back({{"d1", entry.d1}, {"d2", entry.d2}, {"d3", entry.d3}});
    }
    return list;
}

} // namespace client
