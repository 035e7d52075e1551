#pragma once

#include <memory>

#include "platform/Input.hpp"

namespace desktop {

/// Lets an owner take back the completions it has posted: each checks, when the main loop runs it, that its owner
/// still lives. Owners die on the main thread, which also runs completions, so the check cannot race.
class Revocable final {
public:
    platform::Completion guard(platform::Completion completion) const {
        return [alive = token(), completion = std::move(completion)] {
            if (alive.lock()) {
                completion();
            }
        };
    }

    /// Expires with the owner, for callbacks that are not completions.
    std::weak_ptr<const int> token() const { return m_alive; }

private:
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

} // namespace desktop
