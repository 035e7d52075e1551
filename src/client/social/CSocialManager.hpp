#pragma once

#include <memory>
#include <string>

#include "plime/Singletons.hpp"
#include "runtime/display/MovieClip.hpp"

namespace client {

/// Starts the social side once a run, at the first build of the main menu: the warning popup, the social network
/// with the Facebook manager, and the reminders. Where the device has no social network nothing of it starts, and
/// every social button stays harmless.
class CSocialManager final : public plime::Singleton<CSocialManager> {
public:
    static constexpr const char* LOG_TAG = "[social] ";
    static constexpr const char* POPUP_CLIP = "CONNECTION_POPUP_CONT";

    /// Does all the work; throws on a second construction.
    CSocialManager();

    /// Nothing: the menu calls it at each build so that the singleton exists.
    void init() {}
    /// Only while the DEBUG setting is on.
    static void log(const std::string& text);
    void setTextBtWarning(const std::string& key);

    /// The warning popup's clip; null where the social side did not start.
    static inline std::shared_ptr<runtime::MovieClip> popupWarning;
};

} // namespace client
