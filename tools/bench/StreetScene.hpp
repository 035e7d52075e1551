#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scene.hpp"
#include "runtime/display/Stage.hpp"

namespace bench {

/// The street backdrop with ten characters in front of it that walk, turn and breathe on every frame, or stand
/// still when `moving` is false.
class StreetScene final : public Scene {
public:
    /// Throws when the sheet cannot be read or lacks the backdrop or a character.
    StreetScene(runtime::Stage& stage, const std::string& sheetPath, bool moving);

    void update(int frame) override;

private:
    std::vector<std::shared_ptr<runtime::DisplayObject>> m_characters;
    bool m_moving;
};

} // namespace bench
