/*
 * Builds a small playable scene: a street, a hero that jumps, a text panel, two buttons and stars
 * to drag. start() sets up the shared managers and then queues two steps, one that loads the
 * libraries and dictionary and one that builds the scene from them. After that, events drive it:
 * taps replace the hero or the pause button with a new object in the same place, and stage events
 * refit the world or change the frame rate. Objects that cannot be made are left out.
 */
#include "showcase/TestScene.hpp"

#include <cmath>

#include "client/config/Settings.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "platform/Platform.hpp"
#include "platform/System.hpp"
#include "plime/Singletons.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CStepManager.hpp"
#include "plime/tools/DebugConsole.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/tween/DisplayTween.hpp"
#include "showcase/ScenePackage.hpp"

namespace showcase {

namespace {

const char* const LIBRARIES[] = {"art/sets", "art/widgets", "art/cast", "sound/sound_common"};
constexpr const char* JUMP_KEY = "SHOWCASE_JUMP";
constexpr const char* PANEL_KEY = "SHOWCASE_PANEL";
constexpr const char* PANEL_FORMAT = "showcase_panel";
constexpr const char* DISPLAY_FONT = "Souses";
constexpr unsigned PANEL_COLOUR = 0x3A1F47;
constexpr double PANEL_TEXT_SIZE = 34;
/// The fitted panel text never grows past this, so that it reads as a panel and not a poster.
constexpr int PANEL_TEXT_MAX = 40;
constexpr double MUSIC_VOLUME = 0.8;

// The y axis points down, so the top of the jump is at 670 - 160 = 510.
constexpr double GROUND = 670;
constexpr double JUMP_HEIGHT = 160;
// For one direction: rise and fall together take about 0.56 seconds.
constexpr double JUMP_SECONDS = 0.28;
constexpr int STAR_COUNT = 3;
constexpr double FRAME_RATE = 30;

// Resolves the "Settings" alias, so it depends on the package that setUp() registers. Callers use
// the result without a null test.
std::shared_ptr<client::Settings> settings() {
    return plime::Factory::getSingleton<client::Settings>("Settings");
}

} // namespace

std::shared_ptr<TestScene> TestScene::start(runtime::Runtime& runtime) {
    auto scene = std::shared_ptr<TestScene>(new TestScene(runtime));
    scene->setUp();
    // After setUp(), because load() reads the language from the settings.
    scene->load();
    return scene;
}

TestScene::TestScene(runtime::Runtime& runtime) : m_runtime(runtime) {}

TestScene::~TestScene() {
    // The steps hold callbacks with a plain pointer to this scene, so they are disposed of first,
    // before the singletons go.
    if (m_steps) {
        m_steps->dispose();
    }
    plime::Singletons::tearDown();
}

void TestScene::setUp() {
    // First of all, since the settings and the console below are looked up by the aliases it
    // registers.
    plime::Factory::registerPackage(ScenePackage{});
    settings()->parseLaunchVars(&m_runtime.platform().system().launchParameters());
    const bool debug = settings()->DEBUG;

    auto& layers = plime::CLayerManager::getInstance();
    layers.setStage(m_runtime.stageShared());
    layers.addLayers({LAYER_BASE, LAYER_CONSOLE});
    plime::DebugConsole::ENABLE = debug;
    if (auto console = plime::Factory::getSingleton<plime::DebugConsole>("Console")) {
        console->init(m_runtime.stageShared(), LAYER_CONSOLE);
    }
    plime::CDebug::setLogMode(debug ? plime::CDebug::LOG_DETAIL : plime::CDebug::LOG_OFF);

    plime::CTextFormatManager::getInstance().registerFormatFromScratch(PANEL_FORMAT, PANEL_COLOUR, PANEL_TEXT_SIZE,
                                                                       "center", DISPLAY_FONT);
    client::CAudioManagerClient::applySettings();
}

void TestScene::load() {
    std::vector<std::string> files(std::begin(LIBRARIES), std::end(LIBRARIES));
    // With LANG set to "en" this is "i18n/en/i18n.xml".
    files.push_back("i18n/" + settings()->LANG + "/i18n.xml");
    m_steps = std::make_shared<plime::CStepManager>();
    // The file list is captured by copy because the local one ends with load(), while the callback
    // may run later.
    m_steps->addLoadingStep(
        "load", files, [this, files](const std::vector<std::string>& ids) { loaded(files, ids); }, false);
    // Follows the load step, since build() creates its objects from m_libraries.
    m_steps->addStep("build", [this] { build(); });
    m_steps->start();
}

// Sorts the results by what each loader holds: a library is kept for make(), data goes to the
// dictionary, and anything else is reported. Ids and files are matched by position, so both must
// be in the same order.
void TestScene::loaded(const std::vector<std::string>& files, const std::vector<std::string>& ids) {
    auto& resources = plime::CResourceManager::getInstance();
    for (std::size_t at = 0; at < ids.size(); ++at) {
        const auto loader = resources.getLoader(ids[at]);
        if (loader && loader->library) {
            m_libraries.push_back(loader->library);
        } else if (loader && loader->data) {
            // A malformed dictionary adds nothing, and the keys show.
            plime::CDictionaryManager::getInstance().addContent(*loader->data, plime::CDictionaryManager::CONTENT_XML);
        } else {
            m_runtime.platform().system().reportError("cannot load " + files[at]);
        }
    }
}

// Asks the libraries in the order they were loaded, so the first one that defines the name wins.
// Gives null when none does, which callers must test for.
std::shared_ptr<runtime::DisplayObject> TestScene::make(const std::string& name,
                                                        const runtime::library::Arguments& args) {
    for (const auto& library : m_libraries) {
        if (library->hasDefinition(name)) {
            return library->create(name, args);
        }
    }
    return nullptr;
}

std::string TestScene::word(const std::string& key) const {
    return plime::CDictionaryManager::getInstance().getContent(key);
}

// Children added later lie in front, so the order here is the depth order: street, hero, panel,
// jump button, pause button, stars. The world is filled before it joins the layer, and fit() needs
// m_world to exist.
void TestScene::build() {
    m_world = std::make_shared<runtime::Sprite>();
    if (auto street = make("set_street")) {
        m_world->addChild(street);
    }
    showHero("wave");
    addPanel();
    addJumpButton();
    showPauseButton();
    addStars();
    plime::CLayerManager::getInstance().addChild(m_world, LAYER_BASE);
    auto& stage = m_runtime.stage();
    stage.setFrameRate(FRAME_RATE);
    stage.addEventListener(runtime::event::RESIZE, this, &TestScene::onResize);
    stage.addEventListener(runtime::event::ACTIVATE, this, &TestScene::onActivation);
    stage.addEventListener(runtime::event::DEACTIVATE, this, &TestScene::onActivation);
    fit();
    client::CAudioManagerClient::playSFX(MUSIC, 0, "current_domain", MUSIC_VOLUME);
    m_ready = true;
}

void TestScene::fit() {
    // Only the world is scaled: the console above it keeps the window's own size.
    const auto size = m_runtime.stage().size();
    // Height alone decides the scale, so the full design height fits in any window.
    const double scale = double(size.height) / DESIGN_HEIGHT;
    m_world->setScale(scale);
    // Centres the design. If it is 200 wider than the window once scaled, x becomes -100 and both
    // sides are cut equally; a wider window leaves equal margins instead.
    m_world->setX(std::floor((size.width - DESIGN_WIDTH * scale) / 2));
}

std::shared_ptr<runtime::MovieClip> TestScene::hero(const std::string& pose) {
    // In the air the hero casts no shadow on the ground under it.
    auto actor = std::dynamic_pointer_cast<runtime::MovieClip>(
        make("actor", {{"who", "heart"}, {"pose", pose}, {"shadow", pose == "jump" ? "0" : "1"}}));
    if (!actor) {
        // Without the cast, a star stands in, so that the rest still shows.
        actor = std::dynamic_pointer_cast<runtime::MovieClip>(make("star_switch"));
    }
    return actor;
}

// A pose is given at creation, so changing it means swapping the whole clip. The new one takes
// over the old one's y and depth; when none can be made, the old hero stays.
void TestScene::showHero(const std::string& pose) {
    auto actor = hero(pose);
    if (!actor) {
        return;
    }
    actor->setName("hero");
    actor->setX(420);
    actor->setY(m_character ? m_character->y() : GROUND);
    // Read before the removal. A hero at index 1 leaves that place to the child after it, and
    // inserting at 1 puts the new hero back behind that child.
    const int depth = m_character ? m_world->getChildIndex(m_character.get()) : m_world->numChildren();
    if (m_character) {
        // The tweens refer to the old clip, so they are ended before it is replaced.
        m_runtime.tweener().removeTweens(m_character.get());
        m_world->removeChild(m_character.get());
    }
    m_character = actor;
    m_world->addChildAt(actor, depth);
}

void TestScene::addPanel() {
    auto panel = make("panel", {{"width", "600"}, {"height", "230"}});
    if (!panel) {
        return;
    }
    panel->setX(850);
    panel->setY(250);
    auto text = std::make_shared<runtime::TextField>();
    text->setName("panel_text");
    text->setWidth(540);
    text->setHeight(190);
    // Relative to the panel: 540 wide from -270 reaches 270, which centres the text box on the
    // panel's x.
    text->setX(-270);
    text->setY(-100);
    text->setStyle(runtime::TextStyle{.verticalAlign = runtime::VerticalAlign::Middle, .wrap = true});
    text->setTouchable(false);
    const auto& formats = plime::CTextFormatManager::getInstance();
    // The format and the text both come before the size adjustment, which has to fit this text in
    // this font.
    formats.applyFormat(PANEL_FORMAT, *text);
    text->setText(word(PANEL_KEY));
    plime::CTextFormatManager::adjustTextSizeToTextField(*text, false, 6, PANEL_TEXT_MAX);
    m_world->addChild(panel);
    // The cast has no run-time check, so the "panel" definition must produce a container.
    static_cast<runtime::DisplayObjectContainer&>(*panel).addChild(text);
}

void TestScene::addJumpButton() {
    auto button = make("wide_button", {{"label", word(JUMP_KEY)}, {"colour", "#F0384F"}});
    if (!button) {
        return;
    }
    button->setName("jump");
    button->setX(850);
    button->setY(470);
    button->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &TestScene::onJump);
    m_world->addChild(button);
}

