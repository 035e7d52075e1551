#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "runtime/display/BitmapData.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The path game: the player drags the heart from its place to its tray along a road drawn in the art, and a
/// yellow line follows the finger. Each move counts as good on the road's colour and as bad elsewhere; lifting the
/// finger before the tray erases the line, but its moves still count. Reaching the tray wins when there were more
/// good moves than `objTouchGood`, scoring the seconds left (physic) and the net good moves (mental); a time-out
/// loses with both at 0.
///
/// The rule's `framePath` (1 to `LAYOUTS`) picks the game clip's frame and the suffix of "path_N",
/// "character_0N" and "target_0N"; its controller checks the numbers the game reads.
class CGameplayMiam final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/miam/sound/";
    static constexpr int LAYOUTS = 3;
    /// Only these pixels of the path's snapshot are the road.
    static constexpr std::uint32_t PATH_COLOUR = 0x706D65;
    static constexpr unsigned LINE_COLOUR = 0xFFC300;
    /// Display frames between reaching the tray and "end_game", while the line stays on show.
    static constexpr int END_DELAY_FRAMES = 35;

    void init(std::shared_ptr<runtime::MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) override;
    void start() override;
    void dispose() override;

    std::int32_t touchGood() const { return m_touchGood; }
    std::int32_t touchBad() const { return m_touchBad; }

protected:
    void hideInstructions() override;
    void cleanGame() override;

private:
    void startMove(runtime::TouchEvent& event);
    void move(runtime::TouchEvent& event);
    void onTarget(runtime::TouchEvent& event);
    void onTouchEnd(runtime::TouchEvent& event);
    void endMove(bool onTheTarget);
    /// Whether a point of the game clip lies on the road.
    bool testDrawLine(runtime::Point point) const;
    void touchValidPath();
    void endGame();
    void calculateScore();

    void armCharacter();
    void disarmCharacter();
    void armDrag();
    void disarmDrag();
    void takeSnapshot();
    runtime::Point localPoint(const runtime::TouchEvent& event) const;
    bool isOnTarget(const runtime::TouchEvent& event) const;

    std::shared_ptr<runtime::DisplayObject> m_path;
    std::shared_ptr<runtime::MovieClip> m_character;
    std::shared_ptr<runtime::DisplayObjectContainer> m_target;
    std::shared_ptr<runtime::BitmapData> m_bmpData;
    std::shared_ptr<runtime::Sprite> m_contShapes;
    std::shared_ptr<runtime::Shape> m_shape;
    bool m_firstMove = true;
    std::int32_t m_touchGood = 0;
    std::int32_t m_touchBad = 0;
    /// The primary finger's last point, which every move draws to, whichever finger moved.
    std::optional<runtime::Point> m_primaryPoint;
    /// The finger that began the drag: only its lifting ends it.
    int m_dragFinger = -1;
    bool m_characterArmed = false;
    bool m_dragArmed = false;
};

} // namespace client
