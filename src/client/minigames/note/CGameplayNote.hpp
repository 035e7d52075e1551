#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/minigames/common/CGamePlayMJView.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// Notes passed in class. Each tap on the sheet writes a little more of it; a full sheet folds onto the stock, from
/// which the player drags sheets onto the friend's desk. The game runs until the time is up, and is won when at
/// least `nbPaper` sheets have been passed. It scores mental points per sheet written and social points per sheet
/// passed, each capped, on a win as on a loss, and keeps the sheets passed in `noteSlide`.
///
/// The rule must hold the numbers `nbTouchWriting` (above 0), `ptsMental`, `maxMental`, `ptsSocial`, `maxSocial`
/// and `nbPaper`, and the texts `teacher` ("histoire", "maths" or "svt") and `friend` (its controller checks).
/// Writing and passing go on under the pause menu, which covers them; only the clock stops.
class CGameplayNote final : public CGamePlayMJView {
public:
    static constexpr const char* SOUND_FOLDER = "MJ/note/sound/";
    static constexpr double VOLUME = 0.7;
    static constexpr int FIRST_FRAME = 2;
    static constexpr int END_FRAME = 101;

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
    void startNote();
    void addListeners();
    void removeListeners();
    void onTouchPaper(runtime::TouchEvent& event);
    void playAnim(runtime::Event& event);
    void newNote(runtime::Event& event);
    void mouseDown(runtime::TouchEvent& event);
    void touchEndPaper(runtime::TouchEvent& event);
    void removePaperSlide();
    void checkCollision(runtime::Event& event);
    bool passIfOnFriend();
    void calculateScore();
    void armGrab();
    void disarmGrab();
    void stopDropTest();
    void showStock(int frame);
    void playFriendVoice();

    int NB_FRAMES_ADD = 1;
    std::shared_ptr<runtime::MovieClip> m_teacher;
    std::shared_ptr<runtime::MovieClip> m_whiteboard;
    std::shared_ptr<runtime::MovieClip> m_friend;
    std::shared_ptr<runtime::DisplayObject> m_touchPaper;
    std::shared_ptr<runtime::DisplayObject> m_touchSlide;
    std::shared_ptr<runtime::DisplayObject> m_dropZone;
    std::shared_ptr<runtime::MovieClip> m_notes;
    std::shared_ptr<runtime::MovieClip> m_stock;
    std::shared_ptr<runtime::MovieClip> m_hintAnim;
    int m_frameStop = FIRST_FRAME;
    bool m_checkFrame = false;
    std::int32_t m_nbNotes = 0;
    std::int32_t m_nbNoteCreated = 0;
    std::int32_t m_nbNoteSlide = 0;
    std::shared_ptr<runtime::MovieClip> m_paperSlide;
    /// The finger that drags `m_paperSlide`; -1 while it slides back.
    int m_dragTouch = -1;
    bool m_playHint = true;
    std::string m_currentSoundCrayon;
    std::string m_currentSoundHappyFriend;
    bool m_writingArmed = false;
    bool m_stockListened = false;
    bool m_grabArmed = false;
    bool m_dropTesting = false;
};

} // namespace client
