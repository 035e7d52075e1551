#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct Reminder {
    int id = 0;
    std::int64_t delaySeconds = 0;
    /// Repeats at this interval after the first time, when given.
    std::optional<std::int64_t> repeatSeconds;
    std::string title;
    std::string message;
    std::string action;
};

/// A reminder the player opened the game from, as the device tells it.
struct OpenedReminder {
    std::string kind;
    std::string title;
    std::string message;
    /// Whatever else the device attached, as JSON.
    std::string data;
};

/// Notifications that the device shows while the game is not running. Requests are carried out in order, without
/// blocking the caller; one that fails is only traced.
class Reminders {
public:
    virtual ~Reminders() = default;

    virtual bool isSupported() const = 0;
    /// Asks the device to let the game notify; whether the player is asked is the device's matter.
    virtual void registerForNotifications() = 0;
    /// Called on the game's thread when the game is opened from one of its reminders.
    virtual void setOpenedHandler(std::function<void(const OpenedReminder&)> handler) = 0;
    /// Cancels every reminder of the game, also those of earlier runs.
    virtual void cancelAll() = 0;
    /// Replaces a reminder of the same id.
    virtual void schedule(const Reminder& reminder) = 0;
};

} // namespace platform
