#pragma once

#include <memory>
#include <vector>

#include "Scene.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/load/LoadedLibrary.hpp"
#include "support/HeadlessInput.hpp"

namespace bench {

/// A menu of the shared widgets: panels, text fields and buttons, one of which a finger presses each second.
class MenuScene final : public Scene {
public:
    /// `widgets` is the loaded widget library; throws when a widget is missing.
    MenuScene(runtime::Stage& stage, std::shared_ptr<runtime::LoadedLibrary> widgets, headless::HeadlessInput& input);

    void update(int frame) override;

private:
    std::shared_ptr<runtime::LoadedLibrary> m_widgets;
    headless::HeadlessInput& m_input;
    std::vector<std::shared_ptr<runtime::DisplayObject>> m_buttons;
    int m_framesPerSecond;
};

} // namespace bench
