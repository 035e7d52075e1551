/*
 * Runs a sorting round: item clips made from a pattern are dragged off a queue and judged by the
 * side they land on. start makes the first clip, and timeline events then chain the others until
 * the fourth settles and starts the base game. After that the play is a loop: mouseDown takes the
 * front item and moves the queue on, mouseReleased sends it sliding, and activeAnim judges it and
 * arms the next grab or ends the game. m_currentItem is the index in m_arrayItems of the next item
 * to grab, so a judged item leaves a null slot there.
 */
#include "client/minigames/boost/CGameplayBoost.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "client/progress/CScoreClient.hpp"
#include "client/rules/CBoostRulesData.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/display/fx/CFXAlphaSlide.hpp"
#include "plime/tools/CFilters.hpp"
#include "plime/tools/CTools.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/Runtime.hpp"

namespace client {
namespace {

using runtime::Event;
using runtime::MovieClip;
using runtime::TouchEvent;

constexpr const char* ITEM_CLIP = "ITEM_POSITIONS";
constexpr const char* ITEM_CONTENT = "item_cont";
constexpr const char* NEW_ITEM = "NEW_ITEM";
constexpr std::array<const char*, 3> PLAY_ITEM{"PLAY_ITEM_1", "PLAY_ITEM_2", "PLAY_ITEM_3"};
constexpr double WAITING_ALPHA = 0.4;

constexpr const char* SOUND_MUSIC = "MUSIQUE_BANC_boucle.mp3";
// Prefixes that end in 0 get their last digit and the extension from variant: a draw of 2 gives
// "BANC_joueur_saisie_objet_02.mp3". A count above 9 would break that pattern.
constexpr const char* SOUND_GRAB = "BANC_joueur_saisie_objet_0";
constexpr int GRAB_SOUNDS = 3;
constexpr const char* SOUND_RELEASE = "BANC_joueur_donne_objet_a_poubelle_ou_organe_0";
constexpr int RELEASE_SOUNDS = 2;
constexpr const char* SOUND_TRASH_CHOMP = "BANC_Poubelle_GOOD_0";
constexpr int TRASH_CHOMP_SOUNDS = 3;
constexpr const char* SOUND_TRASH_CHEER = "POUBELLE_Good_SOUTIENS_0";
constexpr int TRASH_CHEER_SOUNDS = 2;
constexpr const char* SOUND_TRASH_SICK = "Poubelle_vomie_boucle.mp3";
constexpr const char* SOUND_LOSE = "BANC_LOSE.mp3";
constexpr std::int32_t ONCE = 1;
constexpr std::int32_t ENDLESS = 0;

constexpr runtime::Point SOCIAL_BUBBLE{1030, 375};
constexpr runtime::Point PHYSIC_BUBBLE{675, 580};

/// An organ's voices: happy ones numbered from 1, sad ones numbered or, with no count, a single file.
struct OrganVoice {
    const char* name;
    int happy;
    const char* sadSuffix;
    int sad;
};
constexpr std::array<OrganVoice, 3> ORGANS{
    {{"hyppo", 3, "_enerve_0", 2}, {"intestin", 5, "_pleure0", 2}, {"thymus", 3, "_pleure", 0}}};

const OrganVoice* voiceOf(std::string_view organ) {
    const auto found =
        std::find_if(ORGANS.begin(), ORGANS.end(), [&](const OrganVoice& voice) { return organ == voice.name; });
    return found == ORGANS.end() ? nullptr : &*found;
}

/// One of `count` numbered variants, 1 to `count`.
std::string variant(const std::string& prefix, int count) {
    return prefix + std::to_string(static_cast<int>(plime::CTools::randomInt(1, count + 1))) + ".mp3";
}

std::string sound(const std::string& file) {
    return std::string(CGameplayBoost::SOUND_FOLDER) + file;
}

void playOnce(const std::string& file) {
    CAudioManagerClient::playSFX(sound(file), ONCE);
}

int itemOf(const std::string& text) {
    int item = 0;
    std::from_chars(text.data(), text.data() + text.size(), item);
    return item;
}

void hideAtStart(MovieClip& clip) {
    clip.gotoAndStop(1);
    clip.setVisible(false);
}

void showAndPlay(MovieClip& clip) {
    clip.setVisible(true);
    clip.gotoAndPlay(1);
}

runtime::Tweener& tweener() {
    return runtime::Runtime::current().tweener();
}

} // namespace

bool CGameplayBoost::isOrgan(std::string_view name) {
    return voiceOf(name) != nullptr;
}

void CGameplayBoost::init(std::shared_ptr<MovieClip> gameClip, std::shared_ptr<CCommonRulesData> rules) {
    PATH_SOUND = SOUND_FOLDER;
    CGamePlayMJView::init(std::move(gameClip), std::move(rules));
    m_organ = m_rules->requiredVariable("nameOrgan");
    const auto buddy = m_mc->child<MovieClip>("drop_buddy");
    m_buddy_idle = buddy->child<MovieClip>(m_organ + "_idle");
    m_buddy_good = buddy->child<MovieClip>(m_organ + "_happy");
    m_buddy_bad = buddy->child<MovieClip>(m_organ + "_sad");
    const auto trash = m_mc->child<MovieClip>("drop_trashcan");
    m_trashCan_idle = trash->child<MovieClip>("idle");
    m_trashCan_good = trash->child<MovieClip>("happy");
    m_trashCan_bad = trash->child<MovieClip>("sad");
    m_contItems = m_mc->child<runtime::DisplayObjectContainer>("items_cont");
    m_zoneTouch = m_mc->child("zoneTouch");
    m_pattern.clear();
    for (const auto& item : std::dynamic_pointer_cast<CBoostRulesData>(m_rules)->pattern) {
        m_pattern.push_back(itemOf(item));
    }
    showIdle();
    m_currentSoundOrgan.clear();
}

// Undoes the reaction to the last drop. mouseDown calls it at the next grab, so a reaction stays
// on show until then.
void CGameplayBoost::showIdle() {
    for (const auto& reaction : {m_buddy_good, m_buddy_bad, m_trashCan_good, m_trashCan_bad}) {
        hideAtStart(*reaction);
    }
    m_buddy_idle->setVisible(true);
    m_trashCan_idle->setVisible(true);
}

// The listeners come off and the items go while m_zoneTouch and m_contItems still exist; both
// helpers skip that part of their work once those pointers are null.
void CGameplayBoost::dispose() {
    removeEventDragAndDrop();
    forgetItems();
    for (auto* clip :
         {&m_buddy_idle, &m_buddy_good, &m_buddy_bad, &m_trashCan_idle, &m_trashCan_good, &m_trashCan_bad}) {
        clip->reset();
    }
    m_contItems.reset();
    m_zoneTouch.reset();
    CGamePlayMJView::dispose();
}

// Empties the queue whether its items are waiting, dragged or sliding. Listeners and tweens are
// removed along with each clip, so that none of them goes on acting for a clip that has left the
// queue. Judged slots are null and skipped. With m_arrayItems empty, no grab can begin, whatever
// m_currentItem holds.
void CGameplayBoost::forgetItems() {
    for (const auto& item : m_arrayItems) {
        if (item) {
            item->removeListenersOf(this);
            tweener().removeTweens(static_cast<runtime::DisplayObject*>(item.get()));
            if (m_dragTouch >= 0 && item == m_itemDragAndDrop) {
                item->stopTouchDrag(m_dragTouch);
            }
            if (m_contItems) {
                m_contItems->removeChild(item.get());
            }
        }
    }
    m_arrayItems.clear();
    m_itemDragAndDrop.reset();
    m_dragTouch = -1;
    m_sliding = false;
}

// Clears what an earlier round left and only begins to fill the queue; the base start waits for
// onFilled.
void CGameplayBoost::start() {
    m_goodPoint = m_badPoint = 0;
    m_currentItem = 0;
    forgetItems();
    initItems();
    CAudioManagerClient::playSFX(sound(SOUND_MUSIC), ENDLESS);
}

// Makes one clip and sets how far it runs. The first clip listens for three PLAY_ITEM events and
// plays past each, the second for two, the third for one, so they come to rest one place apart;
// the fourth stops at the first place and reports the queue full. The first three also wait for
// NEW_ITEM, which brings in the next clip. A pattern of fewer than four items would end this chain
// before onFilled, and the base game would not start.
void CGameplayBoost::initItems() {
    const auto item = createItem();
    if (!item) {
        return;
    }
    const std::size_t made = m_arrayItems.size();
    if (made < PLACES) {
        item->addEventListener(NEW_ITEM, this, &CGameplayBoost::checkAnim);
        // The n-th clip plays on past as many places as lie between the back and its own.
        for (std::size_t place = 0; place < PLACES - made; ++place) {
            item->addEventListener(PLAY_ITEM[place], this, &CGameplayBoost::endAnim);
        }
    } else {
        item->addEventListener(PLAY_ITEM[0], this, &CGameplayBoost::onFilled);
    }
    if (made > 1) {
        item->setAlpha(WAITING_ALPHA);
        plime::CFilters::desaturateClip(*item);
    }
    item->gotoAndPlay(1);
}

// Takes the next pattern entry, whose index is the number of clips made so far, and returns null
// once the pattern is used up. The frame of the content clip doubles as the item's number, which
// activeAnim reads back to judge it. The clip takes no touches itself, as m_zoneTouch hears the
// grab.
std::shared_ptr<MovieClip> CGameplayBoost::createItem() {
    const std::size_t index = m_arrayItems.size();
    if (index >= m_pattern.size()) {
        return nullptr;
    }
    auto item = CLibraryClip::make(ITEM_CLIP);
    item->child<MovieClip>(ITEM_CONTENT)->gotoAndStop(m_pattern[index]);
    item->setTouchable(false);
    item->setTouchChildren(false);
    m_arrayItems.push_back(item);
    // Behind the others: the nearer an item, the later it was made.
    m_contItems->addChildAt(item, 0);
    return item;
}

void CGameplayBoost::checkAnim(Event& event) {
    event.target()->removeEventListener(NEW_ITEM, this, &CGameplayBoost::checkAnim);
    initItems();
}

// Removes only the event that fired, so that those for the places further on stay armed, then sets
// the clip going again.
void CGameplayBoost::endAnim(Event& event) {
    event.target()->removeEventListener(event.type(), this, &CGameplayBoost::endAnim);
    dynamic_cast<MovieClip&>(*event.target()).play();
}

// Runs once the fourth clip is in place. endTimer does not call calculateScore, so a time-out adds
// nothing to the zeros written here.
void CGameplayBoost::onFilled(Event& event) {
    event.target()->removeEventListener(event.type(), this, &CGameplayBoost::onFilled);
    CGamePlayMJView::start();
    auto& score = CScoreClient::getInstance();
    score.scoreSocial_ingame = 0;
    score.scorePhysic_ingame = 0;
}

void CGameplayBoost::hideInstructions() {
    CGamePlayMJView::hideInstructions();
    addEventDragAndDrop();
}

void CGameplayBoost::addEventDragAndDrop() {
    if (m_grabArmed || m_endGame || m_currentItem >= m_arrayItems.size()) {
        return;
    }
    m_grabArmed = true;
    m_zoneTouch->addEventListener(TouchEvent::TOUCH_BEGIN, this, &CGameplayBoost::mouseDown);
}

void CGameplayBoost::removeEventDragAndDrop() {
    if (m_grabArmed && m_zoneTouch) {
        m_zoneTouch->removeEventListener(TouchEvent::TOUCH_BEGIN, this, &CGameplayBoost::mouseDown);
    }
    m_grabArmed = false;
    if (m_releaseArmed && m_zoneTouch) {
        m_zoneTouch->removeEventListener(TouchEvent::TOUCH_END, this, &CGameplayBoost::mouseReleased);
        m_zoneTouch->removeEventListener(TouchEvent::TOUCH_OUT, this, &CGameplayBoost::mouseReleased);
    }
    m_releaseArmed = false;
}

// Picks up the front item wherever in the zone the finger lands. Taking off the grab listener
// keeps a second finger from lifting another item while this one is held or sliding; activeAnim
// puts it back. The touch's id is kept so that mouseReleased can ignore other fingers.
void CGameplayBoost::mouseDown(TouchEvent& event) {
    if (!isRunning() || m_currentItem >= m_arrayItems.size()) {
        return;
    }
    CAudioManagerClient::playSFX(sound(variant(SOUND_GRAB, GRAB_SOUNDS)), ONCE);
    removeEventDragAndDrop();
    killSound();
    showIdle();
    m_itemDragAndDrop = m_arrayItems[m_currentItem];
    m_dragTouch = event.touchPointID();
    m_itemDragAndDrop->startTouchDrag(m_dragTouch);
    m_releaseArmed = true;
    m_zoneTouch->addEventListener(TouchEvent::TOUCH_END, this, &CGameplayBoost::mouseReleased);
    m_zoneTouch->addEventListener(TouchEvent::TOUCH_OUT, this, &CGameplayBoost::mouseReleased);
    addItem();
}

// Moves the queue on as soon as an item is lifted. With a pattern of six, the first grab sets
// m_currentItem to 1 and makes the fifth clip, so indices 1 to 4 play on and index 1 gets its
// colour back. By the fourth grab no clip is left to make: m_currentItem is 4, and only indices 4
// and 5 move.
void CGameplayBoost::addItem() {
    ++m_currentItem;
    if (m_arrayItems.size() < m_pattern.size()) {
        const auto item = createItem();
        item->setAlpha(WAITING_ALPHA);
        plime::CFilters::desaturateClip(*item);
        item->gotoAndPlay(1);
    }
    const std::size_t last = std::min(m_currentItem + PLACES, m_arrayItems.size());
    for (std::size_t index = m_currentItem; index < last; ++index) {
        const auto& item = m_arrayItems[index];
        if (index == m_currentItem) {
            plime::CFilters::removeDesaturateClip(*item);
            item->setAlpha(1);
        }
        item->play();
    }
}

void CGameplayBoost::mouseReleased(TouchEvent& event) {
    if (event.touchPointID() != m_dragTouch || !m_itemDragAndDrop) {
        return;
    }
    removeEventDragAndDrop();
    stopFollowing();
    slide(checkPosition());
}

void CGameplayBoost::stopFollowing() {
    if (m_itemDragAndDrop && m_dragTouch >= 0) {
        m_itemDragAndDrop->stopTouchDrag(m_dragTouch);
    }
    m_dragTouch = -1;
}

bool CGameplayBoost::checkPosition() const {
    return m_itemDragAndDrop->x() < 0;
}

// Fades the item out on its way to the chosen side. The drop is judged when the slide ends, but
// toTrash is fixed now, so the side cannot change in between.
void CGameplayBoost::slide(bool toTrash) {
    CAudioManagerClient::playSFX(sound(variant(SOUND_RELEASE, RELEASE_SOUNDS)), ONCE);
    const runtime::Point target = toTrash ? TRASH_TARGET : BUDDY_TARGET;
    plime::CFXAlphaSlideObject settings;
    settings.xStart = m_itemDragAndDrop->x();
    settings.yStart = m_itemDragAndDrop->y();
    settings.xEnd = target.x;
    settings.yEnd = target.y;
    settings.alphaStart = 1;
    settings.alphaEnd = 0;
    m_sliding = true;
    plime::CFXAlphaSlide::start(m_itemDragAndDrop, settings, TIME_SLIDE,
                                whileAlive(*this, [this, toTrash] { activeAnim(toTrash); }));
    // Let go under the pause menu, it lands only once the menu has closed.
    if (m_pauseInGame) {
        tweener().pauseTweens(static_cast<runtime::DisplayObject*>(m_itemDragAndDrop.get()));
    }
}

// Judges one landed item. The exchange clears m_itemDragAndDrop first, so that pause and resume
// leave it alone, and a drop that lands once m_endGame is set changes nothing. Frames up to
// LAST_GOOD are good: frame 2 on the buddy adds a good point, frame 5 there a bad one, and in the
// bin either changes only the reaction.
void CGameplayBoost::activeAnim(bool toTrash) {
    m_sliding = false;
    const auto item = std::exchange(m_itemDragAndDrop, nullptr);
    if (!item || m_endGame) {
        return;
    }
    const int frame = item->child<MovieClip>(ITEM_CONTENT)->currentFrame();
    const bool good = frame <= LAST_GOOD;
    if (toTrash) {
        m_trashCan_idle->setVisible(false);
        if (good) {
            showAndPlay(*m_trashCan_bad);
            m_trashLoop = true;
            CAudioManagerClient::playSFX(sound(SOUND_TRASH_SICK), ENDLESS);
            playOnce(SOUND_LOSE);
        } else {
            showAndPlay(*m_trashCan_good);
            CAudioManagerClient::playSFX(sound(variant(SOUND_TRASH_CHOMP, TRASH_CHOMP_SOUNDS)), ONCE);
            CAudioManagerClient::playSFX(sound(variant(SOUND_TRASH_CHEER, TRASH_CHEER_SOUNDS)), ONCE);
        }
    } else {
        m_buddy_idle->setVisible(false);
        if (good) {
            showAndPlay(*m_buddy_good);
            ++m_goodPoint;
            playSfxJingle();
            playSoundOrgan(true);
            if (!m_showFeedBackSocial) {
                m_showFeedBackSocial = true;
                showFeedBack("social", SOCIAL_BUBBLE);
            }
        } else {
            showAndPlay(*m_buddy_bad);
            ++m_badPoint;
            playOnce(SOUND_LOSE);
            playSoundOrgan(false);
        }
    }
    m_contItems->removeChild(item.get());
    // Only the slot is emptied: erasing it would shift the later items and make m_currentItem skip
    // one.
    const auto entry = std::find(m_arrayItems.begin(), m_arrayItems.end(), item);
    if (entry != m_arrayItems.end()) {
        entry->reset();
    }
    if (m_currentItem < m_arrayItems.size()) {
        addEventDragAndDrop();
        return;
    }
    if (!m_showFeedBackPhysic) {
        m_showFeedBackPhysic = true;
        showFeedBack("physic", PHYSIC_BUBBLE);
    }
    // Set before the wait, so that no grab can be armed during it; the last reaction stays on show
    // meanwhile.
    m_endGame = true;
    plime::CWaiter::wait(whileAlive(*this, [this] { endGame(); }), END_FRAMES);
}

// A sad voice loops until killSound stops it, a happy one plays once; both are remembered, so the
// next grab cuts off either. For "hyppo" a sad draw of 2 gives "BANC_hyppo_enerve_02.mp3", while
// "thymus", with a sad count of 0, uses "BANC_thymus_pleure.mp3".
void CGameplayBoost::playSoundOrgan(bool happy) {
    const OrganVoice* voice = voiceOf(m_organ);
    if (!voice) {
        return;
    }
    const std::string prefix = "BANC_" + m_organ;
    std::string file;
    if (happy) {
        file = variant(prefix + "_content_0", voice->happy);
    } else {
        file = voice->sad > 0 ? variant(prefix + voice->sadSuffix, voice->sad) : prefix + voice->sadSuffix + ".mp3";
    }
    const std::string path = sound(file);
    m_currentSoundOrgan = CAudioManagerClient::soundId(path);
    CAudioManagerClient::playSFX(path, happy ? ONCE : ENDLESS);
}

void CGameplayBoost::killSound() {
    if (m_trashLoop) {
        CAudioManagerClient::stopFx(CAudioManagerClient::soundId(sound(SOUND_TRASH_SICK)));
        m_trashLoop = false;
    }
    if (!m_currentSoundOrgan.empty()) {
        CAudioManagerClient::stopFx(m_currentSoundOrgan);
        m_currentSoundOrgan.clear();
    }
}

// The base endTimer is named outright, because the override in this class reports a loss whatever
// it is given.
void CGameplayBoost::endGame() {
    calculateScore();
    CGamePlayMJView::endTimer(CScoreClient::getInstance().win);
}

// Equal counts win, 0 and 0 included. At 100 per good and 50 per bad item, 3 good and 2 bad give
// 200 social points, while 1 good and 4 bad give -100, which is raised to 0 before the cap is
// applied.
void CGameplayBoost::calculateScore() {
    auto& score = CScoreClient::getInstance();
    score.win = m_goodPoint >= m_badPoint;
    const double social = std::trunc(m_rules->numberVariable("pointGoodSocial") * m_goodPoint -
                                     m_rules->numberVariable("pointBadSocial") * m_badPoint);
    score.scoreSocial_ingame =
        static_cast<std::int32_t>(std::min(std::max(social, 0.0), m_rules->numberVariable("pointMaxSocial")));
    const double physic = std::trunc(m_rules->numberVariable("pointBySecondPhysic") * getTimeRemainingGauge());
    score.scorePhysic_ingame = static_cast<std::int32_t>(std::min(physic, m_rules->numberVariable("pointMaxPhysic")));
}

void CGameplayBoost::endTimer(bool) {
    // The time is up: what is in the finger or on its way counts nothing.
    removeEventDragAndDrop();
    stopFollowing();
    CGamePlayMJView::endTimer(false);
}

void CGameplayBoost::pause() {
    CGamePlayMJView::pause();
    // m_sliding tells a released item from one still in the finger, which has no slide to hold.
    if (m_sliding && m_itemDragAndDrop) {
        tweener().pauseTweens(static_cast<runtime::DisplayObject*>(m_itemDragAndDrop.get()));
    }
}

void CGameplayBoost::resume() {
    CGamePlayMJView::resume();
    if (m_sliding && m_itemDragAndDrop) {
        tweener().resumeTweens(static_cast<runtime::DisplayObject*>(m_itemDragAndDrop.get()));
    }
}

void CGameplayBoost::cleanGame() {
    CGamePlayMJView::cleanGame();
    removeEventDragAndDrop();
    killSound();
    forgetItems();
}

} // namespace client
