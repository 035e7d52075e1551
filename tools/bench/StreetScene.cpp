#include "StreetScene.hpp"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "runtime/display/Sprite.hpp"
#include "runtime/display/SvgDrawing.hpp"

namespace bench {
namespace {

const char* const CAST[] = {"heart", "stomach", "pituitary", "intestine", "lungs", "brain"};
constexpr int CHARACTERS = 10;
/// The backdrop's middle, which the middle of the screen shows.
constexpr double STAGE_MIDDLE = 700;
constexpr double FIRST_X = 85;
constexpr double SPACING = 132;
constexpr double BACK_ROW = 400;
constexpr double FRONT_ROW = 670;
constexpr double STRIDE = 40;
constexpr double SWAY_DEGREES = 12;

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    if (!file) {
        throw std::runtime_error(path + ": cannot read");
    }
    return bytes.str();
}

// The characters of the scene live in its <defs>; a top-level group for each makes them drawings.
std::string withCharacterDrawings(std::string svg) {
    std::string groups;
    for (const char* who : CAST) {
        groups += fmt::format(R"(<g id="bench_{0}"><use href="#{0}"/></g>)", who);
    }
    svg.insert(svg.rfind("</svg>"), groups);
    return svg;
}

} // namespace

StreetScene::StreetScene(runtime::Stage& stage, const std::string& sheetPath, bool moving) : m_moving(moving) {
    const auto sheet = std::make_shared<const runtime::SvgSheet>(withCharacterDrawings(readFile(sheetPath)), sheetPath);
    auto backdrop = std::make_shared<runtime::SvgDrawing>(sheet, "backdrop");
    backdrop->setX(stage.stageWidth() / 2.0 - STAGE_MIDDLE);
    stage.addChild(backdrop);
    for (int i = 0; i < CHARACTERS; ++i) {
        // Held in a sprite, as a clip's child would be.
        auto holder = std::make_shared<runtime::Sprite>();
        holder->addChild(
            std::make_shared<runtime::SvgDrawing>(sheet, fmt::format("bench_{}", CAST[i % std::size(CAST)])));
        stage.addChild(holder);
        m_characters.push_back(holder);
    }
    update(0);
}

void StreetScene::update(int frame) {
    if (!m_moving && frame > 0) {
        return;
    }
    const double t = frame;
    for (int i = 0; i < CHARACTERS; ++i) {
        auto& who = *m_characters[static_cast<std::size_t>(i)];
        who.setX(FIRST_X + i * SPACING + STRIDE * std::sin(t * 0.05 + i));
        who.setY(i % 2 == 0 ? BACK_ROW : FRONT_ROW);
        who.setRotation(SWAY_DEGREES * std::sin(t * 0.1 + i) + i * 3);
        who.setScale((i % 2 == 0 ? 0.8 : 1) * (1 + 0.08 * std::sin(t * 0.07 + 2 * i)));
    }
}

} // namespace bench
