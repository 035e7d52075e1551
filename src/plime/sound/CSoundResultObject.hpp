#pragma once

#include <cstddef>
#include <memory>

#include "plime/sound/CSoundGroupObject.hpp"

namespace plime {

/// A sound found in the mixer, with its group and its place there. Valid until the group's list changes.
struct CSoundResultObject {
    std::shared_ptr<CSoundObject> soundObject;
    CSoundGroupObject* soundGroupObject = nullptr;
    std::size_t index = 0;
};

} // namespace plime
