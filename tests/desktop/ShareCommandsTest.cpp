/*
 * Compares the argument lists built for mail, text messages, tweets and reminders with the
 * expected ones; no command is run. The sample texts begin with dashes or hold shell characters,
 * to show that they remain plain text, either percent-encoded in an address or placed after "--".
 */
#include "desktop/sharing/ShareCommands.hpp"

#include <gtest/gtest.h>

#include "desktop/reminders/ReminderCommands.hpp"

namespace desktop {
namespace {

using Command = std::vector<std::string>;

TEST(ShareCommandsTest, TextsTravelInsideAddressesNeverAsOptions) {
    // A space becomes %20 and the line break %0A, "é" becomes its two UTF-8 bytes %C3%A9, and "-"
    // and "~" stay as they are.
    const platform::MailMessage mail{"--help me", "", "-x; rm -rf ~ & <b>é</b>\n", false, std::nullopt};
    // A picture is attached only by absolute path; with "relative.png" the mail goes out without
    // it.
    const std::vector<std::pair<Command, Command>> cases = {
        {mailCommand(mail, ""),
         {"xdg-email", "mailto:?subject=--help%20me&body=-x%3B%20rm%20-rf%20~%20%26%20%3Cb%3E%C3%A9%3C%2Fb%3E%0A"}},
        {mailCommand(mail, "/run/user/1/pic.png"),
         {"xdg-email", "--attach", "/run/user/1/pic.png",
          "mailto:?subject=--help%20me&body=-x%3B%20rm%20-rf%20~%20%26%20%3Cb%3E%C3%A9%3C%2Fb%3E%0A"}},
        {mailCommand(mail, "relative.png"),
         {"xdg-email", "mailto:?subject=--help%20me&body=-x%3B%20rm%20-rf%20~%20%26%20%3Cb%3E%C3%A9%3C%2Fb%3E%0A"}},
        {smsCommand("--version?&x=1"), {"xdg-open", "sms:?body=--version%3F%26x%3D1"}},
        {tweetCommand("#play -now"), {"xdg-open", "https://twitter.com/intent/tweet?text=%23play%20-now"}},
    };
    for (const auto& [got, expected] : cases) {
        EXPECT_EQ(got, expected);
    }
}

TEST(ShareCommandsTest, RemindersAreUserTimersWhoseTextsFollowTheEndOfOptions) {
    // 86400 seconds is a day and 604800 a week. Only the weekly reminder has a repeat interval,
    // which adds --on-unit-active. The first "--" ends the options of systemd-run and the second
    // those of notify-send, so "--come back" is shown as text.
    const platform::Reminder once{6000, 86400, std::nullopt, "Mirtel Glimba", "--come back", "Cool!"};
    const platform::Reminder weekly{6001, 604800, 604800, "Mirtel Glimba", "-a week", "Cool!"};
    EXPECT_EQ(scheduleCommand(once),
              (Command{"systemd-run", "--user", "--quiet", "--collect", "--unit=mirtel-glimba-reminder-6000",
                       "--on-active=86400s", "--timer-property=AccuracySec=1min", "--", "notify-send",
                       "--app-name=Mirtel Glimba", "--", "Mirtel Glimba", "--come back"}));
    EXPECT_EQ(scheduleCommand(weekly),
              (Command{"systemd-run", "--user", "--quiet", "--collect", "--unit=mirtel-glimba-reminder-6001",
                       "--on-active=604800s", "--on-unit-active=604800s", "--timer-property=AccuracySec=1min", "--",
                       "notify-send", "--app-name=Mirtel Glimba", "--", "Mirtel Glimba", "-a week"}));
    // Without an id, the pattern covers every reminder, so it has to match the unit names made
    // above.
    EXPECT_EQ(cancelCommand(std::nullopt),
              (Command{"systemctl", "--user", "--quiet", "stop", "--", "mirtel-glimba-reminder-*.timer",
                       "mirtel-glimba-reminder-*.service"}));
}

} // namespace
} // namespace desktop
