#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace client {

/// One sound cue of a cinematic: a file of the kind's sound folder, played after `waiterFrame` frames.
struct CSoundData final {
    CSoundData() = default;
    /// From a `soundCine`/`sound` element. A missing or non-numeric `loop` gives 0, which plays until stopped.
    explicit CSoundData(const pugi::xml_node& sound);

    std::string type;
    std::int32_t loop = 1;
    std::int32_t waiterFrame = 0;
    std::string name;
};

} // namespace client
