/*
 * Builds the argument lists for systemd-run and systemctl and runs nothing itself. Both functions
 * make the unit name from the same prefix and id, which is how a cancel finds what a schedule set
 * up.
 */
#include "desktop/reminders/ReminderCommands.hpp"

#include <optional>

namespace desktop {

std::vector<std::string> scheduleCommand(const platform::Reminder& reminder) {
    std::vector<std::string> command{"systemd-run",
                                     "--user",
                                     "--quiet",
                                     "--collect",
                                     "--unit=" + std::string(REMINDER_UNIT_PREFIX) + std::to_string(reminder.id),
                                     "--on-active=" + std::to_string(reminder.delaySeconds) + "s"};
    // Without a repeat the timer fires once. With one, it fires again that many seconds after the
    // service it starts was last activated.
    if (reminder.repeatSeconds) {
        command.push_back("--on-unit-active=" + std::to_string(*reminder.repeatSeconds) + "s");
    }
    command.insert(command.end(), {"--timer-property=AccuracySec=1min", "--", "notify-send", "--app-name=Mirtel Glimba",
                                   "--", reminder.title, reminder.message});
    return command;
}

std::vector<std::string> cancelCommand(const std::optional<int>& id) {
    // The asterisk is a pattern that systemctl matches against loaded units. Id 7 stops only
    // mirtel-glimba-reminder-7.timer and its service.
    const std::string which = id ? std::to_string(*id) : std::string("*");
    return {"systemctl",
            "--user",
            "--quiet",
            "stop",
            "--",
            REMINDER_UNIT_PREFIX + which + ".timer",
            REMINDER_UNIT_PREFIX + which + ".service"};
}

} // namespace desktop
