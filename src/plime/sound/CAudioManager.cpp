/*
 * Turns music and effect requests into calls on CSoundManager and keeps the id of the current
 * music in the static s_musicId. With that id empty, new music starts at once; otherwise
 * changeMusic fades the group to 0, stopAndLaunchWithFade stops the old music, empties the id and
 * fades the silent group back to musicLevel, and the play method is called again, now with nothing
 * to replace. Effects skip this path, and nothing here keeps their ids.
 */
#include "plime/sound/CAudioManager.hpp"

#include <cmath>
#include <functional>

#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/sound/CSoundManager.hpp"
#include "runtime/Runtime.hpp"

namespace plime {

namespace {

constexpr std::int32_t STREAMED_MUSIC_PASSES = 100;
/// The button sounds of the shared sound library.
const std::vector<std::string> BUTTON_SOUNDS = {"BUTTON_PRESS"};

std::int32_t muteSetting(std::int32_t PlimSettings::*field) {
    const auto settings = Factory::getSingleton<PlimSettings>("Settings");
    return settings ? (*settings).*field : 0;
}

// `names` must not be empty, as size() - 1 would wrap round; both callers check. The draw is
// scaled to an index: 3 names and 0.5 give floor(1.5) = 1. The upper limit keeps a draw of exactly
// 1 inside the list.
const std::string& drawFrom(const std::vector<std::string>& names) {
    const double r = runtime::Runtime::current().platform().clock().random();
    return names[std::min(names.size() - 1,
                          static_cast<std::size_t>(std::floor(r * static_cast<double>(names.size()))))];
}

} // namespace

double CAudioManager::volMusic() {
    return CSoundManager::getInstance().getGroupVolume(MUSIC_GROUP_ID);
}

void CAudioManager::setVolMusic(double volume) {
    CSoundManager::getInstance().setVolume(volume, std::string(MUSIC_GROUP_ID));
}

double CAudioManager::musicLevel() {
    return 1 - muteSetting(&PlimSettings::MUSIC_MUTE);
}

void CAudioManager::applySettings() {
    CSoundManager& mixer = CSoundManager::getInstance();
    // The groups come first, because setVolume ignores a group that does not exist.
    mixer.registerGroup(SOUND_GROUP_ID);
    mixer.registerGroup(MUSIC_GROUP_ID);
    mixer.setVolume(musicLevel(), std::string(MUSIC_GROUP_ID));
    mixer.setVolume(muteSetting(&PlimSettings::SOUND_MUTE) == 1 ? 0 : SOUND_VOLUME_MAX, std::string(SOUND_GROUP_ID));
}

void CAudioManager::playMusic(const std::string& name) {
    if (!s_musicId.empty()) {
        changeMusic(name, false);
        return;
    }
    // A music that no library has leaves none playing, so the next one starts at once.
    setMusicId(CSoundManager::getInstance().playFromLibrary(name, 0, 1, MUSIC_GROUP_ID).value_or(std::string()));
}

void CAudioManager::playMusicFromURL(const std::string& name) {
    if (!s_musicId.empty()) {
        changeMusic(name, true);
        return;
    }
    setMusicId(
        CSoundManager::getInstance().playFromURL(URL_MUSIC + name + ".mp3", STREAMED_MUSIC_PASSES, 1, MUSIC_GROUP_ID));
}

void CAudioManager::changeMusic(const std::string& name, bool streamed) {
    // Held by value, since s_musicId may change before the fade ends.
    const std::string oldId = s_musicId;
    fadeMusicTo(0, [oldId, name, streamed] { stopAndLaunchWithFade(oldId, name, streamed); });
}

void CAudioManager::stopAndLaunchWithFade(const std::string& oldId, const std::string& name, bool streamed) {
    CSoundManager::getInstance().stop(oldId);
    // The id must be empty before the second fade ends, or the play call in its callback would see
    // music running and begin another change.
    setMusicId({});
    fadeMusicTo(musicLevel(), [name, streamed] { streamed ? playMusicFromURL(name) : playMusic(name); });
}

void CAudioManager::fadeMusicTo(double volume, std::function<void()> then) {
    CSoundManager& mixer = CSoundManager::getInstance();
    // Without the group, volMusic would give -1 as the starting value and setVolMusic would change
    // nothing.
    mixer.registerGroup(MUSIC_GROUP_ID);
    runtime::Runtime::current().tweener().addTween(
        &mixer, {runtime::TweenProperty{.name = "volMusic", .get = &volMusic, .set = &setVolMusic, .target = volume}},
        runtime::TweenOptions{.time = FADE_TIME,
                              .transition = runtime::easing::linear,
                              .onComplete = std::move(then),
                              .owner = mixer.life()});
}

void CAudioManager::setMusicId(std::string id) {
    s_musicId = std::move(id);
    // The statics outlive the singletons, so a tear-down resets them; the flag registers that
    // reset once and is lowered by it, ready for the next run.
    if (!s_resetRegistered) {
        s_resetRegistered = true;
        Singletons::onTearDown([] {
            s_musicId.clear();
            URL_MUSIC = "sound/";
            s_resetRegistered = false;
        });
    }
}

std::string CAudioManager::playSFX(const std::string& name, std::int32_t loops, const std::string& domain,
                                   double volume) {
    CSoundManager& mixer = CSoundManager::getInstance();
    return mixer.playFromLibrary(name, loops, volume, SOUND_GROUP_ID, {}, domain).value_or(std::string());
}

void CAudioManager::playRandomSFXFromArray(const std::vector<std::string>& names) {
    if (!names.empty()) {
        playSFX(drawFrom(names));
    }
}

void CAudioManager::playRandomMusicFromArray(const std::vector<std::string>& names) {
    if (!names.empty()) {
        playMusicFromURL(drawFrom(names));
    }
}

void CAudioManager::playSoundButton() {
    playRandomSFXFromArray(BUTTON_SOUNDS);
}

} // namespace plime
