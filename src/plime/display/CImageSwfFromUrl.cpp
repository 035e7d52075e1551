/*
 * Loads one picture and shows it as a child, taking it either from the resource manager or from
 * the social network, depending on the form of its address. Both routes end in show, which sends
 * the loaded event, or in fail, which logs the error and sends the error event. Answers may come
 * late, so each callback carries a life token and a request number, and is ignored once the clip
 * is gone or load or dispose has raised the number.
 */
#include "plime/display/CImageSwfFromUrl.hpp"

#include "platform/Platform.hpp"
#include "platform/Social.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/tools/CTools.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/BitmapData.hpp"
#include "runtime/raster/Picture.hpp"

namespace plime {
namespace {

constexpr std::uint32_t DEBUG_COLOR = 16711680;
constexpr double DEBUG_WIDTH = 400;
constexpr double DEBUG_HEIGHT = 30;
constexpr double DEBUG_Y = 5;

bool isResourceAddress(const std::string& url) {
    // An address without a colon has no scheme and counts as an asset path; any other scheme than
    // http or https goes to the social network.
    return url.starts_with("http://") || url.starts_with("https://") || url.find(':') == std::string::npos;
}

std::shared_ptr<PlimSettings> settings() {
    return Factory::getSingleton<PlimSettings>("Settings");
}

} // namespace

std::shared_ptr<CImageSwfFromUrl> CImageSwfFromUrl::fromFile(const std::string& url, const std::string& domain,
                                                             bool addBase, bool unloadKnown) {
    auto clip = std::make_shared<CImageSwfFromUrl>();
    // The load starts before the caller holds the clip, so an event sent during this call comes
    // before any listener the caller can add.
    clip->load(url, domain, false, addBase, unloadKnown);
    return clip;
}

void CImageSwfFromUrl::load(const std::string& url, const std::string& domain, bool, bool addBase, bool unloadKnown) {
    const auto found = settings();
    // Without settings the address is used bare, even when addBase is set.
    m_path = addBase && found ? found->URL_STATIC_BASE + url + "?version=" + found->VERSION : url;
    const int request = ++m_request;
    if (!isResourceAddress(m_path)) {
        readSocialPicture();
        return;
    }
    auto& resources = CResourceManager::getInstance();
    const auto known = resources.getIDFromURL(m_path);
    // Dropping the known resource first keeps the load below from finding the earlier copy.
    if (known && unloadKnown) {
        resources.unload(*known);
    }
    m_loaderIdImg = resources.load(m_path, domain, [this, request, life = life()](const CResourceObject& result) {
        // The life token must be tested first: m_request belongs to the clip and cannot be read
        // once the clip is destroyed.
        if (!life.expired() && request == m_request) {
            answer(result);
        }
    });
}

void CImageSwfFromUrl::readSocialPicture() {
    // This route has no resource id, and the empty one tells dispose that there is nothing to
    // unload or cancel.
    m_loaderIdImg.clear();
    runtime::Runtime::current().platform().social().readPicture(
        m_path, [this, request = m_request, life = life()](const std::optional<std::string>& bytes) {
            if (life.expired() || request != m_request) {
                return;
            }
            if (!bytes) {
                fail("Cimage cannot find res:" + m_path);
                return;
            }
            // Decoding reports corrupt or oversized bytes by throwing; the catch turns that into
            // the same error event as a missing picture.
            try {
                auto data = std::make_shared<runtime::BitmapData>(runtime::decodePicture(
                    *bytes, m_path, runtime::PictureLimits{MAX_SIDE, 1LL * MAX_SIDE * MAX_SIDE}));
                show(std::make_shared<runtime::Bitmap>(std::move(data)));
            } catch (const std::exception& error) {
                fail(std::string("Bmp null when cloning:") + m_path + ": " + error.what());
            }
        });
}

void CImageSwfFromUrl::answer(const CResourceObject& result) {
    // The id is needed to fetch the bitmap, so an empty one counts as a failure even when the
    // result reports success.
    if (m_loaderIdImg.empty() || !result.success) {
        fail("Cimage cannot find res:" + result.url);
        return;
    }
    auto bitmap = CResourceManager::getInstance().getBitmapClone(m_loaderIdImg);
    if (!bitmap) {
        fail("Bmp null when cloning:" + result.url);
        return;
    }
    show(std::move(bitmap));
}

void CImageSwfFromUrl::fail(const std::string& message) {
    // In debug mode the clip shows the failed path in place of the picture.
    const auto found = settings();
    if (found && found->isDebug()) {
        m_debugText = std::make_shared<runtime::TextField>();
        m_debugText->setWidth(DEBUG_WIDTH);
        m_debugText->setHeight(DEBUG_HEIGHT);
        m_debugText->setY(DEBUG_Y);
        m_debugText->setTextColor(DEBUG_COLOR);
        m_debugText->setText(m_path);
        addChild(m_debugText);
    }
    CDebug::log(message, CDebug::TRACE_ERROR);
    dispatchEventWith(EventGame::ERROR_LOAD);
}

void CImageSwfFromUrl::show(std::shared_ptr<runtime::Bitmap> bitmap) {
    m_bmpFile = std::move(bitmap);
    auto holder = std::make_shared<runtime::Sprite>();
    holder->setTouchable(false);
    holder->setTouchChildren(false);
    holder->addChild(m_bmpFile);
    addChild(holder);
    dispatchEventWith(EventGame::LOADED);
    // Set after the event, so that a listener calling flipX only records the wish and the check
    // below applies it once. Were it set before, the flip would happen twice and cancel itself
    // out.
    m_isLoaded = true;
    if (m_flipX) {
        setScaleX(-scaleX());
    }
}

// Before the picture is there, repeated calls add up to a single flip; afterwards each call
// mirrors the clip again.
void CImageSwfFromUrl::flipX() {
    m_flipX = true;
    if (m_isLoaded) {
        setScaleX(-scaleX());
    }
}

void CImageSwfFromUrl::dispose() {
    CTools::removeChildren(this);
    // Makes the number held by a pending callback stale, which is what stops a social picture, as
    // that route has nothing to cancel.
    ++m_request;
    if (!m_loaderIdImg.empty()) {
        if (m_isLoaded) {
            CResourceManager::getInstance().unload(m_loaderIdImg);
        } else {
            CResourceManager::getInstance().cancel(m_loaderIdImg);
        }
        m_loaderIdImg.clear();
    }
    m_bmpFile.reset();
    m_debugText.reset();
}

} // namespace plime
