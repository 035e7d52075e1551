#pragma once

#include <memory>
#include <string_view>

#include "client/minigames/common/CCtrlMJ.hpp"
#include "runtime/geom/Geometry.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/Stepping.hpp"

namespace client {

/// Plays one mini-game of a kind by touches, tilt and breath alone, as a player who knows it well. The days'
/// playthroughs take one a kind; a kind's test fixture leans on its pilot for the moves they share.
class Pilot {
public:
    /// Where a tap ends an instruction panel.
    static constexpr runtime::Point PANEL_TAP{700, 384};
    /// Longer than any game's clock with the best time bonus.
    static constexpr platform::Milliseconds CLOCK_LIMIT = 90000;

    Pilot(headless::Stepping& world, headless::ScriptedPlayer& player, std::shared_ptr<CCtrlMJ> controller)
        : m_world(world), m_player(player), m_controller(std::move(controller)) {}
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;
    virtual ~Pilot() = default;

    /// From the intro, which it waits for, to the decided outcome, playing for every point it can. A step that the
    /// game does not let it take is a test failure.
    virtual void win() = 0;
    /// From the intro to a lost end, the kind's own way: by default past the instructions, then not a move until the
    /// clock runs out.
    virtual void lose();

    /// Ends the instruction panel by a tap as soon as it takes one (from its frame 20).
    void skipPanel(runtime::Point at = PANEL_TAP);
    /// Whether the game has ended: its view has sent "end_game", with the outcome and the scores written.
    bool ended();

protected:
    headless::Stepping& m_world;
    headless::ScriptedPlayer& m_player;
    std::shared_ptr<CCtrlMJ> m_controller;

private:
    std::shared_ptr<runtime::Object> m_owner = std::make_shared<runtime::Object>();
    std::shared_ptr<CGamePlayMJView> m_watched;
    bool m_ended = false;
};

/// The pilot of the kind that `controller` plays; null for a kind that has none.
std::unique_ptr<Pilot> makePilot(std::string_view kind, headless::Stepping& world, headless::ScriptedPlayer& player,
                                 std::shared_ptr<CCtrlMJ> controller);

} // namespace client
