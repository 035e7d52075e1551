#pragma once

#include <memory>

#include "client/menus/CAchievementView.hpp"
#include "client/menus/CLeaderBoardView.hpp"
#include "client/menus/CMenuView.hpp"
#include "client/menus/CParamsView.hpp"
#include "client/social/CSocialView.hpp"
#include "runtime/display/Sprite.hpp"

namespace client {

/// Drives the main menu: builds its view, answers "initialised" from inside `init`, starts the social side and
/// wires its buttons, opens the parameters, trophy and leaderboard overlays, and passes play on as "show_menu_day"
/// (a CEventWithParam without data). The owner listens, calls `init` once, and `dispose`s it.
class CCtrlMenu final : public runtime::Sprite {
public:
    void init();
    void dispose();

    const std::shared_ptr<CMenuView>& view() const { return m_view; }
    const std::shared_ptr<CParamsView>& params() const { return m_params; }
    const std::shared_ptr<CAchievementView>& achievements() const { return m_achievements; }
    const std::shared_ptr<CLeaderBoardView>& leaderBoard() const { return m_leaderBoard; }

private:
    void viewReady(runtime::Event& event);
    void showMenuDay(runtime::Event& event);
    void showParams(runtime::Event& event);
    void showAchiev(runtime::Event& event);
    void showLeaderBoard(runtime::Event& event);
    void paramsBack(runtime::Event& event);
    void achievBack(runtime::Event& event);
    void leaderBoardBack(runtime::Event& event);
    void closeParams();
    void closeAchiev();
    void closeLeaderBoard();

    std::shared_ptr<CMenuView> m_view;
    std::shared_ptr<CSocialView> m_socialView;
    std::shared_ptr<CParamsView> m_params;
    std::shared_ptr<CAchievementView> m_achievements;
    std::shared_ptr<CLeaderBoardView> m_leaderBoard;
};

} // namespace client
