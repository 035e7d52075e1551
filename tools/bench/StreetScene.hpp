#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scene.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/load/LoadedLibrary.hpp"

namespace bench {

/// The street backdrop with ten of the cast in front of it, each in its own pose, moving across, turning and
/// scaling on every frame; or, when `moving` is false, all standing still, their timelines stopped.
class StreetScene final : public Scene {
public:
    /// Throws when the sheet cannot be read or lacks the backdrop, or the cast has no actor.
    StreetScene(runtime::Stage& stage, const std::string& sheetPath, runtime::LoadedLibrary& cast, bool moving);

    void update(int frame) override;

private:
    std::vector<std::shared_ptr<runtime::DisplayObject>> m_characters;
    bool m_moving;
};

} // namespace bench
