/*
 * Puts the backdrop and one actor for each entry of ROLES on the stage, then sets each actor's
 * place, turn and size afresh from the frame number. Nothing is added up from frame to frame, so a
 * given frame number gives the same layout each time. The constructor calls update(0) itself, and
 * for Still that layout stays.
 */
#include "StreetScene.hpp"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Roles.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SvgDrawing.hpp"

namespace bench {
namespace {

constexpr double FIRST_X = 85;
constexpr double SPACING = 132;
// Where the feet stand.
constexpr double BACK_ROW = 560;
constexpr double FRONT_ROW = 740;
constexpr double STRIDE = 40;
constexpr double SWAY_DEGREES = 12;

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // A path that will not open leaves the stream failed, and the copy does not clear that, so the
    // test can come after it.
    if (!file) {
        throw std::runtime_error(path + ": cannot read");
    }
    return bytes.str();
}

// Goes down the whole tree, because a clip may hold further clips with timelines of their own.
void stopAll(runtime::DisplayObject& object) {
    if (auto* clip = dynamic_cast<runtime::MovieClip*>(&object)) {
        clip->stop();
    }
    if (const auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            stopAll(*child);
        }
    }
}

} // namespace

StreetScene::StreetScene(runtime::Stage& stage, const std::string& sheetPath, runtime::LoadedLibrary& cast,
                         Motion motion)
    : m_motion(motion) {
    const auto sheet = std::make_shared<const runtime::SvgSheet>(readFile(sheetPath), sheetPath);
    auto backdrop = std::make_shared<runtime::SvgDrawing>(sheet, "backdrop");
    backdrop->setX(stage.stageWidth() / 2.0 - STAGE_MIDDLE);
    stage.addChild(backdrop);
    for (const Role& role : ROLES) {
        auto actor = cast.create("actor", {{"who", role.who}, {"pose", role.pose}});
        if (!actor) {
            throw std::runtime_error("the cast has no actor");
        }
        if (motion == Motion::Still) {
            stopAll(*actor);
        }
        stage.addChild(actor);
        m_characters.push_back(std::move(actor));
    }
    update(0);
}

void StreetScene::update(int frame) {
    if (m_motion == Motion::Still && frame > 0) {
        return;
    }
    const bool turning = m_motion == Motion::Turning;
    const double t = frame;
    for (std::size_t i = 0; i < m_characters.size(); ++i) {
        const double n = static_cast<double>(i);
        auto& who = *m_characters[i];
        // The index also shifts the phase, so that the actors do not walk in step; index 3 stays
        // within 40 units of x 481.
        who.setX(FIRST_X + n * SPACING + STRIDE * std::sin(t * 0.05 + n));
        who.setY(i % 2 == 0 ? BACK_ROW : FRONT_ROW);
        const double row = i % 2 == 0 ? 0.8 : 1;
        who.setRotation(turning ? SWAY_DEGREES * std::sin(t * 0.1 + n) + n * 3 : 0);
        // When turning, the back row's scale runs from 0.736 to 0.864 and the front row's from
        // 0.92 to 1.08.
        who.setScale(turning ? row * (1 + 0.08 * std::sin(t * 0.07 + 2 * n)) : row);
    }
}

} // namespace bench
