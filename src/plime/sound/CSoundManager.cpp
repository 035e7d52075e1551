/*
 * Plays sounds in named groups and keeps a record of each from its start until it ends, fails or
 * is stopped. Both play methods file the sound in its group, then playPasses opens a channel for
 * it; a remote file is fetched first and its channel opens when the bytes arrive. Ends, load
 * errors and stops by id look the record up with getSoundFromList and drop it with
 * removeSoundFromList. Pausing destroys the channel but keeps the record, with the position and
 * passes needed to open a new one.
 */
#include "plime/sound/CSoundManager.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Files.hpp"
#include "plime/debug/CDebug.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/load/Loader.hpp"

namespace plime {

namespace {

constexpr double ID_RANDOM_RANGE = 10000000;

platform::Platform& device() {
    return runtime::Runtime::current().platform();
}

std::optional<std::string> libraryFile(const std::string& name, const std::string& domain) {
    runtime::ClassDomains& domains = runtime::Runtime::current().loader().domains();
    if (auto file = domains.domain(domain).soundFile(name)) {
        return file;
    }
    return domains.soundFile(name);
}

} // namespace

CSoundManager::~CSoundManager() = default;

void CSoundManager::registerGroup(const std::string& id) {
    // A group that exists keeps its volume and sounds; a new one starts at volume 1.
    m_playingSounds.try_emplace(id, id);
}

CSoundGroupObject& CSoundManager::group(const std::string& id) {
    registerGroup(id);
    return m_playingSounds.find(id)->second;
}

// The floored runtime time plus a random whole number: a time of 5000.7 and a draw of 0.25 give
// 5000 + 2500000, so the id is "2505000".
std::string CSoundManager::newId() const {
    const double stamp =
        std::floor(runtime::Runtime::current().now()) + std::floor(device().clock().random() * ID_RANDOM_RANGE);
    return std::to_string(static_cast<std::int64_t>(stamp));
}

std::optional<std::string> CSoundManager::playFromLibrary(const std::string& name, std::int32_t loops, double volume,
                                                          const std::string& group, std::string id,
                                                          const std::string& domain) {
    // The file is located before anything is filed, so a name that cannot be found leaves no
    // record and the caller gets nullopt.
    std::optional<std::string> path = libraryFile(name, domain);
    std::string located;
    if (path) {
        try {
            located = device().files().locateAsset(*path);
        } catch (const platform::FileError& error) {
            CDebug::log(error.what(), CDebug::TRACE_ERROR);
            path.reset();
        }
    }
    if (!path) {
        CDebug::log("Sound cannot find name : " + name, CDebug::TRACE_ERROR);
        return std::nullopt;
    }
    auto sound = file(group, std::move(id), CSoundObject::TYPE_LIBRARY,
                      platform::SoundSource{.name = name, .file = located, .bytes = nullptr}, loops, volume);
    playPasses(*sound, 0, this->group(group).volume * volume);
    return sound->ID;
}

std::string CSoundManager::playFromURL(const std::string& url, std::int32_t loops, double volume,
                                       const std::string& group, std::string id) {
    const std::optional<std::string> asset = runtime::Loader::assetPath(url, runtime::LoadKind::Binary);
    auto sound = file(group, std::move(id), CSoundObject::TYPE_URL, platform::SoundSource{.name = url}, loops, volume);
    // Set before the bytes exist, because fetch starts the sound with this value and setVolume
    // keeps it current during the wait.
    sound->channelVolume = this->group(group).volume * volume;
    if (!asset) {
        fetch(url, sound);
        return sound->ID;
    }
    try {
        sound->sound.file = device().files().locateAsset(*asset);
    } catch (const platform::FileError&) {
        // The record goes but the caller still gets an id, which later calls do not find; the
        // local pointer keeps the object alive for that return.
        soundIOErrorHandler(*sound);
        return sound->ID;
    }
    playPasses(*sound, 0, sound->channelVolume);
    return sound->ID;
}

std::shared_ptr<CSoundObject> CSoundManager::file(const std::string& groupId, std::string id, const std::string& type,
                                                  platform::SoundSource source, std::int32_t loops, double volume) {
    if (id.empty()) {
        id = newId();
    }
    // A negative count becomes 0, which playPasses treats as endless.
    auto sound = std::make_shared<CSoundObject>(std::move(id), type, std::move(source), std::max(loops, 0), volume);
    group(groupId).soundList.push_back(sound);
    return sound;
}

void CSoundManager::fetch(const std::string& url, const std::shared_ptr<CSoundObject>& sound) {
    // Remote bytes come between frames; the sound may have been stopped or paused meanwhile.
    runtime::Runtime::current().loader().load(
        url, runtime::LoadKind::Binary, *this,
        [this, weak = std::weak_ptr<CSoundObject>(sound)](const runtime::LoadResult& result) {
            // A stopped sound has left its list and may be destroyed by now; the search also
            // covers one that is off the list but still held elsewhere.
            const auto filed = weak.lock();
            if (!filed || !getSoundFromList(SEARCH_BY_SOUND, filed.get())) {
                return;
            }
            if (!result.success) {
                soundIOErrorHandler(*filed);
                return;
            }
            filed->sound.bytes = result.bytes;
            // A paused sound just keeps its bytes; the toggle that resumes it opens the channel.
            if (!filed->isPaused) {
                playPasses(*filed, 0, filed->channelVolume);
            }
        });
}

void CSoundManager::playPasses(CSoundObject& sound, platform::Milliseconds from, double volume) {
    sound.channelVolume = volume;
    sound.channel.reset();
    if (sound.sound.file.empty() && !sound.sound.bytes) {
        return; // a stream whose bytes have not come
    }
    // The end names its channel, which exists only once play() has returned; it never comes from inside play().
    auto slot = std::make_shared<const platform::AudioChannel*>(nullptr);
    // 0 loops means endless, whatever loopsLeft says; otherwise at least one pass is asked for, so
    // a loopsLeft of 0 plays once and 3 plays three times.
    const int passes = sound.loops == 0 ? platform::Audio::ENDLESS : std::max(sound.loopsLeft, 1);
    sound.channel = device().audio().play(
        sound.sound, from, volume,
        [this, life = life(), slot] {
            // The callback may outlast the manager, so `this` is used only while its life token
            // lasts.
            if (!life.expired()) {
                channelSoundCompleteHandler(*slot);
            }
        },
        passes);
    *slot = sound.channel.get();
}

void CSoundManager::toggle(CSoundObject& sound) {
    if (sound.isPaused) {
        playPasses(sound, sound.lastSavedPosition, sound.channelVolume);
    } else if (sound.channel) {
        sound.lastSavedPosition = sound.channel->position();
        // At least the pass it stopped in, even when that had just ended: resuming then ends it at once.
        sound.loopsLeft = std::max(sound.passesLeft(), 1);
        sound.channel.reset();
    }
    // A sound without a channel keeps its position and flips all the same, so the toggles stay in pairs.
    sound.isPaused = !sound.isPaused;
}

void CSoundManager::togglePause(const std::optional<std::string>& id, bool isGroup) {
    if (!id) {
        for (auto& [name, group] : m_playingSounds) {
            togglePause(name, true);
        }
    } else if (isGroup) {
        const auto found = m_playingSounds.find(*id);
        if (found != m_playingSounds.end()) {
            // A copy: a resumed sound may fail and leave the list.
            const auto sounds = found->second.soundList;
            for (const auto& sound : sounds) {
                // Each sound flips by its own state: in a group with one paused and one playing
                // sound, the two swap.
                toggle(*sound);
            }
        }
    } else {
        togglePauseByID(*id);
    }
}

void CSoundManager::togglePauseByID(const std::string& id) {
    if (auto found = getSoundFromList(SEARCH_BY_ID, id)) {
        toggle(*found->soundObject);
    }
}

void CSoundManager::stop(const std::optional<std::string>& id, bool isGroup) {
    if (!id) {
        for (auto& [name, group] : m_playingSounds) {
            stop(name, true);
        }
    } else if (isGroup) {
        const auto found = m_playingSounds.find(*id);
        if (found != m_playingSounds.end()) {
            // Destroying a channel stops it, and its end never comes.
            for (const auto& sound : found->second.soundList) {
                // Clearing the list alone would not silence a sound whose object is held
                // elsewhere, so its channel is dropped first.
                sound->channel.reset();
            }
            found->second.soundList.clear();
        }
    } else {
        stopByID(*id);
    }
}

void CSoundManager::stopByID(const std::string& id) {
    if (auto found = getSoundFromList(SEARCH_BY_ID, id)) {
        removeSoundFromList(*found);
    }
}

void CSoundManager::changeNbLoopLeft(const std::string& id, std::int32_t count) {
    if (count <= 0) {
        return;
    }
    if (auto found = getSoundFromList(SEARCH_BY_ID, id)) {
        CSoundObject& sound = *found->soundObject;
        // `count` is what is still to be played, whereas the channel takes a total: with 2 passes
        // played and a count of 3, loopsLeft and the channel are set to 5. Without a channel the
        // count is stored as it is, for the next playPasses.
        sound.loopsLeft = count + (sound.channel ? sound.channel->passesPlayed() : 0);
        // An endless sound stays endless: its channel is not given a limit.
        if (sound.channel && sound.loops != 0) {
            sound.channel->setPasses(sound.loopsLeft);
        }
    }
}

void CSoundManager::soundIOErrorHandler(const CSoundObject& sound) {
    if (auto found = getSoundFromList(SEARCH_BY_SOUND, &sound)) {
        removeSoundFromList(*found);
    }
}

void CSoundManager::channelSoundCompleteHandler(const platform::AudioChannel* channel) {
    if (auto found = getSoundFromList(SEARCH_BY_CHANNEL, channel)) {
        removeSoundFromList(*found);
    }
}

std::optional<CSoundResultObject> CSoundManager::getSoundFromList(std::string_view kind, const SearchValue& value) {
    const auto matches = [&](const CSoundObject& sound) {
        if (kind == SEARCH_BY_CHANNEL) {
            const auto* channel = std::get_if<const platform::AudioChannel*>(&value);
            // A null channel must match nothing, otherwise it would pick the first sound that is
            // paused or still loading, as these have no channel either.
            return channel != nullptr && *channel != nullptr && sound.channel.get() == *channel;
        }
        if (kind == SEARCH_BY_ID) {
            const auto* id = std::get_if<std::string>(&value);
            return id != nullptr && sound.ID == *id;
        }
        const auto* object = std::get_if<const CSoundObject*>(&value);
        return kind == SEARCH_BY_SOUND && object != nullptr && &sound == *object;
    };
    for (auto& [name, group] : m_playingSounds) {
        for (std::size_t at = 0; at < group.soundList.size(); ++at) {
            if (matches(*group.soundList[at])) {
                // The index holds only until that list changes, so a result has to be used before
                // a sound is added or removed.
                return CSoundResultObject{group.soundList[at], &group, at};
            }
        }
    }
    return std::nullopt;
}

void CSoundManager::removeSoundFromList(const CSoundResultObject& found) {
    found.soundObject->channel.reset();
    auto& list = found.soundGroupObject->soundList;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(found.index));
}

double CSoundManager::getGroupVolume(const std::string& id) const {
    const auto found = m_playingSounds.find(id);
    // -1 tells a missing group from a silent one at 0.
    return found != m_playingSounds.end() ? found->second.volume : -1;
}

void CSoundManager::setVolume(double volume, const std::optional<std::string>& id) {
    if (!id) {
        for (auto& [name, group] : m_playingSounds) {
            setVolume(volume, name);
        }
        return;
    }
    const auto found = m_playingSounds.find(*id);
    if (found == m_playingSounds.end()) {
        return;
    }
    found->second.volume = volume;
    for (const auto& sound : found->second.soundList) {
        // A group at 0.6 and a modifier of 0.5 give 0.3. The product is stored even without a
        // channel, since paused and loading sounds start with it later.
        sound->channelVolume = volume * sound->volumeModifier;
        if (sound->channel) {
            sound->channel->setVolume(sound->channelVolume);
        }
    }
}

} // namespace plime
