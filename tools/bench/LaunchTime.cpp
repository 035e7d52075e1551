#include "LaunchTime.hpp"

#include "ProcessFigures.hpp"
#include "client/startup/Preloader.hpp"
#include "plime/Singletons.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/events/Event.hpp"
#include "support/WallClockPlatform.hpp"

namespace bench {
namespace {

/// Splash frames the launch is given at most, a long wait for a game that shows its splash at its first.
constexpr int FRAME_LIMIT = 300;

} // namespace

std::optional<double> splashAfterStart(std::vector<std::string> assetFolders, platform::Size size, double scale) {
    headless::WallClockPlatform platform(std::move(assetFolders));
    platform.headless().screen().setSize(size);
    platform.headless().screen().setScale(scale);
    std::optional<double> shown;
    runtime::Runtime runtime(platform);
    auto preloader = client::Preloader::start(runtime);
    int frames = 0;
    const auto owner = std::make_shared<runtime::Object>();
    runtime.stage().addEventListener(runtime::event::ENTER_FRAME, *owner, [&](runtime::Event&) { ++frames; });
    while (!shown && frames < FRAME_LIMIT) {
        const int before = frames;
        if (!runtime.step()) {
            break;
        }
        // Loads are delivered ahead of the frame in a turn of the loop, so a splash on the stage after a frame was
        // painted by it.
        if (frames > before && preloader->mc() && preloader->mc()->stage()) {
            shown = millisecondsSinceProcessStart();
        }
    }
    runtime.stage().removeChildren();
    preloader.reset();
    plime::Singletons::tearDown();
    return shown;
}

} // namespace bench
