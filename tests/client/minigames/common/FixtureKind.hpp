#pragma once

#include <memory>
#include <string>

#include "client/minigames/common/CCtrlMJ.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CMissionRulesData.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// A kind of one button: a tap on it wins with 2000 points on the physic axis.
class CFixtureView final : public CGamePlayMJView {
public:
    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override {
        PATH_SOUND = "MJ/fixture/sound/";
        CGamePlayMJView::init(std::move(gameClip), std::move(rules));
        m_mc->child("bt_win")->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CFixtureView::onWin);
    }
    void start() override {
        CGamePlayMJView::start();
        CScoreClient::getInstance().scorePhysic_ingame = 0;
    }

private:
    void onWin(runtime::TouchEvent&) {
        if (!isRunning() || m_pauseInGame) {
            return;
        }
        m_endGame = true;
        auto& score = CScoreClient::getInstance();
        score.win = true;
        score.scorePhysic_ingame = 2000;
        pause();
        dispatchEventWith(plime::EventGame::END_GAME);
    }
};

/// The fixture kind's controller. Given a rule, it plays that one whatever the day asks, so that a day of any
/// kinds can be played with it.
class CCtrlFixture final : public CCtrlMJ {
public:
    explicit CCtrlFixture(std::string rule = {}) : CCtrlMJ("fixture"), m_rule(std::move(rule)) {}

    void init(const std::string& gameplay, const std::string& idMJ) override {
        m_kind = gameplay;
        CCtrlMJ::init(m_rule.empty() ? gameplay : "fixture", m_rule.empty() ? idMJ : m_rule);
    }

protected:
    /// In a mission's slot it has a mission's record, so that its score gauge ends the day as the mission's does.
    std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const override {
        if (m_kind == "mission") {
            return std::make_shared<CMissionRulesData>(rule);
        }
        return std::make_shared<CNoteRulesData>(rule);
    }
    std::shared_ptr<CGamePlayMJView> makeView() const override { return std::make_shared<CFixtureView>(); }

private:
    std::string m_rule;
    std::string m_kind;
};

} // namespace client
