#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plime {

/// The framework's music and effect groups over the mixer: mute settings as group volumes, a music change that
/// fades the old one out and the group back in before the new one starts, and effects.
class CAudioManager final {
public:
    static constexpr const char* MUSIC_GROUP_ID = "music_group_id";
    static constexpr const char* SOUND_GROUP_ID = "sound_group_id";
    static constexpr double SOUND_VOLUME_MAX = 0.6;
    /// Put in front of a streamed music's name.
    static inline std::string URL_MUSIC = "sound/";
    /// Seconds of each half of a music change.
    static constexpr double FADE_TIME = 1;

    /// The music group's volume; -1 while that group does not exist.
    static double volMusic();
    static void setVolMusic(double volume);

    /// Makes both groups and applies SOUND_MUTE and MUSIC_MUTE of the settings.
    static void applySettings();
    /// Endless, from the libraries; fades over the current music when one plays.
    static void playMusic(const std::string& name);
    /// Streams URL_MUSIC + name + ".mp3" for 100 passes; fades over the current music when one plays.
    static void playMusicFromURL(const std::string& name);
    /// The second half of a change: stops the old music and brings the group back up, then starts the new one.
    static void stopAndLaunchWithFade(const std::string& oldId, const std::string& name, bool streamed);
    static std::string playSFX(const std::string& name, std::int32_t loops = 1,
                               const std::string& domain = "current_domain", double volume = 1);
    static void playRandomSFXFromArray(const std::vector<std::string>& names);
    static void playRandomMusicFromArray(const std::vector<std::string>& names);
    static void playSoundButton();

    /// The id of the music now playing, empty when none.
    static const std::string& musicId() { return s_musicId; }

private:
    static void changeMusic(const std::string& name, bool streamed);
    static void fadeMusicTo(double volume, std::function<void()> then);
    static void setMusicId(std::string id);
    static double musicLevel();

    static inline std::string s_musicId;
    static inline bool s_resetRegistered = false;
};

} // namespace plime
