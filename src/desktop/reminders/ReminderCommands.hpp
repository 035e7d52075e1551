#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Reminders.hpp"

namespace desktop {

/// The prefix of the game's systemd units, so that cancelling finds those of earlier runs too.
inline constexpr const char* REMINDER_UNIT_PREFIX = "mirtel-glimba-reminder-";

/// A transient user timer that calls notify-send; its texts come after "--", so neither program reads them as
/// options.
std::vector<std::string> scheduleCommand(const platform::Reminder& reminder);
/// Stops the timers of one reminder, or of all of them when `id` is absent.
std::vector<std::string> cancelCommand(const std::optional<int>& id);

} // namespace desktop
