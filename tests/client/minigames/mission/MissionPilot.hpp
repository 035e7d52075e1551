#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client/minigames/common/Pilot.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// Holds circles: each one as soon as it shows the wanted item whole, one finger a circle, until enough are held.
class MissionPilot final : public Pilot {
public:
    /// A circle shows its item whole on this frame of its zone.
    static constexpr int SHOWN_FRAME = 7;

    /// A circle held by one finger.
    struct Hold {
        int circle = 0;
        int finger = 0;
    };

    using Pilot::Pilot;

    void win() override;
    /// Past the warning and the instructions, then holds nothing until the clock runs out.
    void lose() override;

    /// Past the warning panel and the instructions, to the circles and the running clock.
    void reachCircles();
    int circles() const { return m_controller->ruleMJ()->intVariable("nbCircle"); }
    int needed() const { return m_controller->ruleMJ()->intVariable("nbItemsTouch"); }
    std::string target() const { return *m_controller->ruleMJ()->variable("itemTouch"); }
    std::string circleName(int number) const;
    std::shared_ptr<runtime::MovieClip> zone(int number) const;
    std::string item(int number) const;
    /// Waits until a circle not held yet shows a good (or a wrong) item whole; its number.
    std::optional<int> waitShowing(bool good);
    std::optional<Hold> hold(int number);
    std::optional<Hold> holdWhen(bool good);
    void release(const Hold& hold);

    /// The circles held now.
    std::set<int> held;
};

} // namespace client