// The icon is fixed at creation, so each toggle needs a new button. m_paused must already hold the
// new state when this is called.
void TestScene::showPauseButton() {
    // The icon shows what a tap does next.
    auto button = make("round_button", {{"icon", m_paused ? "play" : "pause"}, {"colour", "#7B4FA0"}});
    if (!button) {
        return;
    }
    button->setName("pause");
    button->setX(1310);
    button->setY(90);
    button->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &TestScene::onPause);
    if (m_pauseButton) {
        // Keeps the depth, so that the new button does not come in front of the stars.
        const int depth = m_world->getChildIndex(m_pauseButton.get());
        m_world->removeChild(m_pauseButton.get());
        m_world->addChildAt(button, depth);
    } else {
        m_world->addChild(button);
    }
    m_pauseButton = button;
}

void TestScene::addStars() {
    for (int i = 0; i < STAR_COUNT; ++i) {
        auto star = make("star_switch");
        if (!star) {
            return;
        }
        star->setName("star" + std::to_string(i + 1));
        // The three stars stand at x 700, 850 and 1000, named star1 to star3.
        star->setX(700 + i * 150);
        star->setY(620);
        star->addEventListener(runtime::TouchEvent::TOUCH_BEGIN, this, &TestScene::onStarBegin);
        star->addEventListener(runtime::TouchEvent::TOUCH_END, this, &TestScene::onStarEnd);
        m_world->addChild(star);
    }
}

