#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/Reminders.hpp"
#include "support/HeadlessClock.hpp"

namespace headless {

/// Pending reminders by id, each with the virtual time it was scheduled at. Nothing reaches the machine.
class HeadlessReminders final : public platform::Reminders {
public:
    struct Pending {
        platform::Reminder reminder;
        platform::Milliseconds scheduledAt = 0;
    };

    explicit HeadlessReminders(const HeadlessClock& clock) : m_clock(clock) {}

    bool isSupported() const override { return m_supported; }
    void cancelAll() override {
        m_pending.clear();
        ++m_cancels;
    }
    void schedule(const platform::Reminder& reminder) override {
        m_pending.insert_or_assign(reminder.id, Pending{reminder, m_clock.now()});
    }

    void registerForNotifications() override { ++m_registrations; }
    void setOpenedHandler(std::function<void(const platform::OpenedReminder&)> handler) override {
        m_opened = std::move(handler);
    }

    void setSupported(bool supported) { m_supported = supported; }
    /// The game opened from a reminder, as a device would tell it.
    void open(const platform::OpenedReminder& reminder) const {
        if (m_opened) {
            m_opened(reminder);
        }
    }
    int registrations() const { return m_registrations; }
    const std::map<int, Pending>& pending() const { return m_pending; }
    int cancels() const { return m_cancels; }

private:
    const HeadlessClock& m_clock;
    bool m_supported = true;
    std::map<int, Pending> m_pending;
    int m_cancels = 0;
    int m_registrations = 0;
    std::function<void(const platform::OpenedReminder&)> m_opened;
};

} // namespace headless
