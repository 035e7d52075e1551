/*
 * Hands the reminders to the device when init runs; construction only claims the singleton. init
 * registers with the device, sets the handler for opened reminders, clears what is pending and
 * then schedules the new pair. The support check sits in init alone, and the other methods go
 * straight to the device.
 */
#include "client/social/CLocalNotificationManager.hpp"

#include "client/social/CSocialManager.hpp"
#include "platform/Platform.hpp"
#include "platform/Reminders.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

platform::Reminders& reminders() {
    return runtime::Runtime::current().platform().reminders();
}

std::string text(const char* key) {
    return plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key);
}

} // namespace

CLocalNotificationManager::CLocalNotificationManager() {
    claim("CLocalNotificationManager");
}

void CLocalNotificationManager::init() {
    if (!reminders().isSupported()) {
        return;
    }
    reminders().registerForNotifications();
    // Opening the game from a reminder changes nothing in it; it is only logged.
    reminders().setOpenedHandler([](const platform::OpenedReminder& opened) {
        CSocialManager::log("Opened from a local notification: " + opened.kind + ", " + opened.title + ", " +
                            opened.message + ", " + opened.data);
    });
    // Must come before the two schedules, since cancelAll would remove them as well. A second
    // start 20 hours after the first thus moves the one-day reminder to 44 hours after the first.
    cancelAllNotifications();
    scheduleNotification();
    scheduleRepeatingNotification();
}

void CLocalNotificationManager::scheduleNotification() {
    reminders().schedule({NOTIFICATION_ID, DAY_SECONDS, std::nullopt, TITLE, text("TEXT_LOCAL_NOTIF_24"), ACTION});
}

void CLocalNotificationManager::scheduleRepeatingNotification() {
    // The first WEEK_SECONDS is the delay and the second the repeat interval: due 604,800 seconds
    // after the start, then every 604,800 seconds.
    reminders().schedule(
        {REPEATING_NOTIFICATION_ID, WEEK_SECONDS, WEEK_SECONDS, TITLE, text("TEXT_LOCAL_NOTIF_7D"), ACTION});
}

void CLocalNotificationManager::cancelAllNotifications() {
    CSocialManager::log("Canceling all pending local notifications...");
    reminders().cancelAll();
    CSocialManager::log("All notifications canceled.");
}

} // namespace client
