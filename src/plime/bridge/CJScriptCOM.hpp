#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "plime/IPageBridge.hpp"
#include "plime/bridge/CJSEvent.hpp"
#include "runtime/events/Object.hpp"

namespace platform {
class Page;
}

namespace plime {

/// The application's calls into its hosting page: sound, music and quality settings, page state, navigation and
/// social dialogs. Where no page hosts the application (a phone, a desktop) every page call is skipped, but the
/// settings are written all the same. The registry's "JScriptCOM".
class CJScriptCOM final : public runtime::Object, public IPageBridge {
public:
    static constexpr const char* STATE_LOADED = "loaded";

    static constexpr const char* PAGE_CGU = "cgu";
    static constexpr const char* PAGE_GIFT = "gift";
    static constexpr const char* PAGE_HELP = "help";
    static constexpr const char* PAGE_INVITE = "invite";
    static constexpr const char* PAGE_LEGAL = "legal";
    static constexpr const char* PAGE_LEXICON = "lexicon";
    static constexpr const char* PAGE_NEWS = "news";
    static constexpr const char* PAGE_PAYMENT = "payment";
    static constexpr const char* PAGE_PLAY = "play";
    static constexpr const char* PAGE_REQUEST = "request";
    static constexpr const char* PAGE_SUPPORT = "support";

    /// What a help request asks for.
    struct HelpItem {
        nlohmann::json type;
        nlohmann::json id;
        /// A key of the common dictionary.
        std::string name;
    };

    /// The hosting page of the current runtime; null when there is none, or no runtime.
    static platform::Page* page();
    /// The page function `member` of the bridge object that the settings name.
    static std::string pageFunction(const std::string& member);

    /// Writes `SOUND_MUTE` (1 when muted) and tells the page.
    void saveSoundState(bool muted);
    /// Writes `MUSIC_MUTE` and tells the page.
    void saveMusicState(bool muted);
    /// Writes `RENDER_QUALITY` (1 or 0) and tells the page.
    void saveRenderQuality(bool quality);
    /// Such as STATE_LOADED.
    void notifyState(const std::string& state);

    /// The calls below first send "call_made" on the "GUIManager", so that it leaves full screen before the page
    /// shows anything.
    void setPage(const std::string& pageName, const std::optional<std::string>& argument = std::nullopt);
    /// The three texts go to the page unchanged.
    void setUrl(const std::string& first, const std::string& second, const std::string& third);
    /// `to` only for a recipient above 0, `data` only when it holds an entry.
    void showDialogFeed(const std::string& eventName, const nlohmann::json& data = nullptr, int recipient = 0);
    /// With no argument when there is neither data nor recipients.
    void showDialogRequestInvite(const nlohmann::json& data = nullptr,
                                 const std::optional<std::vector<std::string>>& recipients = std::nullopt);
    void showDialogRequestHelp(const HelpItem& item, int quantity = 1);

    /// Listens to the callback manager, making it when it is not there yet.
    void init() override;
    void JSEventHandler(CJSEvent& event);

private:
    static void callPage(const std::string& member, const std::vector<nlohmann::json>& arguments);
    static void callMade();
};

} // namespace plime
