/*
 * Plays the score recap: three balances that receive the finished game's points one after another,
 * a running total and a meter fed by the balance zone. `init` builds the clip and puts each part
 * at the state before this game, and `startAnim` starts the sequence. `animateFrom` and
 * `animateAxis` then pass control along the axes, each step calling the next when it has finished,
 * until `showBtNext` closes the recap. The points come from the shared score state, and the
 * sequence also writes there, adding them to the day totals. Delays and tweens run in frames,
 * apart from the meter's colour, and stop mattering once `dispose` has run.
 */
#include "client/minigames/common/CGaugeScore.hpp"

#include <cmath>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "client/tools/CToolsClient.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "plime/tools/CWaiter.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/tween/DisplayTween.hpp"

namespace client {
namespace {

using runtime::MovieClip;

constexpr double TOTAL_SIZE = 65;
constexpr double METER_TEXT_SIZE = 40;
constexpr double ADD_SIZE = 70;
constexpr double TOP_TRAVEL = 216;
constexpr double ICON_GROWTH = 0.75;
// The arrow turns over a span of 100 degrees starting at -50, so an empty balance gives -50, a
// half-full one 0 and a full one 50.
constexpr double ARROW_SPAN = 100;
constexpr double ARROW_EMPTY = -50;
constexpr int START_DELAY = 20;
constexpr int ICON_FRAMES = 20;
constexpr int FLOW_AFTER = 26;
// One frame longer than the 30 frames that the arrow, the balance top and the total's count need
// with their delays, so these have finished when the next axis begins.
constexpr int FLOW_FRAMES = 31;
constexpr int COUNT_FRAMES = 25;
constexpr int SHINE_FRAMES = 45;
constexpr double ADD_TARGET_X = 300;
constexpr double ADD_TARGET_Y = -400;
constexpr unsigned MISSION_METER_COLOUR = 0xD9130A;
// Indexed by zone number: zone 0, where the meter is longest, takes the first colour, and the last
// colour is the one a mission's empty meter starts with.
constexpr unsigned ZONE_COLOURS[] = {0x8DE831, 0xC4EB25, 0xFEE422, 0xFF9122, 0xF83232, 0xD9130A};
constexpr double METER_COLOUR_SECONDS = 1;
constexpr int METER_FRAMES = 30;

// The index order physic, mental, social is shared by `dayTotal`, `inGame` and the clips
// `balance_1` to `balance_3`; changing it in one place would credit points to the wrong balance.
const char* const AXES[] = {"physic", "mental", "social"};

void play(const std::string& name, std::int32_t loops = 1, double volume = 1) {
    CAudioManagerClient::playSFX("sound/" + name + ".mp3", loops, "current_domain", volume);
}

// Returns a reference into the shared score state, so that `animateAxis` can add to the day total
// through it.
std::int32_t& dayTotal(int axis) {
    auto& score = CScoreClient::getInstance();
    return axis == 0 ? score.scorePhysic : axis == 1 ? score.scoreMental : score.scoreSocial;
}

// A value of -1 means the game did not score this axis, which differs from 0, scored without
// points. Callers test for -1 before using the number.
std::int32_t inGame(int axis) {
    const auto& score = CScoreClient::getInstance();
    return axis == 0 ? score.scorePhysic_ingame : axis == 1 ? score.scoreMental_ingame : score.scoreSocial_ingame;
}

double ratio(double total) {
    // Before the day has set its maximum every balance stands empty, rather than dividing by nothing.
    return CGaugeScore::SCORE_MAX_BY_CAT > 0 ? total / CGaugeScore::SCORE_MAX_BY_CAT : 0;
}

void setText(runtime::TextField& field, const std::string& text, double size) {
    plime::CTextFormatManager::applyFontToTextField(field, Constants::FONT_1, size);
    field.setText(text);
}

} // namespace

// The `m_disposed` test covers the time between `dispose` and destruction: the object still exists
// then, but the clips the delayed calls use have been released.
void CGaugeScore::later(int frames, std::function<void()> call) {
    plime::CWaiter::wait(whileAlive(*this,
                                    [this, call = std::move(call)] {
                                        if (!m_disposed) {
                                            call();
                                        }
                                    }),
                         frames);
}

// Time and delay are both in frames. The result of `displayProperty` is dereferenced directly, so
// `props` may hold only names it knows for this target.
void CGaugeScore::tween(runtime::DisplayObject& target, const Props& props, double frames, double delay,
                        runtime::Easing easing, std::function<void()> done) {
    std::vector<runtime::TweenProperty> moved;
    for (const auto& [name, value] : props) {
        moved.push_back(*runtime::displayProperty(target, name, value));
    }
    runtime::Runtime::current().tweener().addTween(&target, std::move(moved),
                                                   {.time = frames,
                                                    .delay = delay,
                                                    .useFrames = true,
                                                    .transition = easing,
                                                    .onComplete = std::move(done),
                                                    .owner = life()});
}

void CGaugeScore::count(runtime::TextField& field, double from, double to, double delay, bool plus,
                        std::function<void()> done) {
    // The number lives in a shared double because the getter, the setter and the display callback
    // all outlast this call. The text shows its floor: counting from 100 to 0 with `plus`, a value
    // of 49.6 reads "+49".
    auto value = std::make_shared<double>(from);
    auto* shown = &field;
    const auto show = [value, shown, plus] {
        const auto whole = static_cast<long long>(std::floor(*value));
        shown->setText((plus ? "+" : "") + CToolsClient::intFormatter(whole));
    };
    runtime::TweenProperty number{.name = "count",
                                  .get = [value] { return *value; },
                                  .set = [value](double next) { *value = next; },
                                  .target = to};
    // The text field is the key, so that a later count on it takes over.
    runtime::Runtime::current().tweener().addTween(shown, {std::move(number)},
                                                   {.time = COUNT_FRAMES,
                                                    .delay = delay,
                                                    .useFrames = true,
                                                    .onUpdate = show,
                                                    .onComplete = std::move(done),
                                                    .owner = life()});
}

// The parts must be found before the balances, the total and the meter are set, as all of these
// write to them. `mission` is kept as `m_bonusEnd`, which later decides between the meter and end
// text of a mission and the plain next button.
void CGaugeScore::init(std::int32_t maxPoint, bool mission) {
    m_skipAnim = false;
    m_bonusEnd = mission;
    m_maxPoint = maxPoint;
    m_mc = CLibraryClip::make("RECAP_SCORE");
    m_mc->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CGaugeScore::onSkipAnim);
    findParts();
    for (int axis = 0; axis < 3; ++axis) {
        initBalance(axis);
    }
    // A local copy of the total without this game's points. The animation counts it up axis by
    // axis, while the score state's own total is brought up to date in `showBtNext`.
    m_scoreTotal = CScoreClient::getInstance().scoreTotal;
    showTotal();
    m_animNext->setVisible(false);
    m_btNext->setVisible(false);
    initMeter();
    // These decorations are taken out of touch handling so that they do not catch taps meant for
    // skipping or for the next button.
    for (const auto& still : {std::static_pointer_cast<runtime::DisplayObject>(m_outerMeter),
                              std::static_pointer_cast<runtime::DisplayObject>(m_jackpotLight),
                              std::static_pointer_cast<runtime::DisplayObject>(m_jackpotSpots)}) {
        still->setTouchable(false);
    }
    m_outerMeter->setTouchChildren(false);
    addChild(m_mc);
}

