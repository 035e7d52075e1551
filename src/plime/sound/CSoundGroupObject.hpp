#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plime/sound/CSoundObject.hpp"

namespace plime {

/// A named group of sounds that play at its volume times their own.
class CSoundGroupObject final {
public:
    explicit CSoundGroupObject(std::string id, double initialVolume = 1, bool muted = false)
        : ID(std::move(id)), volume(initialVolume), isMuted(muted) {}

    const std::string ID;
    double volume;
    /// Oldest first.
    std::vector<std::shared_ptr<CSoundObject>> soundList;
    bool isMuted;
};

} // namespace plime
