#pragma once

#include <string>

#include "plime/sound/CSoundManager.hpp"

namespace client {

/// The game's mixer: posts "sound_completed" on the event hub when a counted sound has played its last pass. Made
/// first, it is also the framework mixer's one instance.
class CSoundManagerClient final : public plime::CSoundManager, public plime::Singleton<CSoundManagerClient> {
public:
    using plime::Singleton<CSoundManagerClient>::getInstance;
    using plime::Singleton<CSoundManagerClient>::shared;
    using plime::Singleton<CSoundManagerClient>::exists;

    /// Throws when a mixer already exists.
    CSoundManagerClient() { plime::Singleton<CSoundManagerClient>::claim("CSoundManagerClient"); }

    /// The absolute volume of the first sound with this id that has a live channel; its next passes keep it.
    void setVolumeFx(double volume, const std::string& id);

protected:
    void channelSoundCompleteHandler(const platform::AudioChannel* channel) override;
};

} // namespace client
