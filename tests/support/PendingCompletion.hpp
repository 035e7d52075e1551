#pragma once

#include <memory>

#include "platform/Input.hpp"
#include "support/Agenda.hpp"

namespace headless {

/// A completion on the agenda that never runs once this is destroyed, even if wait() has already returned it: so a
/// stopped sound or a cancelled request is never heard of again.
class PendingCompletion final {
public:
    PendingCompletion(Agenda& agenda, platform::Milliseconds when, platform::Completion completion);
    PendingCompletion(const PendingCompletion&) = delete;
    PendingCompletion& operator=(const PendingCompletion&) = delete;
    ~PendingCompletion() { m_agenda.cancel(m_ticket); }

private:
    Agenda& m_agenda;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Agenda::Ticket m_ticket;
};

} // namespace headless
