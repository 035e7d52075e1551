#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "client/rules/CCommonRulesData.hpp"
#include "plime/tools/CStepManager.hpp"
#include "runtime/display/Sprite.hpp"

namespace client {

/// Runs one mini-game, one rule of one kind: loads the kind's rules file and clip libraries, builds its view, and
/// drives it through intro, play, extro and score gauge as named steps. It sends "initialised" when the view is
/// built (then waits for `start`), and at its end "next_game", "replay_game" (restart) or "close_game" (quit, and
/// also when its rules, its rule or its game library are missing, so that the day goes on as after a quit).
///
/// A kind derives from it to name its folder, its rule record and its view.
class CCtrlMJ : public runtime::Sprite {
public:
    virtual void dispose();
    virtual void init(const std::string& gameplay, const std::string& idMJ);
    void start();
    void pause(runtime::Event& event);
    void resume(runtime::Event& event);

    const std::shared_ptr<CGamePlayMJView>& view() const { return m_view; }
    /// The rule played, such as "runner_1", and its record once the rules are read.
    const std::string& idMJ() const { return m_idMJ; }
    const std::shared_ptr<CCommonRulesData>& ruleMJ() const { return m_ruleMJ; }

protected:
    /// `kind` is the kind's id, which names its folder.
    explicit CCtrlMJ(const std::string& kind);

    /// The kind's record of one `rule` element.
    virtual std::shared_ptr<CCommonRulesData> makeRecord(const pugi::xml_node& rule) const = 0;
    virtual std::shared_ptr<CGamePlayMJView> makeView() const = 0;
    /// Where the game library lies, given the `game_swf` file name; the kind's folder unless a kind says otherwise.
    virtual std::string gameLibraryPath(const std::string& file) const { return PATH + file; }

    /// Why the current rule cannot be played by this kind (a variable it lacks, a value out of range), or
    /// nothing. Asked before the view is built; a reason leaves the mini-game as `fail` does.
    virtual std::optional<std::string> whyUnplayable() const { return std::nullopt; }
    /// Names every one of `texts` and `numbers` that the rule lacks and every one of `numbers` that holds no finite
    /// number; nothing when the rule has them all.
    std::optional<std::string> missingVariable(std::span<const char* const> texts,
                                               std::span<const char* const> numbers = {}) const;

    virtual void parseRules();
    virtual void addSteps();
    virtual void getCurrentRuleMJ();
    virtual void createView();
    virtual void ready();
    virtual void playIntro();
    virtual void playGame();
    virtual void playExtro();
    virtual void showGaugeScore();
    virtual void endGame();
    void nextStep();
    void nextStep(runtime::Event&) { nextStep(); }
    /// Logs why the mini-game cannot be played and leaves it as a quit does, on the next frame, so that the day
    /// has its listeners in place whatever step it is in.
    void fail(const std::string& why);

    std::string PATH;
    std::string URL_RULES;
    std::shared_ptr<plime::CStepManager> stepManager;
    std::shared_ptr<CGamePlayMJView> m_view;
    std::vector<std::shared_ptr<CCommonRulesData>> m_rules;
    std::shared_ptr<CCommonRulesData> m_ruleMJ;
    std::string m_urlGameSwf;
    std::string m_idMJ;
    std::string m_gameplay;
    std::vector<std::string> m_arrayIds;

private:
    void loadedFile(const std::vector<std::string>& ids);
    void closeGame(runtime::Event& event);
    void replayGame(runtime::Event& event);
    void leave(const char* type);
    std::string cinematicLibraryPath() const;
    std::string loadedText(std::size_t index) const;

    bool m_subscribed = false;
};

} // namespace client
