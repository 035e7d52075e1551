#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The sorting game on the park bench. Items of the rule's pattern come one by one through a queue of four
/// places; the player drags the front one to the day's organ (the buddy, x >= 0 in "items_cont") or to the bin
/// (x < 0). Good items (1 to 3) given to the buddy count as good, bad ones (4 to 6) as bad; thrown away they count
/// nothing. After the last drop the game is won when good >= bad; a time-out loses. It scores social (from the
/// counts) and physic (from the seconds left), each capped, on a win as on a loss.
///
/// Expects a `CBoostRulesData` that its controller has checked. The base start runs only once the queue is full.
/// A pause holds the slide of a released item, so that no drop is judged and no game ends while the pause menu is
/// open; the queue's own animations go on under it.
class CGameplayBoost final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/boost/sound/";
    static constexpr double TIME_SLIDE = 0.4;
    static constexpr std::size_t PLACES = 4;
    static constexpr int FIRST_ITEM = 1;
    static constexpr int LAST_GOOD = 3;
    static constexpr int LAST_ITEM = 6;
    static constexpr runtime::Point TRASH_TARGET{-341, -100};
    static constexpr runtime::Point BUDDY_TARGET{341, -100};
    static constexpr std::int32_t END_FRAMES = 35;

    /// Whether the art draws this `nameOrgan` and its sounds exist.
    static bool isOrgan(std::string_view name);

    void dispose() override;
    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void pause() override;
    void resume() override;

    std::int32_t goodPoints() const { return m_goodPoint; }
    std::int32_t badPoints() const { return m_badPoint; }

protected:
    void hideInstructions() override;
    void endTimer(bool win = false) override;
    void cleanGame() override;

private:
    void initItems();
    std::shared_ptr<runtime::MovieClip> createItem();
    void checkAnim(runtime::Event& event);
    void endAnim(runtime::Event& event);
    void onFilled(runtime::Event& event);
    void addEventDragAndDrop();
    void removeEventDragAndDrop();
    void mouseDown(runtime::TouchEvent& event);
    void mouseReleased(runtime::TouchEvent& event);
    void stopFollowing();
    bool checkPosition() const;
    void slide(bool toTrash);
    void activeAnim(bool toTrash);
    void playSoundOrgan(bool happy);
    void addItem();
    void endGame();
    void calculateScore();
    void killSound();
    void showIdle();
    void forgetItems();

    std::shared_ptr<runtime::MovieClip> m_buddy_idle;
    std::shared_ptr<runtime::MovieClip> m_buddy_good;
    std::shared_ptr<runtime::MovieClip> m_buddy_bad;
    std::shared_ptr<runtime::MovieClip> m_trashCan_idle;
    std::shared_ptr<runtime::MovieClip> m_trashCan_good;
    std::shared_ptr<runtime::MovieClip> m_trashCan_bad;
    std::shared_ptr<runtime::DisplayObjectContainer> m_contItems;
    std::shared_ptr<runtime::DisplayObject> m_zoneTouch;
    std::vector<std::shared_ptr<runtime::MovieClip>> m_arrayItems;
    std::vector<int> m_pattern;
    std::size_t m_currentItem = 0;
    std::shared_ptr<runtime::MovieClip> m_itemDragAndDrop;
    std::int32_t m_goodPoint = 0;
    std::int32_t m_badPoint = 0;
    std::string m_currentSoundOrgan;
    std::string m_organ;
    /// The finger that drags `m_itemDragAndDrop`; -1 once it has let go.
    int m_dragTouch = -1;
    bool m_grabArmed = false;
    bool m_releaseArmed = false;
    bool m_sliding = false;
    bool m_trashLoop = false;
};

} // namespace client
