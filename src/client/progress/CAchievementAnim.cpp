/*
 * Plays one trophy popup as a library clip on the achievement layer. initAnim fills and places the
 * clip, then watches its frames; onFrame waits for the last one, detaches the clip and sends the
 * event the manager waits for. dispose cuts the same path short without sending it.
 */
#include "client/progress/CAchievementAnim.hpp"

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/rules/TextParse.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "runtime/display/TextField.hpp"

namespace client {

namespace {
constexpr const char* ID_PREFIX = "achiev_";
}

void CAchievementAnim::initAnim(const CAchievementData& trophy) {
    m_clip = CLibraryClip::make(LINKAGE);
    const auto cont = m_clip->child<runtime::DisplayObjectContainer>("popup_achievement_cont");
    // The id "achiev_12" leaves "12", so the picture clip stops on frame 12; an id without the
    // prefix is parsed whole.
    const std::string number =
        trophy.id.starts_with(ID_PREFIX) ? trophy.id.substr(std::string_view(ID_PREFIX).size()) : trophy.id;
    cont->child<runtime::MovieClip>("achievements_cont")->gotoAndStop(leadingInt32(number));
    const auto text = cont->child<runtime::TextField>("text");
    plime::CTextFormatManager::applyFontToTextField(*text, std::string(Constants::FONT_1), TEXT_SIZE);
    const std::string title = plime::CDictionaryManager::getInstance().getContentFromCommonDIco(trophy.title);
    text->setText(title);

    m_clip->setX(Constants::POS_RIGHT_TOP - RIGHT_MARGIN);
    plime::CLayerManager::getInstance().addChild(m_clip, Constants::LAYER_ACHIEV);
    CAudioManagerClient::playSFX(SOUND, 1, "current_domain", SOUND_VOLUME);
    m_clip->addEventListener(runtime::event::ENTER_FRAME, this, &CAchievementAnim::onFrame);
}

void CAchievementAnim::onFrame(runtime::Event&) {
    if (m_clip->currentFrame() < m_clip->totalFrames()) {
        return;
    }
    // The event goes last: the manager's handler disposes this popup, releases its pointer and may
    // start the next one, so no member should be used after it.
    unwatch();
    dispatchEventWith(EventClient::NEXT_ANIM_ACHIEV);
}

void CAchievementAnim::unwatch() {
    m_clip->removeEventListener(runtime::event::ENTER_FRAME, this, &CAchievementAnim::onFrame);
    // The parent is null once the clip has been removed, or if initAnim stopped before adding it
    // to the layer.
    if (auto* parent = m_clip->parent()) {
        parent->removeChild(m_clip.get());
    }
}

void CAchievementAnim::dispose() {
    if (m_clip) {
        m_clip->stop();
        unwatch();
    }
}

} // namespace client
