#pragma once

#include <cstdint>

#include "plime/Singletons.hpp"

namespace client {

/// Two reminders that bring the player back: one a day after the last start of the game, and one a week after it,
/// then every week. Each run cancels what earlier runs left and schedules both again.
class CLocalNotificationManager final : public plime::Singleton<CLocalNotificationManager> {
public:
    static constexpr int NOTIFICATION_ID = 6000;
    static constexpr int REPEATING_NOTIFICATION_ID = 6001;
    static constexpr const char* TITLE = "Mirtel Glimba";
    static constexpr const char* ACTION = "Cool!";
    static constexpr std::int64_t DAY_SECONDS = 24 * 60 * 60;
    static constexpr std::int64_t WEEK_SECONDS = 7 * DAY_SECONDS;

    /// Throws on a second construction.
    CLocalNotificationManager();

    /// Nothing where the device has no reminders.
    void init();
    void scheduleNotification();
    void scheduleRepeatingNotification();
    void cancelAllNotifications();
};

} // namespace client