// The child names are a contract with the "RECAP_SCORE" art: nested lookups are used at once,
// without a test for a missing part.
void CGaugeScore::findParts() {
    for (int axis = 0; axis < 3; ++axis) {
        Balance& balance = m_balances[static_cast<std::size_t>(axis)];
        balance.clip = m_mc->child<MovieClip>("balance_" + std::to_string(axis + 1));
        balance.top = balance.clip->child<MovieClip>("balance_top");
        balance.icon = balance.top->child<MovieClip>("icon");
        balance.addScore = balance.top->child<MovieClip>("add_score");
        balance.perfect = balance.addScore->child<MovieClip>("notif_perfect");
        balance.addText = balance.addScore->child<runtime::DisplayObjectContainer>("add_score_cont")
                              ->child<runtime::TextField>("txt");
        balance.arrow = balance.clip->child("balance_arrow");
        // The resting height has to be read before `initBalance` lowers the top, since that method
        // places it relative to this value.
        balance.topY = balance.top->y();
    }
    m_animScoreTotal = m_mc->child<MovieClip>("anim_score_total");
    m_textScoreTotal =
        m_animScoreTotal->child<runtime::DisplayObjectContainer>("score_total")->child<runtime::TextField>("txt");
    m_animNext = m_mc->child<MovieClip>("fx_next");
    m_btNext = m_mc->child<runtime::SimpleButton>("bt_next");
    m_outerMeter = m_mc->child<MovieClip>("equilibrometer");
    m_equilibrometer = m_outerMeter->child<MovieClip>("equilibrometer_cont");
    m_gaugeEquil = m_equilibrometer->child<runtime::DisplayObjectContainer>("equilibro_gauge")->child("gauge_color");
    m_jackpotLight = m_mc->child<MovieClip>("jackpot_light");
    m_jackpotSpots = m_mc->child<MovieClip>("jackpot_spots");
    m_multiplicator = m_mc->child<MovieClip>("multiplicator_anim");
}

