/*
 * Writes a small library file for each new screen, has the runtime load it, and swaps the finished
 * screen in for the last one. The constructor starts screen 0, update starts the later ones, and
 * show does the swap as the load's callback. A load's id passes from m_loading to m_shownLoad once
 * its screen is up, so that the next swap knows what to unload.
 */
#include "NewScreenScene.hpp"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Roles.hpp"
#include "runtime/display/Stage.hpp"

namespace bench {
namespace {

constexpr const char* SETS[] = {"street",   "park",     "bedroom",    "classroom",    "canteen",       "gym",
                                "kitchen",  "disco",    "bus_stop",   "corridor",     "sports_ground", "infirmary",
                                "crossing", "bathroom", "playground", "bedroom_night"};
/// Of the cast, on each screen.
constexpr int CAST = 5;
constexpr double FIRST_X = 150;
constexpr double SPACING = 260;
constexpr double FEET = 700;

/// The library of one screen, written under a name of its own so that each loads afresh.
std::string libraryText(int screen, double stageWidth) {
    const char* set = SETS[static_cast<std::size_t>(screen) % std::size(SETS)];
    std::string children = fmt::format(R"(    <child use="art/sets/{}.svg#backdrop" x="{}"/>)"
                                       "\n",
                                       set, stageWidth / 2 - STAGE_MIDDLE);
    for (int i = 0; i < CAST; ++i) {
        // Screens take the roles five at a time and wrap round the ten: screen 1 has roles 5 to 9,
        // screen 2 has 0 to 4 again.
        const Role& role = ROLES[static_cast<std::size_t>(screen * CAST + i) % std::size(ROLES)];
        children += fmt::format(R"(    <child use="actor" who="{}" pose="{}" x="{}" y="{}"/>)"
                                "\n",
                                role.who, role.pose, FIRST_X + i * SPACING, FEET);
    }
    return fmt::format(
        "<library>\n  <include path=\"art/cast.clips\"/>\n  <clip name=\"screen\">\n{}  </clip>\n"
        "</library>\n",
        children);
}

} // namespace

NewScreenScene::NewScreenScene(runtime::Runtime& runtime, std::string folder)
    : m_runtime(runtime), m_folder(std::move(folder)) {
    startLoading(0);
}

void NewScreenScene::startLoading(int screen) {
    const std::string name = fmt::format("screen_{}.clips", screen);
    // The temporary stream closes at the end of this statement, so the writing is over before the
    // loader is asked for the file.
    std::ofstream(m_folder + "/" + name) << libraryText(screen, m_runtime.stage().stageWidth());
    m_loading = m_runtime.loader().load(name, runtime::LoadKind::Library, *m_owner,
                                        [this](const runtime::LoadResult& loaded) { show(loaded); });
}

void NewScreenScene::show(const runtime::LoadResult& loaded) {
    if (!loaded.success) {
        throw std::runtime_error(loaded.error);
    }
    auto next = loaded.library->create("screen");
    if (m_shown) {
        m_runtime.stage().removeChild(m_shown.get());
    }
    m_shown = std::move(next);
    m_runtime.stage().addChild(m_shown);
    // The old library goes only after its screen has left the stage and m_shown has let go of it;
    // the first screen has none to unload.
    if (m_shownLoad) {
        m_runtime.loader().unload(*m_shownLoad);
    }
    m_shownLoad = m_loading;
    m_loading.reset();
}

void NewScreenScene::update(int frame) {
    // Frame 0 is left out because the constructor has already started screen 0; frame 120 starts
    // screen 2.
    if (frame > 0 && frame % PERIOD == 0) {
        startLoading(frame / PERIOD);
    }
}

} // namespace bench
