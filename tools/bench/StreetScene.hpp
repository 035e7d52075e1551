#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scene.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/load/LoadedLibrary.hpp"

namespace bench {

/// The street backdrop with ten of the cast in front of it, each in its own pose and walking to and fro.
class StreetScene final : public Scene {
public:
    enum class Motion {
        /// Their poses play and they walk, as actors do in a scene.
        Walking,
        /// They also turn and grow on every frame, so that every part of every rig is turned.
        Turning,
        /// Nothing moves, their timelines stopped.
        Still,
    };

    /// Throws when the sheet cannot be read or lacks the backdrop, or the cast has no actor.
    StreetScene(runtime::Stage& stage, const std::string& sheetPath, runtime::LoadedLibrary& cast, Motion motion);

    void update(int frame) override;

private:
    std::vector<std::shared_ptr<runtime::DisplayObject>> m_characters;
    Motion m_motion;
};

} // namespace bench
