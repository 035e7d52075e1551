#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Reminders.hpp"

namespace desktop {

/// Reminders as transient systemd user timers that call notify-send; unsupported without those or a user bus. The
/// programs run one after another on a worker thread, so that a cancel is done before the next schedule and no
/// frame waits for systemd. What is still queued when the game exits is dropped.
class DesktopReminders final : public platform::Reminders {
public:
    explicit DesktopReminders(std::function<void(std::string_view)> trace);
    ~DesktopReminders() override;
    DesktopReminders(const DesktopReminders&) = delete;
    DesktopReminders& operator=(const DesktopReminders&) = delete;

    bool isSupported() const override { return m_supported; }
    /// A desktop shows notifications without asking.
    void registerForNotifications() override {}
    /// notify-send cannot open the game, so there is no opening to tell.
    void setOpenedHandler(std::function<void(const platform::OpenedReminder&)>) override {}
    void cancelAll() override;
    void schedule(const platform::Reminder& reminder) override;

private:
    void enqueue(std::vector<std::string> command);
    void work();

    std::function<void(std::string_view)> m_trace;
    bool m_supported = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::vector<std::string>> m_commands;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace desktop
