#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

/// The game's sound facade. Every sound, music loops included, is a library sound whose name is the base name of
/// its file, and plays in the sound group; that name is also its id, so plays of one file share it.
class CAudioManagerClient final {
public:
    static constexpr const char* SOUND_GROUP_ID = "sound_group_id";
    static constexpr const char* MUSIC_GROUP_ID = "music_group_id";
    static constexpr double SOUND_VOLUME_MAX = 1;
    static constexpr double MUSIC_VOLUME_MAX = 1;

    /// The text after the first "sound/", less its first ".mp3": "MJ/sound/CINE_jour_nuit.mp3" gives
    /// "CINE_jour_nuit".
    static std::string soundId(std::string_view path);

    /// `loops` 0 or less plays until stopped. Nothing, with an error line, when no library has the sound. The
    /// domain is not used: every loaded domain is searched.
    static std::optional<std::string> playSFX(std::string_view path, std::int32_t loops = 1,
                                              std::string_view domain = "current_domain", double volume = 1);
    /// The first sound with this id; other plays of it go on.
    static void stopFx(const std::string& id);
    static void stopAll();
    /// Both toggle every sound's pause, so they come in pairs from one owner.
    static void pause();
    static void resume();
    /// An absolute volume for the first sound with this id, unless MUSIC_MUTE is on.
    static void setVolumeFx(double volume, const std::string& id);
    /// Makes both groups and sets them to 0 or 1 from SOUND_MUTE and MUSIC_MUTE.
    static void applySettings();
    static void playSoundButton();

    /// Plays the sounds one after another: this one now when none waits, else when those before it have ended.
    static void addSoundWaitList(std::string_view path);
    static void cleanArrayWaitSound();

private:
    struct WaitingSound {
        std::string url;
        std::string id;
    };

    static void listenForCompletions();
    static void onSoundCompleted(const std::string& id);

    static inline std::optional<std::vector<WaitingSound>> m_arraySoundWait;
    static inline bool s_listening = false;
};

} // namespace client
