#include "LaunchTime.hpp"

#include "ProcessFigures.hpp"
#include "client/startup/Preloader.hpp"
#include "plime/Singletons.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/events/Event.hpp"
#include "support/HeadlessPlatform.hpp"

namespace bench {
namespace {

/// Splash frames the launch is given at most, a long wait for a game that shows its splash at its first.
constexpr int FRAME_LIMIT = 300;

/// The headless clock, telling the runtime that it is not virtual, so that loads do not hold the loop.
class WallClock final : public platform::Clock {
public:
    explicit WallClock(platform::Clock& clock) : m_clock(clock) {}
    platform::Milliseconds now() const override { return m_clock.now(); }
    std::int64_t date() const override { return m_clock.date(); }
    double random() override { return m_clock.random(); }

private:
    platform::Clock& m_clock;
};

/// The headless platform with that clock.
class LaunchPlatform final : public platform::Platform {
public:
    explicit LaunchPlatform(std::vector<std::string> assetFolders) : m_platform(std::move(assetFolders)) {}

    platform::Screen& screen() override { return m_platform.screen(); }
    platform::Input& input() override { return m_platform.input(); }
    platform::Clock& clock() override { return m_clock; }
    platform::Files& files() override { return m_platform.files(); }
    platform::Audio& audio() override { return m_platform.audio(); }
    platform::Microphone& microphone() override { return m_platform.microphone(); }
    platform::Tilt& tilt() override { return m_platform.tilt(); }
    platform::Http& http() override { return m_platform.http(); }
    platform::System& system() override { return m_platform.system(); }
    platform::Analytics& analytics() override { return m_platform.analytics(); }
    platform::Social& social() override { return m_platform.social(); }
    platform::Sharing& sharing() override { return m_platform.sharing(); }
    platform::Reminders& reminders() override { return m_platform.reminders(); }

    headless::HeadlessPlatform& headless() { return m_platform; }

private:
    headless::HeadlessPlatform m_platform;
    WallClock m_clock{m_platform.clock()};
};

} // namespace

std::optional<double> splashAfterStart(std::vector<std::string> assetFolders, platform::Size size, double scale) {
    LaunchPlatform platform(std::move(assetFolders));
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