// Shows the day total as it stood before this game. At a ratio of 0.5 the icon's scale is
// `SCALE_START` + 0.375, the arrow stands at 0 and the top sits 108 below its resting height.
void CGaugeScore::initBalance(int axis) {
    Balance& balance = m_balances[static_cast<std::size_t>(axis)];
    const double r = ratio(dayTotal(axis));
    balance.icon->gotoAndStop(axis + 1);
    balance.icon->setScale(SCALE_START + ICON_GROWTH * r);
    balance.arrow->setRotation(r * ARROW_SPAN + ARROW_EMPTY);
    balance.top->setY(balance.topY + TOP_TRAVEL * r);
    // Only an axis this game scored has its colour transform reset and its gauge coloured; the
    // others keep the look of the art. The gauge frames start at 2 for axis 0, whereas the icon
    // frames start at 1.
    if (inGame(axis) != -1) {
        balance.clip->setColorTransform({});
        balance.clip->child<MovieClip>("color_gauge")->gotoAndStop(axis + 2);
    }
}

void CGaugeScore::initMeter() {
    auto text =
        m_equilibrometer->child<runtime::DisplayObjectContainer>("equilibro_txt")->child<runtime::TextField>("txt");
    setText(*text, plime::CDictionaryManager::getInstance().getContentFromCommonDIco("GAUGE_SCORE_EQUILIBROMETER"),
            METER_TEXT_SIZE);
    // Outside a mission the meter shows no value: the bar is hidden and the computing animation
    // stays on with its sound. In a mission that animation is hidden and the bar starts at length
    // 0.
    if (!m_bonusEnd) {
        m_gaugeEquil->setVisible(false);
        play("EQUILIBROMETRE_BOUCLE_SAUF_MISSION", 0, 0.9);
        return;
    }
    auto computing = m_equilibrometer->child<MovieClip>("computing_anim");
    computing->gotoAndStop(1);
    computing->setVisible(false);
    setMeter(0, MISSION_METER_COLOUR);
}

// Zero multipliers with the colour as offsets paint the bar flat, whatever its artwork's colours.
// For 0xFF9122 the offsets are 255, 145 and 34. Length and colour are remembered so that
// `followZone` can tell whether anything changed.
void CGaugeScore::setMeter(double length, unsigned colour) {
    m_meterLength = length;
    m_meterColour = colour;
    m_gaugeEquil->setScaleX(length);
    m_gaugeEquil->setColorTransform({0, 0, 0, 1, static_cast<double>((colour >> 16) & 0xFF),
                                     static_cast<double>((colour >> 8) & 0xFF), static_cast<double>(colour & 0xFF), 0});
}

void CGaugeScore::showTotal() {
    setText(*m_textScoreTotal, CToolsClient::intFormatter(m_scoreTotal), TOTAL_SIZE);
}

