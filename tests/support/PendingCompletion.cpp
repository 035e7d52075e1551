/*
 * Wraps a completion so that it runs only while its owner's m_alive exists.
 */
#include "support/PendingCompletion.hpp"

#include <utility>

namespace headless {

PendingCompletion::PendingCompletion(Agenda& agenda, platform::Milliseconds when, platform::Completion completion)
    : m_agenda(agenda) {
    m_ticket = m_agenda.schedule(when, [alive = std::weak_ptr<bool>(m_alive), completion = std::move(completion)] {
        // Only the flag's existence counts; its value is not read.
        if (alive.lock() && completion) {
            completion();
        }
    });
}

} // namespace headless
