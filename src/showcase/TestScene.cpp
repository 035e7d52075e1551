#include "showcase/TestScene.hpp"

#include <cmath>

#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "platform/Platform.hpp"
#include "platform/Screen.hpp"
#include "platform/System.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/tween/DisplayTween.hpp"

namespace showcase {

namespace {

const char* const LIBRARIES[] = {"art/sets", "art/widgets", "art/cast", "sound/sound_common"};

/// What the scene says, in each language it speaks.
const std::map<std::string, std::map<std::string, std::string>> WORDS{
    {"fr",
     {{"jump", "Saute !"},
      {"panel",
       "Appuie sur le bouton pour faire sauter le cœur. Fais glisser les étoiles, même à plusieurs "
       "doigts : un clic droit en garde un posé."}}},
    {"en",
     {{"jump", "Jump!"},
      {"panel",
       "Press the button to make the heart jump. Drag the stars, with several fingers at once: a right "
       "click keeps one down."}}},
};

constexpr double GROUND = 670;
constexpr double JUMP_HEIGHT = 160;
constexpr double JUMP_SECONDS = 0.28;
constexpr int STAR_COUNT = 3;
constexpr double FRAME_RATE = 30;

} // namespace

std::shared_ptr<TestScene> TestScene::start(runtime::Runtime& runtime, std::string lang) {
    auto scene = std::shared_ptr<TestScene>(new TestScene(runtime, std::move(lang)));
    scene->load();
    return scene;
}

TestScene::TestScene(runtime::Runtime& runtime, std::string lang)
    : m_runtime(runtime), m_lang(WORDS.contains(lang) ? std::move(lang) : "fr") {}

const std::string& TestScene::word(const std::string& key) const {
    return WORDS.at(m_lang).at(key);
}

void TestScene::load() {
    m_loadsLeft = static_cast<int>(std::size(LIBRARIES));
    for (const char* path : LIBRARIES) {
        m_runtime.loader().load(path, runtime::LoadKind::Library, *this,
                                [this](const runtime::LoadResult& result) { loaded(result); });
    }
}

void TestScene::loaded(const runtime::LoadResult& result) {
    if (result.success) {
        m_libraries[result.url] = result.library;
    } else {
        m_runtime.platform().system().reportError(result.error);
    }
    if (--m_loadsLeft == 0) {
        build();
    }
}

std::shared_ptr<runtime::DisplayObject> TestScene::make(const std::string& name,
                                                        const runtime::library::Arguments& args) {
    for (const auto& [path, library] : m_libraries) {
        if (library->hasDefinition(name)) {
            return library->create(name, args);
        }
    }
    return nullptr;
}

void TestScene::build() {
    m_world = std::make_shared<runtime::Sprite>();
    if (auto street = make("set_street")) {
        m_world->addChild(street);
    }
    addCharacter();
    addPanel();
    addButton();
    addStars();
    addChild(m_world);
    auto& stage = m_runtime.stage();
    stage.setFrameRate(FRAME_RATE);
    stage.addChild(sharedFromThis());
    stage.addEventListener(runtime::event::RESIZE, this, &TestScene::onResize);
    stage.addEventListener(runtime::event::ACTIVATE, this, &TestScene::onActivation);
    stage.addEventListener(runtime::event::DEACTIVATE, this, &TestScene::onActivation);
    fit();
    m_ready = true;
}

void TestScene::fit() {
    const auto size = m_runtime.stage().size();
    const double scale = double(size.height) / DESIGN_HEIGHT;
    setScale(scale);
    setX(std::floor((size.width - DESIGN_WIDTH * scale) / 2));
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

void TestScene::showHero(const std::string& pose) {
    auto actor = hero(pose);
    if (!actor) {
        return;
    }
    actor->setName("hero");
    actor->setX(420);
    actor->setY(m_character ? m_character->y() : GROUND);
    const int depth = m_character ? m_world->getChildIndex(m_character.get()) : m_world->numChildren();
    if (m_character) {
        m_runtime.tweener().removeTweens(m_character.get());
        m_world->removeChild(m_character.get());
    }
    m_character = actor;
    m_world->addChildAt(actor, depth);
}

void TestScene::addCharacter() {
    showHero("wave");
}

void TestScene::addPanel() {
    auto panel = make("panel", {{"width", "600"}, {"height", "230"}});
    if (!panel) {
        return;
    }
    panel->setX(850);
    panel->setY(250);
    auto text = std::make_shared<runtime::TextField>();
    text->setWidth(540);
    text->setHeight(190);
    text->setX(-270);
    text->setY(-100);
    text->setStyle(runtime::TextStyle{.size = 34,
                                      .color = 0x3A1F47,
                                      .align = runtime::TextAlign::Center,
                                      .verticalAlign = runtime::VerticalAlign::Middle,
                                      .wrap = true});
    text->setText(word("panel"));
    text->setTouchable(false);
    m_world->addChild(panel);
    static_cast<runtime::DisplayObjectContainer&>(*panel).addChild(text);
}

void TestScene::addButton() {
    auto button = make("wide_button", {{"label", word("jump")}, {"colour", "#F0384F"}});
    if (!button) {
        return;
    }
    button->setName("jump");
    button->setX(850);
    button->setY(470);
    button->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &TestScene::onJump);
    m_world->addChild(button);
}

void TestScene::addStars() {
    for (int i = 0; i < STAR_COUNT; ++i) {
        auto star = make("star_switch");
        if (!star) {
            return;
        }
        star->setName("star" + std::to_string(i + 1));
        star->setX(700 + i * 150);
        star->setY(620);
        star->addEventListener(runtime::TouchEvent::TOUCH_BEGIN, this, &TestScene::onStarBegin);
        star->addEventListener(runtime::TouchEvent::TOUCH_END, this, &TestScene::onStarEnd);
        m_world->addChild(star);
    }
}

void TestScene::onJump(runtime::Event&) {
    playSound("BUTTON_PRESS");
    if (!m_character || m_runtime.tweener().isTweening(m_character.get())) {
        return;
    }
    showHero("jump");
    auto up = runtime::displayProperty(*m_character, "y", GROUND - JUMP_HEIGHT);
    runtime::TweenOptions rise{.time = JUMP_SECONDS, .transition = runtime::easing::outQuad};
    rise.owner = m_character->life();
    rise.onComplete = [this] {
        runtime::TweenOptions fall{.time = JUMP_SECONDS, .transition = runtime::easing::outBounce};
        fall.owner = m_character->life();
        fall.onComplete = [this] { showHero("cheer"); };
        if (auto down = runtime::displayProperty(*m_character, "y", GROUND)) {
            m_runtime.tweener().addTween(m_character.get(), {*down}, fall);
        }
    };
    if (up) {
        m_runtime.tweener().addTween(m_character.get(), {*up}, rise);
    }
}

void TestScene::onStarBegin(runtime::TouchEvent& event) {
    auto* star = dynamic_cast<runtime::MovieClip*>(event.currentTarget());
    if (star == nullptr) {
        return;
    }
    star->gotoAndStop(2);
    m_world->setChildIndex(star, m_world->numChildren() - 1);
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

void TestScene::onActivation(runtime::Event& event) {
    // In the background nothing is drawn, so the process can sleep.
    m_runtime.stage().setFrameRate(event.type() == runtime::event::ACTIVATE ? FRAME_RATE : 0);
}

void TestScene::playSound(const std::string& name) {
    std::erase_if(m_sounds, [](const auto& channel) { return !channel; });
    std::optional<std::string> file;
    for (const auto& [path, library] : m_libraries) {
        file = file ? file : library->soundFile(name);
    }
    if (!file) {
        m_runtime.platform().system().reportError("no sound " + name);
        return;
    }
    auto& platform = m_runtime.platform();
    const platform::SoundSource source{name, platform.files().locateAsset(*file), nullptr};
    const std::size_t slot = m_sounds.size();
    m_sounds.push_back(platform.audio().play(source, 0, 1, [this, slot, life = life()] {
        if (!life.expired() && slot < m_sounds.size()) {
            m_sounds[slot].reset();
        }
    }));
}

} // namespace showcase