void TestScene::onJump(runtime::Event&) {
    client::CAudioManagerClient::playSoundButton();
    // A hero still rising or falling is being tweened, so a tap in the air plays the sound but
    // starts no second jump.
    if (!m_character || m_runtime.tweener().isTweening(m_character.get())) {
        return;
    }
    // Swaps the clip before the property is taken, so that the tween moves the new hero and not
    // the removed one.
    showHero("jump");
    auto up = runtime::displayProperty(*m_character, "y", GROUND - JUMP_HEIGHT);
    runtime::TweenOptions rise{.time = JUMP_SECONDS, .transition = runtime::easing::outQuad};
    // Ties the tween to the clip's life: once the clip is gone, neither the movement nor
    // onComplete runs.
    rise.owner = m_character->life();
    // Chains the fall to the end of the rise. Replacing the hero midway removes the rise, so this
    // does not run and no fall begins.
    rise.onComplete = [this] {
        runtime::TweenOptions fall{.time = JUMP_SECONDS, .transition = runtime::easing::outBounce};
        fall.owner = m_character->life();
        // Replaces the very clip whose tween is completing. The update holds the tween's owner
        // until the callback returns, and the new clip takes its y from the landed one.
        fall.onComplete = [this] { showHero("cheer"); };
        if (auto down = runtime::displayProperty(*m_character, "y", GROUND)) {
            m_runtime.tweener().addTween(m_character.get(), {*down}, fall);
        }
    };
    if (up) {
        m_runtime.tweener().addTween(m_character.get(), {*up}, rise);
    }
}

void TestScene::onPause(runtime::Event&) {
    if (m_paused) {
        client::CAudioManagerClient::resume();
    } else {
        client::CAudioManagerClient::pause();
    }
    m_paused = !m_paused;
    showPauseButton();
    // After the toggle, so that the button's own sound is not paused with the rest.
    client::CAudioManagerClient::playSoundButton();
}

// Shows the star's second frame while it is held; onStarEnd() goes back to the first.
void TestScene::onStarBegin(runtime::TouchEvent& event) {
    auto* star = dynamic_cast<runtime::MovieClip*>(event.currentTarget());
    if (star == nullptr) {
        return;
    }
    star->gotoAndStop(2);
    // The last index is the front, so the held star passes over the others and stays there after
    // release.
    m_world->setChildIndex(star, m_world->numChildren() - 1);
    // The drag belongs to this touch's id, and onStarEnd() passes the id of the touch that ended.
    star->startTouchDrag(event.touchPointID());
}

void TestScene::onStarEnd(runtime::TouchEvent& event) {
    auto* star = dynamic_cast<runtime::MovieClip*>(event.currentTarget());
    if (star == nullptr) {
        return;
    }
    star->stopTouchDrag(event.touchPointID());
    star->gotoAndStop(1);
}

void TestScene::onResize(runtime::Event&) {
    fit();
}

// Serves both stage events: ACTIVATE restores 30 frames a second, and DEACTIVATE sets 0.
void TestScene::onActivation(runtime::Event& event) {
    // In the background nothing is drawn, so the process can sleep.
    m_runtime.stage().setFrameRate(event.type() == runtime::event::ACTIVATE ? FRAME_RATE : 0);
}

} // namespace showcase
