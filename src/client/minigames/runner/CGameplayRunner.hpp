#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "client/minigames/runner/CRunnerProps.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The runner: the heart runs along a scrolling street to catch the bus. Obstacles and friends come one at a time
/// from the right, in the rule's pattern; a tap jumps. Clearing an obstacle raises the speed by one of three
/// levels, hitting one falls and drops back to the first; running into a friend greets it (one level slower),
/// jumping over one leaves it angry. After the last item the bus comes and the game is won; only a time-out loses.
/// It scores social (friends greeted) and physic (seconds left when the bus comes).
///
/// Expects a `CRunnerRulesData` whose variables and pattern its controller has checked. A pose that a pause cuts
/// short plays on from that frame at the resume, so that it ends with its effect on the level and the jump.
class CGameplayRunner final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/runner/sound/";
    static constexpr double LIMIT_SCREEN = -1700;
    static constexpr double JUDGEMENT_LINE = -1400;
    static constexpr double BUS_END_X = -1720;
    static constexpr double BUS_ENTRY_MS = 4000;
    static constexpr const char* PROPS_NPC = CRunnerProps::PROPS_NPC;

    /// A pose whose closing event the game waits for.
    enum class Pose { None, Start, Jump, Fall, Wave };

    void dispose() override;
    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void pause() override;
    void resume() override;

    /// The current level's label, "run1" to "run3"; empty before the first run.
    const std::string& currentRun() const { return m_currentRun; }
    std::int32_t speedProps() const { return SPEED_PROPS; }
    std::int32_t speedBackground() const { return SPEED_BG; }
    std::int32_t friendsGreeted() const { return m_friendGood; }

protected:
    void hideInstructions() override;
    void cleanGame() override;

private:
    void initBG();
    void moveBG();
    void onEnterFrame(runtime::Event& event);
    void startRun();
    void startRun(runtime::Event&) { startRun(); }
    void startSpawnProp();
    void moveProps();
    void checkCollision();
    void activeCollision(CRunnerProps& item);
    void onClickJump(runtime::TouchEvent& event);
    void resumeRun();
    void resumeRun(runtime::Event&) { resumeRun(); }
    void changeSpeed(bool up, bool reset);
    void endCollision();
    void endCollision(runtime::Event&) { endCollision(); }
    void endHello();
    void endHello(runtime::Event&) { endHello(); }
    void showBus();
    void endGame();
    void calculateScore();
    void removeListener();
    void addListener(bool armJump);
    void keepPoseFrame();
    void finishInterruptedPose();

    void armJump();
    void disarmJump();
    void playPose(const std::string& label);
    void playCharacterSound(const std::string& file, std::int32_t loops);
    void stopCurrentSound();
    void suspendBusEntry();
    void removeBusEntry();
    void startBusEntry(double ms);
    std::shared_ptr<runtime::DisplayObject> runnerBox() const;
    std::string runLoop() const;

    std::int32_t SPEED_BG = 0;
    std::int32_t SPEED_PROPS = 0;
    double m_limitExt = 0;
    /// One stretch of houses as the game clip sees it.
    double m_stretch = 0;
    std::shared_ptr<runtime::DisplayObjectContainer> m_contBG;
    std::shared_ptr<runtime::DisplayObjectContainer> m_contProps;
    std::shared_ptr<runtime::DisplayObjectContainer> m_contNPC;
    std::shared_ptr<runtime::DisplayObjectContainer> m_contBus;
    std::shared_ptr<runtime::SimpleButton> m_btJump;
    std::shared_ptr<runtime::MovieClip> m_character;
    std::string m_currentRun;
    bool m_animActived = false;
    std::shared_ptr<CRunnerProps> m_currentProps;
    std::size_t m_currentIndexProps = 0;
    std::vector<std::shared_ptr<CRunnerProps>> m_arrayProps;
    std::vector<std::string> m_pattern;
    std::shared_ptr<runtime::MovieClip> m_bus;
    std::string m_idCurrentFxSound;
    bool m_soundRunPlay = false;
    std::int32_t m_friendGood = 0;
    std::int64_t m_timerSoundBus = -1;
    /// Time left on the bus entry while a pause holds it.
    double m_busMsLeft = -1;
    bool m_moveBG = false;

    bool m_stripMoving = false;
    bool m_itemsMoving = false;
    bool m_jumpArmed = false;
    Pose m_pose = Pose::None;
    /// Where a pause cut the pose short.
    int m_poseFrame = 1;
};

} // namespace client
