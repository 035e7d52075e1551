/*
 * Pushes made-up SDL events at a window on the dummy video driver and checks the platform events
 * that DesktopInput returns. The fixture opens the session, then the screen, then the input, since
 * each later step needs the earlier ones. A test queues events and drains them with a zero wait;
 * positions go in as window pixels and come out as design units, half the number. The last test
 * differs: a second thread posts a completion, which has to end a wait that has no deadline.
 */
#include "desktop/input/DesktopInput.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "desktop/SdlSession.hpp"
#include "platform/Input.hpp"

namespace desktop {
namespace {

using Phase = platform::TouchInput::Phase;

/// Time stands still unless a test moves it.
struct StillClock final : platform::Clock {
    platform::Milliseconds time = 0;
    platform::Milliseconds now() const override { return time; }
    std::int64_t date() const override { return 0; }
    double random() override { return 0; }
};

/// A window on SDL's dummy video driver, twice the design's size, so that window pixels and design units differ.
struct DesktopInputTest : testing::Test {
    // Members are destroyed in reverse order, so the input goes before the screen it was built on,
    // and the SDL session outlasts both.
    std::unique_ptr<SdlSession> session;
    std::unique_ptr<DesktopScreen> screen;
    std::unique_ptr<DesktopInput> input;
    StillClock clock;

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Where SDL or the window cannot open, the test is skipped instead of failed. The skip
        // returns from SetUp with the input still null, and the test body then does not run.
        try {
            session = std::make_unique<SdlSession>();
            screen = std::make_unique<DesktopScreen>(platform::Size{200, 100}, false, "test");
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
        // The design stays 200x100 while the window becomes 400x200, so window pixel (100, 50) is
        // design point (50, 25).
        SDL_SetWindowSize(screen->window(), 400, 200);
        screen->canvas();
        input = std::make_unique<DesktopInput>(*screen, clock);
        // Drains what opening and resizing the window has queued, so that a test sees only its own
        // events.
        input->wait(0);
    }

    void push(SDL_Event event) { SDL_PushEvent(&event); }
    // The initialiser follows the field order of SDL_MouseButtonEvent. `which` names the mouse;
    // SDL_TOUCH_MOUSEID there marks an event that SDL made up from a touch.
    void mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.button = {type, 0, screen->windowId(), which, button, SDL_PRESSED, 1, 0, x, y};
        push(event);
    }
    void motion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.motion = {SDL_MOUSEMOTION, 0, screen->windowId(), which, SDL_BUTTON_LMASK, x, y, 0, 0};
        push(event);
    }
    // Each call empties the queue, so a second call in one test returns only what happened since
    // the first. Other kinds of event are dropped.
    std::vector<platform::TouchInput> touches() {
        std::vector<platform::TouchInput> found;
        for (const platform::InputEvent& event : input->wait(0)) {
            if (const auto* touch = std::get_if<platform::TouchInput>(&event)) {
                found.push_back(*touch);
            }
        }
        return found;
    }
};

MATCHER_P4(IsTouch, phase, id, x, y, "") {
    return arg.phase == phase && arg.id == id && std::abs(arg.x - x) < 1e-9 && std::abs(arg.y - y) < 1e-9;
}

TEST_F(DesktopInputTest, TheLeftButtonIsAFingerAndTouchMadeMouseEventsAreDropped) {
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
    motion(120, 60);
    motion(130, 70); // too soon after the last: merged
    motion(5, 5, SDL_TOUCH_MOUSEID);
    // The clock stands still, so the move to (130, 70) is still held when the button goes up. It
    // has to come out first, as Move (65, 35), and only then End (70, 40).
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 140, 80);
    EXPECT_THAT(touches(),
                testing::ElementsAre(IsTouch(Phase::Begin, 1, 50.0, 25.0), IsTouch(Phase::Move, 1, 60.0, 30.0),
                                     IsTouch(Phase::Move, 1, 65.0, 35.0), IsTouch(Phase::End, 1, 70.0, 40.0)));
}

