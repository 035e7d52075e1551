#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "plime/PlimSettings.hpp"

namespace client {

/// The game's settings: the launch parameters, the built-in paths and names, and the cache-busting counter. The one
/// instance of the run is the registry's "Settings".
class Settings final : public plime::PlimSettings {
public:
    /// Reads the launch parameters, once. Wrong values convert without complaint; "signedRequest" is kept but never
    /// logged.
    void parseLaunchVars(const platform::LaunchParameters* vars) override;
    bool isDebug() const override { return DEBUG; }

    /// "?1" on the first call after the parse, then "?2", and so on.
    std::string getVersion();
    std::string getRelativePath(const std::string& path) const { return URL_STATIC_BASE + path; }

    bool OFFLINE_MODE() const { return m_offline; }
    std::string URL_GAME() const { return URL_DOMAIN + "/"; }
    const std::string& URL_LEVEL() const { return URL_STATIC_GAME; }
    const std::string& URL_WEBSERVICE() const { return URL_WS; }
    std::string DICO_LEVEL() const { return "dico_level"; }
    std::string URL_MUSIC() const { return URL_STATIC_BASE + "sound/"; }
    std::string URL_DICOS() const { return URL_STATIC_BASE + "i18n/"; }

    static constexpr const char* MUSIC_GROUP_ID = "music_group_id";
    static constexpr const char* DOMAIN_MAIN = "mirtel_main";
    static constexpr const char* DOMAIN_LEVEL = "mirtel_level";
    static constexpr const char* DOMAIN_LEVEL_ANIM = "mirtel_level_Anim";
    static constexpr const char* NUMBER_FORMAT = "fr-FR";

    bool DEBUG = false;
    bool TRACE = false;
    double USERID = 115;
    std::int32_t GAMEID = 1;
    bool CHECK_POLICY = false;
    /// The loaders' own class domain, once a media address asks for cross-domain loading.
    std::optional<std::string> SECURITY_DOMAIN;
    std::string URL_DOMAIN;
    std::string URL_STATIC_GAME = "level/";
    bool ISNEW = false;
    std::string URL_TRACKER;
    std::string URL_OG;
    std::string URL_WS;
    std::string URL_GAME_LEVEL;
    std::optional<std::string> SIGNED_REQUEST;
    std::string SAVE_PATH = "data/plim/mirtel/file";
    std::string SAVE_PATH_ERROR = "data/plim/mirtel/fileerr";
    std::string SAVE_PATH_TRACKER = "data/plim/mirtel/filetracker";
    bool MICROPHONE = true;

    // What the game connects to, all in one place. By default both pages are the short one in the assets, and the
    // social network and the analytics are the device's own stand-ins, which keep everything on the machine.
    /// The social network's application; its score list is "<id>/scores".
    std::string FACEBOOK_APP_ID = "mirtel-glimba";
    std::string ANALYTICS_ID = "mirtel-glimba";
    /// The menu's web button.
    std::string URL_PRODUCT_PAGE = "page/index.html";
    /// The product's page on the social network, which the like button opens.
    std::string URL_SOCIAL_PAGE = "page/index.html";

protected:
    void setUserId(double value) override { USERID = value; }
    void setDebug(bool value) override { DEBUG = value; }
    void setTrace(bool value) override { TRACE = value; }

private:
    void logParameters(const platform::LaunchParameters* vars) const;
    void readGameKeys(const platform::LaunchParameters& vars);
    void readUser(const std::string& value);

    bool m_offline = true;
    std::int32_t m_version = 0;
};

} // namespace client