// Unscored axes are left out, as their -1 would lower the sum: 300, -1 and 50 give 350.
std::int32_t CGaugeScore::scoredSum() const {
    std::int32_t sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (inGame(axis) != -1) {
            sum += inGame(axis);
        }
    }
    return sum;
}

void CGaugeScore::startAnim() {
    CAchievementManager::getInstance().showAnimAchievement();
    // A lost mission leaves here, so its points are neither animated nor added to the day totals
    // by `animateAxis`.
    if (m_bonusEnd && !CScoreClient::getInstance().win) {
        lostMission();
        return;
    }
    if (!m_bonusEnd && scoredSum() == 0) {
        play("TABLEAU_SCORE_GAME_OVER", 0, 0.8);
    }
    later(START_DELAY, [this] { animateFrom(0); });
}

// The flag is read when an axis begins, so a tap during one lets it play to its end and makes the
// following ones jump. One tap is enough, hence the listener is removed.
void CGaugeScore::onSkipAnim(runtime::TouchEvent&) {
    m_skipAnim = true;
    m_mc->removeEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CGaugeScore::onSkipAnim);
}

// Steps over unscored axes, then plays one or ends the recap. If only axis 2 was scored, a call
// with 0 goes straight to 2, whose completion calls this with 3 and reaches `showBtNext`.
void CGaugeScore::animateFrom(int axis) {
    while (axis < 3 && inGame(axis) == -1) {
        ++axis;
    }
    if (axis < 3) {
        animateAxis(axis);
    } else {
        showBtNext();
    }
}

void CGaugeScore::animateAxis(int axis) {
    Balance& balance = m_balances[static_cast<std::size_t>(axis)];
    m_currentType = AXES[axis];
    m_currentOffsetX = OFFSET_X * axis;
    const std::int32_t points = inGame(axis);
    if (points > 0) {
        // This changes the shared day total, skipped animation or not, so each axis must pass here
        // just once per game or its points would count twice.
        dayTotal(axis) += points;
    }
    const double total = dayTotal(axis);
    // The total already includes the points, so they are taken off again for the starting ratio.
    // With a maximum of 1000, 200 before the game and 300 won, the total is 500, `r0` is 0.2 and
    // `r1` is 0.5.
    const double r0 = ratio(total - points);
    const double r1 = r0 + ratio(points);
    plime::CTextFormatManager::applyFontToTextField(*balance.addText, Constants::FONT_1, ADD_SIZE);
    // With nothing to pour in, the label is raised by the icon's height, set to its last frame
    // showing "0", and the next axis starts without a delay.
    if (points == 0) {
        balance.addScore->setY(balance.addScore->y() - balance.icon->height());
        balance.addText->setText("0");
        balance.addScore->gotoAndStop(balance.addScore->totalFrames());
        animateFrom(axis + 1);
    } else if (m_skipAnim) {
        jumpAxis(axis, points, r0, r1);
    } else {
        flowAxis(axis, points, r0, r1);
    }
}

// Reaches the same end state as `flowAxis` at once: icon, total, arrow and top are set directly.
// The top moves by the difference of the ratios because `initBalance` has already placed it at
// `r0`.
void CGaugeScore::jumpAxis(int axis, std::int32_t points, double r0, double r1) {
    Balance& balance = m_balances[static_cast<std::size_t>(axis)];
    balance.icon->setScale(balance.icon->scaleX() + ICON_GROWTH * ratio(points));
    m_scoreTotal += points;
    showTotal();
    balance.arrow->setRotation(r1 * ARROW_SPAN + ARROW_EMPTY);
    balance.top->setY(balance.top->y() + TOP_TRAVEL * (r1 - r0));
    followZone(false);
    animateFrom(axis + 1);
}