TEST_F(DesktopInputTest, ARightClickLeavesAFingerUntilClickedAgainOrItsTargetIsLost) {
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 150);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 300, 150);
    EXPECT_THAT(touches(),
                testing::ElementsAre(IsTouch(Phase::Begin, 1, 50.0, 25.0), IsTouch(Phase::Begin, 2, 150.0, 75.0)));

    // The marker shows on the picture, and goes with its finger.
    const auto markerPixel = [&] {
        // Paints the picture opaque black, presents it and reads the window pixel at column 100,
        // row 50, which is where the finger at design point (50, 25) lies. The pitch counts bytes,
        // hence the division by 4. With alpha masked off, anything but zero was drawn over the
        // picture.
        const platform::Canvas canvas = screen->canvas();
        std::fill_n(canvas.pixels, canvas.size.width * canvas.size.height, 0xFF000000);
        screen->present({});
        const SDL_Surface* surface = SDL_GetWindowSurface(screen->window());
        return static_cast<const std::uint32_t*>(surface->pixels)[50 * surface->pitch / 4 + 100] & 0xFFFFFF;
    };
    EXPECT_NE(markerPixel(), 0u);

    // Pixel (104, 52) is design point (52, 26), close enough to finger 1 to lift it. The End
    // carries the finger's own place, (50, 25), not that of the click.
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 104, 52);
    input->touchTargetLost(2);
    // The second loss finds no finger 2 any more and must not add another End.
    input->touchTargetLost(2);
    EXPECT_THAT(touches(),
                testing::UnorderedElementsAre(IsTouch(Phase::End, 1, 50.0, 25.0), IsTouch(Phase::End, 2, 150.0, 75.0)));
    EXPECT_EQ(markerPixel(), 0u);
}

TEST_F(DesktopInputTest, KeysTextAndFocus) {
    // Six keys go in and five codes are expected: letters arrive as capitals, and F5 gives no key
    // input.
    for (const SDL_Keycode key : {SDLK_INSERT, SDLK_a, SDLK_7, SDLK_LEFT, SDLK_RETURN, SDLK_F5}) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.windowID = screen->windowId();
        event.key.keysym.sym = key;
        push(event);
    }
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    push(text);
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED,
                               SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.windowID = screen->windowId();
        event.window.event = change;
        push(event);
    }
    std::vector<int> keys;
    std::vector<std::string> typed;
    std::vector<bool> activations;
    for (const platform::InputEvent& event : input->wait(0)) {
        if (const auto* key = std::get_if<platform::KeyInput>(&event)) {
            keys.push_back(key->code);
        } else if (const auto* t = std::get_if<platform::TextInput>(&event)) {
            typed.push_back(t->text);
        } else if (const auto* a = std::get_if<platform::ActivationInput>(&event)) {
            activations.push_back(a->active);
        }
    }
    EXPECT_THAT(keys, testing::ElementsAre(45, 'A', '7', platform::key::LEFT, platform::key::ENTER));
    EXPECT_THAT(typed, testing::ElementsAre("é"));
    // Minimised while unfocused changes nothing more; active again only once both are undone.
    EXPECT_THAT(activations, testing::ElementsAre(false, true));
}

TEST_F(DesktopInputTest, ACompletionPostedFromAnotherThreadWakesTheWait) {
    bool ran = false;
    // The posted function does not run on this thread. It travels to the waiting thread as an
    // event and runs when the test calls it, so `ran` is written and read by one thread only.
    std::jthread poster([&] { input->completions().post([&] { ran = true; }); });
    // No deadline: only the wake-up can end this wait.
    std::vector<platform::InputEvent> events;
    // A wait may return with nothing to report, so the test waits again until an event is there.
    while (events.empty()) {
        events = input->wait(std::nullopt);
    }
    ASSERT_EQ(events.size(), 1u);
    std::get<platform::Completion>(events[0])();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace desktop
