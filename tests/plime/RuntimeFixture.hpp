#pragma once

#include <memory>

#include "PlimeFixture.hpp"
#include "runtime/events/EventDispatcher.hpp"
#include "support/Stepping.hpp"

namespace plime {

/// A framework test on the headless platform with the shipped assets, counting frames as they pass.
struct RuntimeTest : PlimeTest, headless::Stepping {
    RuntimeTest() {
        frameCounter->addEventListener(runtime::event::ENTER_FRAME, *frameCounter,
                                       [this](runtime::Event&) { ++frames; });
    }
    std::shared_ptr<runtime::EventDispatcher> frameCounter = std::make_shared<runtime::EventDispatcher>();
    int frames = 0;
};

} // namespace plime