// Runs in two timed stages: the label appears and the icon grows, then after 26 frames the points
// flow into the balance and the total. A further 31 frames later the axis is closed, so one axis
// takes 57 frames.
void CGaugeScore::flowAxis(int axis, std::int32_t points, double r0, double r1) {
    Balance& balance = m_balances[static_cast<std::size_t>(axis)];
    balance.addText->setText("+" + CToolsClient::intFormatter(points));
    balance.addScore->gotoAndPlay(2);
    // An axis counts as perfect when its points equal the maximum given to `init`.
    const bool perfect = points == m_maxPoint;
    if (perfect) {
        balance.perfect->setVisible(true);
        balance.perfect->gotoAndPlay(2);
        play("PERFECT");
    } else {
        balance.perfect->setVisible(false);
        balance.perfect->gotoAndStop(2);
        play("apparition_chiffre_sur_balance");
    }
    play("Symboles_sur_les_balances_sagrandissent");
    const double scale = balance.icon->scaleX() + ICON_GROWTH * ratio(points);
    tween(*balance.icon, {{"scaleX", scale}, {"scaleY", scale}}, ICON_FRAMES);
    later(FLOW_AFTER, [this, axis, points, r0, r1, perfect] {
        Balance& flowing = m_balances[static_cast<std::size_t>(axis)];
        play("BALANCE_descend_seq0" + std::to_string(axis + 1));
        count(*flowing.addText, points, 0, 10, true);
        tween(*flowing.addText, {{"alpha", 0}}, 20, 10, runtime::easing::outQuart);
        if (perfect) {
            tween(*flowing.perfect, {{"alpha", 0}}, 30, 0, runtime::easing::outQuart,
                  [perfectMark = flowing.perfect] { perfectMark->setVisible(false); });
        }
        // The label is a child of the top, so its target is given in the top's coordinates. Taking
        // off the axis offset and the distance already lowered sends all three labels towards a
        // common spot: at `r0` 0.5 the target y is -400 - 108 = -508.
        tween(*flowing.addScore, {{"x", ADD_TARGET_X - m_currentOffsetX}, {"y", ADD_TARGET_Y - TOP_TRAVEL * r0}}, 20);
        // `m_scoreTotal` itself stays at the old value while the text counts; it is raised when
        // the axis closes.
        count(*m_textScoreTotal, m_scoreTotal, m_scoreTotal + points, 5, false);
        tween(*flowing.arrow, {{"rotation", r1 * ARROW_SPAN + ARROW_EMPTY}}, 30);
        if (m_bonusEnd) {
            followZone(true);
        }
        tween(*flowing.top, {{"y", flowing.top->y() + TOP_TRAVEL * (r1 - r0)}}, 25, 5);
        later(FLOW_FRAMES, [this, axis, points] {
            Balance& done = m_balances[static_cast<std::size_t>(axis)];
            // The label's count, 25 frames after a delay of 10, would outlast this moment and
            // write a number back into the cleared text, so it is removed first.
            runtime::Runtime::current().tweener().removeTweens(done.addText.get());
            done.addText->setText("");
            done.addText->setVisible(false);
            m_scoreTotal += points;
            // Ending the count before `showTotal` makes sure the exact total is what remains on
            // screen.
            runtime::Runtime::current().tweener().removeTweens(m_textScoreTotal.get());
            showTotal();
            animateFrom(axis + 1);
        });
    });
}

// Turns the balance zone into a bar length and colour. A zone count of 0 or less leaves the meter
// as it is, which also avoids the division by zero below.
void CGaugeScore::followZone(bool animated) {
    const auto zone = CScoreClient::getInstance().getZoneBalance();
    if (zone.length <= 0) {
        return;
    }
    // The share per zone is rounded up to a whole percent. With 6 zones, 100 / 6 gives 17 percent,
    // so zone 0 yields length 1, zone 2 yields 0.66 and zone 5 yields 0.15.
    const double step = std::ceil(100.0 / zone.length) / 100;
    const double length = 1 - step * zone.zone;
    const unsigned colour = ZONE_COLOURS[std::clamp(zone.zone, 0, 5)];
    if (length == m_meterLength) {
        return;
    }
    if (!animated) {
        setMeter(length, colour);
        return;
    }
    // The target is stored before the tween has reached it, so the next axis compares with where
    // the bar is heading and starts no second tween for the same zone.
    m_meterLength = length;
    m_meterColour = colour;
    auto& tweener = runtime::Runtime::current().tweener();
    auto bar = m_gaugeEquil;
    // The tint starts from the colour now on the bar, rebuilt from its offsets, so a change of
    // zone continues from what is visible.
    auto shown = std::make_shared<unsigned>(static_cast<unsigned>(bar->colorTransform().redOffset) << 16 |
                                            static_cast<unsigned>(bar->colorTransform().greenOffset) << 8 |
                                            static_cast<unsigned>(bar->colorTransform().blueOffset));
    runtime::TweenProperty tint{
        .name = "colour",
        .get = [shown] { return static_cast<double>(*shown); },
        .set =
            [shown, bar](double value) {
                *shown = static_cast<unsigned>(value);
                bar->setColorTransform({0, 0, 0, 1, double((*shown >> 16) & 0xFF), double((*shown >> 8) & 0xFF),
                                        double(*shown & 0xFF), 0});
            },
        .target = static_cast<double>(colour),
        .colour = true};
    // The address of `m_meterColour` serves as a key of its own, separate from the bar's, which
    // carries the length tween. This tween runs for one second, not a number of frames.
    tweener.addTween(&m_meterColour, {std::move(tint)},
                     {.time = METER_COLOUR_SECONDS, .transition = runtime::easing::inQuad, .owner = life()});
    tween(*bar, {{"scaleX", length}}, METER_FRAMES);
}

