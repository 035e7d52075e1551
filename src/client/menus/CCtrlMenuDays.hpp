#pragma once

#include <memory>

#include "client/menus/CMenuDaysView.hpp"
#include "runtime/display/Sprite.hpp"

namespace client {

/// Drives the agenda: builds its view, answers "initialised" from inside `init`, and passes on "back" (plain) and
/// the chosen day as "play_game", a CEventWithParam holding the 0-based day index as int. The owner listens,
/// calls `init` once, and `dispose`s it.
class CCtrlMenuDays final : public runtime::Sprite {
public:
    void init();
    void dispose();

    const std::shared_ptr<CMenuDaysView>& view() const { return m_view; }

private:
    void viewReady(runtime::Event& event);
    void back(runtime::Event& event);
    void daySelected(runtime::Event& event);

    std::shared_ptr<CMenuDaysView> m_view;
};

} // namespace client
