/*
 * Builds a menu of one panel, three centred lines of text and six buttons in two columns, then
 * presses the buttons in turn through the headless input. The constructor places everything and
 * keeps the buttons in label order. update works out from the frame number alone which button is
 * due and whether the finger goes down or up, a press beginning on the first frame of each second.
 */
#include "MenuScene.hpp"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "runtime/display/TextField.hpp"

namespace bench {
namespace {

const char* const LABELS[] = {"Jouer", "Mes organes", "Amis", "Trophées", "Réglages", "Crédits"};
const char* const LINES[] = {"Jour 3 : les reins", "Ils filtrent le sang toute la journée.",
                             "Bois de l'eau pour les aider !"};
constexpr double PANEL_WIDTH = 980;
constexpr double PANEL_HEIGHT = 640;
constexpr double MIDDLE_Y = 384;
constexpr double BUTTON_WIDTH = 380;
constexpr double COLUMN_GAP = 420;
constexpr double FIRST_BUTTON_Y = 420;
constexpr double ROW_GAP = 110;
constexpr double TEXT_TOP = 110;
constexpr double LINE_GAP = 70;
constexpr int TOUCH_ID = 1;
/// How long the finger stays down, as a share of a second.
constexpr double PRESS_SHARE = 0.25;

// Turns a null from the library into an exception, so that the constructor can use each widget
// unchecked.
std::shared_ptr<runtime::DisplayObject> made(runtime::LoadedLibrary& library, const char* name,
                                             const runtime::library::Arguments& arguments) {
    auto object = library.create(name, arguments);
    if (!object) {
        throw std::runtime_error(fmt::format("the widgets have no {}", name));
    }
    return object;
}

} // namespace

MenuScene::MenuScene(runtime::Stage& stage, std::shared_ptr<runtime::LoadedLibrary> widgets,
                     headless::HeadlessInput& input)
    : m_widgets(std::move(widgets)),
      m_input(input),
      m_framesPerSecond(std::max(1, static_cast<int>(std::lround(stage.frameRate())))) {
    const double middleX = stage.stageWidth() / 2.0;
    // The parameter has been moved from by now, so the widgets are reached through the member.
    auto panel = made(*m_widgets, "panel",
                      {{"width", fmt::format("{}", PANEL_WIDTH)}, {"height", fmt::format("{}", PANEL_HEIGHT)}});
    panel->setX(middleX);
    panel->setY(MIDDLE_Y);
    stage.addChild(panel);
    for (std::size_t i = 0; i < std::size(LINES); ++i) {
        auto line = std::make_shared<runtime::TextField>();
        line->setWidth(PANEL_WIDTH - 120);
        line->setHeight(LINE_GAP);
        line->setStyle(
            runtime::TextStyle{.size = i == 0 ? 52.0 : 38.0, .color = 0x3A1F47, .align = runtime::TextAlign::Center});
        line->setText(LINES[i]);
        line->setX(middleX - (PANEL_WIDTH - 120) / 2);
        line->setY(TEXT_TOP + LINE_GAP * static_cast<double>(i));
        stage.addChild(line);
    }
    for (std::size_t i = 0; i < std::size(LABELS); ++i) {
        auto button =
            made(*m_widgets, "wide_button", {{"width", fmt::format("{}", BUTTON_WIDTH)}, {"label", LABELS[i]}});
        // Even indexes go left and odd ones right, 210 units either side of the middle, and each
        // pair shares a row: index 3 stands on the right at y 530.
        button->setX(middleX + (i % 2 == 0 ? -COLUMN_GAP : COLUMN_GAP) / 2);
        const std::size_t row = i / 2;
        button->setY(FIRST_BUTTON_Y + ROW_GAP * static_cast<double>(row));
        stage.addChild(button);
        m_buttons.push_back(button);
    }
}

void MenuScene::update(int frame) {
    // At 60 frames a second, frame 75 gives second 1 and 15 frames into it, so the second button
    // is released. After the sixth button the remainder leads back to the first.
    const int second = frame / m_framesPerSecond;
    const int into = frame % m_framesPerSecond;
    const auto& button = *m_buttons[static_cast<std::size_t>(second) % m_buttons.size()];
    if (into == 0) {
        m_input.after(0).touchBegin(TOUCH_ID, button.x(), button.y());
    } else if (into == static_cast<int>(m_framesPerSecond * PRESS_SHARE)) {
        m_input.after(0).touchEnd(TOUCH_ID, button.x(), button.y());
    }
}

} // namespace bench