// Must follow the last axis, since `setScoreTotal` is called when the day totals hold all of this
// game's points. A mission goes on to its own ending and does not enable the next button here.
void CGaugeScore::showBtNext() {
    m_mc->removeEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CGaugeScore::onSkipAnim);
    auto& score = CScoreClient::getInstance();
    score.setScoreTotal();
    if (m_bonusEnd) {
        if (score.win) {
            showTextEndGame();
        } else {
            zeroDay();
        }
        return;
    }
    // The shine on the total is worth waiting 45 frames for only if points were won and the player
    // has not skipped; otherwise the button comes at once.
    if (scoredSum() > 0 && !m_skipAnim) {
        play("CHIFFRE_BLEU_grossi_puis_brille");
        m_animScoreTotal->gotoAndPlay(2);
        later(SHINE_FRAMES, [this] { activeBtNext(); });
    } else {
        activeBtNext();
    }
}

// The button gets its listener only now, so it cannot lead on while the points are still being
// added.
void CGaugeScore::activeBtNext() {
    play("Apparition_BOUTON_fleche", 1, 0.8);
    m_animNext->setVisible(true);
    m_animNext->play();
    m_btNext->setVisible(true);
    m_btNext->addEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CGaugeScore::onNext);
}

void CGaugeScore::onNext(runtime::TouchEvent&) {
    // Removed first so that a second tap cannot send `NEXT_STEP` again.
    m_btNext->removeEventListener(runtime::TouchEvent::TOUCH_TAP, this, &CGaugeScore::onNext);
    // The recap's loops end here; the button's own sound comes after, so that it is heard.
    CAudioManagerClient::stopAll();
    CAudioManagerClient::playSoundButton();
    // Sent last: a listener may dispose of the recap in response, and no member is used here
    // afterwards.
    dispatchEventWith(EventClient::NEXT_STEP);
}

void CGaugeScore::dispose() {
    // Set before any part is released, because calls waiting in `later` would otherwise reach
    // clips that are null by then.
    m_disposed = true;
    CAchievementManager::getInstance().stopAnim();
    if (m_instructions) {
        m_instructions->removeAllListeners();
    }
    // The clip is null before `init` and after an earlier `dispose`, so a repeated call skips this
    // part.
    if (m_mc) {
        // The count on the total holds a bare pointer to this text field, so it is ended before
        // the field is let go.
        runtime::Runtime::current().tweener().removeTweens(m_textScoreTotal.get());
        removeChild(m_mc.get());
        m_mc->removeChildren();
    }
    m_mc.reset();
    m_balances = {};
    m_animScoreTotal.reset();
    m_textScoreTotal.reset();
    m_animNext.reset();
    m_btNext.reset();
    m_outerMeter.reset();
    m_equilibrometer.reset();
    m_gaugeEquil.reset();
    m_jackpotLight.reset();
    m_jackpotSpots.reset();
    m_multiplicator.reset();
    m_instructions.reset();
}

} // namespace client
