/*
 * Copies a cue's attributes as they stand; a missing or non-numeric `waiterFrame` gives 0, so no
 * wait.
 */
#include "client/rules/CSoundData.hpp"

#include "client/rules/TextParse.hpp"

namespace client {

CSoundData::CSoundData(const pugi::xml_node& sound)
    : type(sound.attribute("type").value()),
      loop(intAttribute(sound, "loop")),
      waiterFrame(intAttribute(sound, "waiterFrame")),
      name(sound.attribute("name").value()) {}

} // namespace client
