/*
 * Hands reminders to the user's service manager by running commands on a worker thread, so that
 * callers do not wait for them. Public calls only queue commands; the worker, started by the first
 * one, runs them singly in the order they came. The mutex guards the queue and the stop flag.
 * Without a user bus and the three programs nothing is queued and no thread starts.
 */
#include "desktop/reminders/DesktopReminders.hpp"

#include <cstdlib>
#include <filesystem>

#include "desktop/reminders/ReminderCommands.hpp"
#include "desktop/system/Spawner.hpp"

namespace desktop {
namespace {

bool hasUserBus() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return folder != nullptr && *folder != '\0' &&
           std::filesystem::exists(std::filesystem::path(folder) / "bus", ignored);
}

} // namespace

DesktopReminders::DesktopReminders(std::function<void(std::string_view)> trace)
    : m_trace(std::move(trace)),
      m_supported(hasUserBus() && Spawner::onPath("systemd-run") && Spawner::onPath("systemctl") &&
                  Spawner::onPath("notify-send")) {}

DesktopReminders::~DesktopReminders() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_commands.clear();
    }
    m_wake.notify_all();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void DesktopReminders::cancelAll() {
    enqueue(cancelCommand(std::nullopt));
}

void DesktopReminders::schedule(const platform::Reminder& reminder) {
    // The cancel goes first, so scheduling an id again replaces the earlier reminder.
    enqueue(cancelCommand(reminder.id));
    enqueue(scheduleCommand(reminder));
}

void DesktopReminders::enqueue(std::vector<std::string> command) {
    if (!m_supported) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_commands.push_back(std::move(command));
    }
    if (!m_worker.joinable()) {
        m_worker = std::thread([this] { work(); });
    }
    m_wake.notify_one();
}

void DesktopReminders::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_commands.empty(); });
        if (m_stopping) {
            return;
        }
        // Moved out of the queue, so that it stays valid while the lock is released and others add
        // commands.
        const std::vector<std::string> command = std::move(m_commands.front());
        m_commands.pop_front();
        lock.unlock();
        const int status = Spawner::run(command);
        lock.lock();
        // Stopping a unit that does not exist fails too, which is no news.
        if (status != 0 && command.front() != "systemctl") {
            // Called on the worker's thread with the mutex held, so the trace must not call
            // schedule() or cancelAll(), which take the same mutex.
            m_trace("reminders: " + command.front() + " ended with " + std::to_string(status));
        }
    }
}

} // namespace desktop
