/*
 * Builds the warning popup, hands it to CFacebookManager and starts the social network and the
 * reminders, all from the constructor. Where the social network is not supported, construction
 * ends early, so there is no popup and neither of the two is started. log is the debug output that
 * the other social classes share.
 */
#include "client/social/CSocialManager.hpp"

#include "client/config/Settings.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CLocalNotificationManager.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "platform/Platform.hpp"
#include "platform/Social.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "runtime/Runtime.hpp"

namespace client {

CSocialManager::CSocialManager() {
    claim("CSocialManager");
    // Registered ahead of the support check. popupWarning is static, so it would otherwise outlive
    // the teardown of the singletons.
    plime::Singletons::onTearDown([] { popupWarning.reset(); });
    if (!runtime::Runtime::current().platform().social().isSupported()) {
        log("Extension is not supported on this platform.");
        return;
    }
    log("init social");
    popupWarning = CLibraryClip::make(POPUP_CLIP);
    auto& facebook = CFacebookManager::getInstance();
    // Set before init, so that an event heard once init listens already finds the popup.
    facebook.setPopup(std::make_shared<CWarningPopup>(
        popupWarning, [] { CFacebookManager::getInstance().loginFacebook(); },
        [] {
            log(std::string("Requesting new permission '") + CFacebookManager::PERM_USER_FRIENDS + "'...");
            runtime::Runtime::current().platform().social().requestReadPermissions(CFacebookManager::PERM_USER_FRIENDS);
        }));
    facebook.init();
    CLocalNotificationManager::getInstance().init();
}

void CSocialManager::log(const std::string& text) {
    const auto settings = plime::Factory::getSingleton<Settings>("Settings");
    if (settings && settings->DEBUG) {
        plime::CDebug::log(LOG_TAG + text);
    }
}

void CSocialManager::setTextBtWarning(const std::string& key) {
    // The popup is null where the constructor ended early; the key is then ignored.
    if (const auto& popup = CFacebookManager::getInstance().popup()) {
        popup->setConfirmText(key);
    }
}

} // namespace client
