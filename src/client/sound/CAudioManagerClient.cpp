/*
 * Turns file paths into library sound ids and passes the work to the client mixer. A play also
 * makes sure that the completion listener is in place, because the waiting list moves on only when
 * the hub reports the end of its first sound: addSoundWaitList starts the first entry,
 * onSoundCompleted drops it and starts the next. The list and the listening flag are static and
 * outlive the singletons, so a tear-down hook resets them.
 */
#include "client/sound/CAudioManagerClient.hpp"

#include <array>
#include <cmath>

#include "client/config/CEventWithParam.hpp"
#include "client/config/EventClient.hpp"
#include "client/sound/CSoundManagerClient.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/events/CEventManager.hpp"
#include "runtime/Runtime.hpp"

namespace client {

namespace {

constexpr std::string_view SOUND_FOLDER = "sound/";
constexpr std::string_view EXTENSION = ".mp3";
const std::array<std::string, 2> BUTTON_SOUNDS = {"sound/BOUTONS_DEFAULT_1.mp3", "sound/BOUTONS_DEFAULT_2.mp3"};

CSoundManagerClient& mixer() {
    return CSoundManagerClient::getInstance();
}

// Takes a pointer to member, so that one function serves both mute switches. Without a settings
// object it gives 0, which the callers read as not muted.
std::int32_t setting(std::int32_t plime::PlimSettings::*field) {
    const auto settings = plime::Factory::getSingleton<plime::PlimSettings>("Settings");
    return settings ? (*settings).*field : 0;
}

} // namespace

std::string CAudioManagerClient::soundId(std::string_view path) {
    // In "sound/MENU_AGENDA.mp3" the folder is found at 0, so 6 characters go, then the 4 of the
    // extension. A part that is missing is skipped, and the rest of the path is kept.
    if (const auto folder = path.find(SOUND_FOLDER); folder != std::string_view::npos) {
        path.remove_prefix(folder + SOUND_FOLDER.size());
    }
    std::string id(path);
    if (const auto extension = id.find(EXTENSION); extension != std::string::npos) {
        id.erase(extension, EXTENSION.size());
    }
    return id;
}

std::optional<std::string> CAudioManagerClient::playSFX(std::string_view path, std::int32_t loops,
                                                        std::string_view /*domain*/, double volume) {
    const std::string id = soundId(path);
    listenForCompletions();
    // The id goes in twice: first as the library name to look up, last as the sound's own id, by
    // which stopFx, setVolumeFx and the waiting list know it.
    return mixer().playFromLibrary(id, loops, volume, SOUND_GROUP_ID, id);
}

void CAudioManagerClient::stopFx(const std::string& id) {
    mixer().stop(id);
}

void CAudioManagerClient::stopAll() {
    mixer().stop();
}

void CAudioManagerClient::pause() {
    mixer().togglePause();
}

void CAudioManagerClient::resume() {
    mixer().togglePause();
}

void CAudioManagerClient::setVolumeFx(double volume, const std::string& id) {
    if (setting(&plime::PlimSettings::MUSIC_MUTE) != 1) {
        mixer().setVolumeFx(volume, id);
    }
}

void CAudioManagerClient::applySettings() {
    mixer().registerGroup(SOUND_GROUP_ID);
    mixer().registerGroup(MUSIC_GROUP_ID);
    mixer().setVolume(setting(&plime::PlimSettings::MUSIC_MUTE) == 1 ? 0 : MUSIC_VOLUME_MAX,
                      std::string(MUSIC_GROUP_ID));
    mixer().setVolume(setting(&plime::PlimSettings::SOUND_MUTE) == 1 ? 0 : SOUND_VOLUME_MAX,
                      std::string(SOUND_GROUP_ID));
}

void CAudioManagerClient::playSoundButton() {
    const double r = runtime::Runtime::current().platform().clock().random();
    playSFX(BUTTON_SOUNDS[r < 0.5 ? 0 : 1]);
}

void CAudioManagerClient::addSoundWaitList(std::string_view path) {
    if (!m_arraySoundWait) {
        m_arraySoundWait.emplace();
    }
    m_arraySoundWait->push_back({std::string(path), soundId(path)});
    // Only an entry that finds the list empty starts at once. At a size of 2 or more an earlier
    // entry is in front, and onSoundCompleted gets to this one later.
    if (m_arraySoundWait->size() == 1) {
        playSFX(path);
    }
}

// Forgets the queue but does not stop the sound that is playing. When that one ends,
// onSoundCompleted finds no list and returns.
void CAudioManagerClient::cleanArrayWaitSound() {
    m_arraySoundWait.reset();
}

void CAudioManagerClient::listenForCompletions() {
    if (s_listening) {
        return;
    }
    s_listening = true;
    // The hub and the mixer go at tear-down, and the listener with them.
    plime::CEventManager::getInstance().addEventListener(
        EventClient::SOUND_COMPLETED, mixer(), [](runtime::Event& event) {
            if (const auto* data = dynamic_cast<const CEventWithParam*>(&event)) {
                // Held in a local because the cast below gives a pointer into it. Data that is not
                // exactly a std::string is ignored.
                const std::any value = data->data();
                if (const auto* id = std::any_cast<std::string>(&value)) {
                    onSoundCompleted(*id);
                }
            }
        });
    plime::Singletons::onTearDown([] {
        s_listening = false;
        m_arraySoundWait.reset();
    });
}

void CAudioManagerClient::onSoundCompleted(const std::string& id) {
    // Sounds played outside the queue report their end here too, so only an id equal to that of
    // the front entry moves the list on.
    if (!m_arraySoundWait || m_arraySoundWait->empty() || m_arraySoundWait->front().id != id) {
        return;
    }
    m_arraySoundWait->erase(m_arraySoundWait->begin());
    if (!m_arraySoundWait->empty()) {
        playSFX(m_arraySoundWait->front().url);
    }
}

} // namespace client
