#pragma once

#include <memory>
#include <string>

#include "client/minigames/common/Pilot.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// Taps the answer's words in order as soon as the panel is gone and sends at once, for every right word and the
/// most seconds left.
class SmsPilot final : public Pilot {
public:
    using Pilot::Pilot;

    void win() override;

    /// The shown bubble holding `word`; null when there is none.
    std::shared_ptr<runtime::MovieClip> bubbleOf(const std::string& word) const;
    /// Taps the shown bubble of `word`.
    void tapWord(const std::string& word);
};

} // namespace client
