#pragma once

#include <cstdint>
#include <memory>

#include "client/day/CCtrlDay.hpp"
#include "client/menus/CCtrlMenu.hpp"
#include "client/menus/CCtrlMenuDays.hpp"
#include "client/startup/CLoadingManager.hpp"
#include "runtime/display/Sprite.hpp"

namespace runtime {
class Runtime;
}

namespace client {

/// The game's root: it sets the framework up for the game, runs the start-up steps, then switches between the
/// menu, the agenda and a day, owning the one controller of the current screen as its child. It sends "loaded"
/// each time the menu is on display.
class CGame final : public runtime::Sprite {
public:
    /// Sets everything up and starts loading at once.
    explicit CGame(runtime::Runtime& runtime);

    const std::shared_ptr<CCtrlMenu>& menu() const { return m_menu; }
    const std::shared_ptr<CCtrlMenuDays>& menuDays() const { return m_menuDays; }
    const std::shared_ptr<CCtrlDay>& day() const { return m_game; }

private:
    void gameInit();
    void setUpConsoleAndLayers(bool debug);
    void onLaunchMenu(runtime::Event& event);
    void showMenu();
    void onMenuShowed(runtime::Event& event);
    void showMenuDays(runtime::Event& event);
    void openMenuDays();
    void onMenuDaysShowed(runtime::Event& event);
    void returnMenu(runtime::Event& event);
    void playGame(runtime::Event& event);
    void leaveMenu();
    void leaveMenuDays();
    void playDay(bool replay);
    void onGameInitialised(runtime::Event& event);
    void replayGame(runtime::Event& event);
    void endGame(runtime::Event& event);

    runtime::Runtime& m_runtime;
    std::shared_ptr<CLoadingManager> m_loading;
    std::shared_ptr<CCtrlMenu> m_menu;
    std::shared_ptr<CCtrlMenuDays> m_menuDays;
    std::shared_ptr<CCtrlDay> m_game;
    std::int32_t m_numDay = 0;
};

} // namespace client
