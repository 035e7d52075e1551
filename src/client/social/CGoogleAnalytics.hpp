#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "plime/Singletons.hpp"

namespace client {

/// The one channel of usage events (category, action, label). Online, an event goes out at once, after any that
/// waited; offline, it waits in a queue that the save file keeps, so nothing is lost while the save can be written.
class CGoogleAnalytics final : public plime::Singleton<CGoogleAnalytics> {
public:
    static constexpr const char* HOME_SCREEN = "home screen";

    /// One waiting event, as the save writes it: "d1" category, "d2" action, "d3" label.
    struct Entry {
        std::string d1;
        std::string d2;
        std::string d3;
        bool operator==(const Entry&) const = default;
    };

    /// Throws on a second construction; the first connects the channel.
    CGoogleAnalytics();

    /// Opens the channel and reports the home screen; where the device has no analytics, only logs.
    void init();
    /// Offline events save the game; so does sending the queue. Where the device has no analytics, the event is
    /// dropped: a queue that can never be sent would only grow the save.
    void addTracker(const std::string& category, const std::string& action, const std::string& label = "");
    /// The save's stored queue, at start-up; sent at once (and the game saved) when online.
    void parseTrack(std::vector<Entry> entries);
    /// Unset until an event waited or a stored queue was loaded; empty once sent.
    const std::optional<std::vector<Entry>>& arrayTracker() const { return m_arrayTracker; }

    /// The entries of a saved "trackers" array; anything that is not an object of texts is left out.
    static std::vector<Entry> entriesFrom(const nlohmann::json& list);
    static nlohmann::json toJson(const std::vector<Entry>& entries);

private:
    static bool connected();
    void sendQueue();

    std::optional<std::vector<Entry>> m_arrayTracker;
};

} // namespace client
