#pragma once

#include <memory>

#include "client/menus/CMenuView.hpp"
#include "runtime/display/Sprite.hpp"

namespace client {

/// Drives the main menu: builds its view, answers "initialised" from inside `init`, and passes play on as
/// "show_menu_day" (a CEventWithParam without data). The owner listens, calls `init` once, and `dispose`s it.
class CCtrlMenu final : public runtime::Sprite {
public:
    void init();
    void dispose();

    const std::shared_ptr<CMenuView>& view() const { return m_view; }

private:
    void viewReady(runtime::Event& event);
    void showMenuDay(runtime::Event& event);
    void showParams(runtime::Event& event);
    void showAchiev(runtime::Event& event);
    void showLeaderBoard(runtime::Event& event);

    std::shared_ptr<CMenuView> m_view;
};

} // namespace client
