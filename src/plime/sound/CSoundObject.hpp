#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Audio.hpp"

namespace plime {

/// One playing, paused or waiting sound of the mixer.
class CSoundObject final {
public:
    static constexpr const char* TYPE_LIBRARY = "type_library";
    static constexpr const char* TYPE_URL = "type_url";

    CSoundObject(std::string id, std::string kind, platform::SoundSource source, std::int32_t passes,
                 double modifier = 1)
        : ID(std::move(id)),
          type(std::move(kind)),
          sound(std::move(source)),
          loops(passes),
          volumeModifier(modifier),
          loopsLeft(passes) {}

    const std::string ID;
    const std::string type;
    /// What every pass plays; a streamed sound gets its bytes when they have come.
    platform::SoundSource sound;
    /// 0: endless; n: n passes.
    const std::int32_t loops;
    const double volumeModifier;

    /// Plays every pass left; none while paused, or when the platform gave no channel.
    std::unique_ptr<platform::AudioChannel> channel;
    /// The volume last given to a channel, which the next pass keeps.
    double channelVolume = 0;
    /// The current pass included, as of when `channel` started; it has played some of them since.
    std::int32_t loopsLeft;
    bool isPaused = false;
    platform::Milliseconds lastSavedPosition = 0;

    /// The current pass included, now.
    std::int32_t passesLeft() const { return channel ? loopsLeft - channel->passesPlayed() : loopsLeft; }
};

} // namespace plime
