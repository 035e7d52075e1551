#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/minigames/balance/CAccelerometer.hpp"
#include "client/minigames/common/CGamePlayMJView.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// The plank. The heart stands on a plank that follows the device's tilt from one reading to the next and slides
/// along it by `speed` x the tilt's direction per reading. Walking past the left mark picks the left item and brings
/// the right one; picking that brings the left one back. Sliding past either end is a fall, lost at once. At the
/// time-out the game is won when the picks are even and at least two. It scores physic points per pick and social
/// points less `malusTime` per second left, each capped, on a win as on a loss.
///
/// The rule must hold the numbers `speed` (above 0), `frame_item1` and `frame_item2` (1 to `ITEM_FRAMES`),
/// `item_point`, `maxPhysic`, `malusTime` and `maxSocial` (its controller checks). Readings start when the
/// instructions end, stop under the pause menu and after the fall or the time-out; one with no direction or that
/// is not finite is ignored.
class CGameplayBalance final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/balance/sound/";
    static constexpr double ROTATION_MAX = 28;
    static constexpr double MIN_X = -440;
    static constexpr double MAX_X = 440;
    static constexpr int ITEM_FRAMES = 6;
    static constexpr platform::Milliseconds READING_INTERVAL = 50;

    void dispose() override;
    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void pause() override;
    void resume() override;

protected:
    void hideInstructions() override;
    void endTimer(bool win = false) override;
    void cleanGame() override;

private:
    /// One pick sound of an item: its file and volume.
    struct ItemSound {
        const char* file;
        double volume;
    };

    void onAccUpdate(const platform::Acceleration& reading);
    void creak(double change);
    void tilt(double change, double direction);
    void checkCollision();
    void pick(const std::shared_ptr<runtime::MovieClip>& taken, const std::shared_ptr<runtime::MovieClip>& next);
    void checkPosCharacter();
    void showHeart(const char* shown);
    void gameOver();
    void endGame(bool win);
    void calculateScore();
    static std::vector<ItemSound> getSoundItem(int frame);
    void listen();
    void stopListening();
    double plankAngle() const { return m_balance->rotation(); }

    std::shared_ptr<CAccelerometer> m_accelerometer;
    std::shared_ptr<runtime::MovieClip> m_balance;
    std::shared_ptr<runtime::MovieClip> m_character;
    std::shared_ptr<runtime::MovieClip> m_item1;
    std::shared_ptr<runtime::MovieClip> m_item2;
    double m_directionDeg = 0;
    double m_directionDegNew = 0;
    bool m_firstDegree = true;
    std::int32_t m_nbItemsTouch = 0;
    int m_cpt = 0;
};

} // namespace client
