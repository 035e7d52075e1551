#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plime/Singletons.hpp"
#include "plime/sound/CSoundResultObject.hpp"
#include "runtime/events/Object.hpp"

namespace plime {

/// Every sound of the game goes through this mixer: named groups with a volume, sounds found again by an id,
/// loops handed to the platform (which queues each next pass before the last ends, so no seam waits for a frame),
/// pause by play position and passes left. Starting a sound only hands a file to the platform, which decodes and
/// streams it off the frame.
class CSoundManager : public runtime::Object, public Singleton<CSoundManager> {
public:
    static constexpr const char* GROUP_DEFAULT = "group_default";

    /// Throws when a mixer, of this class or a subclass, already exists.
    CSoundManager() { claim("CSoundManager"); }
    ~CSoundManager() override;

    /// Makes an empty group of volume 1 unless it exists.
    virtual void registerGroup(const std::string& group);
    /// A sound of a loaded clip library, looked for in `domain` and then in every domain. `loops` 0 or less plays
    /// until stopped. An empty id gets a new one. Nothing, with an error line, when no library has the sound.
    virtual std::optional<std::string> playFromLibrary(const std::string& name, std::int32_t loops = 1,
                                                       double volume = 1, const std::string& group = GROUP_DEFAULT,
                                                       std::string id = {},
                                                       const std::string& domain = "current_domain");
    /// An asset path, or an http(s) URL that is fetched first; one that fails to load is dropped silently.
    virtual std::string playFromURL(const std::string& url, std::int32_t loops = 1, double volume = 1,
                                    const std::string& group = GROUP_DEFAULT, std::string id = {});

    /// Without an id every sound; with `isGroup` every sound of that group; else the first sound with the id.
    /// Group-wide, each sound is toggled itself, so sounds that share an id all change.
    virtual void togglePause(const std::optional<std::string>& id = std::nullopt, bool isGroup = false);
    /// The same choice of sounds, stopped and forgotten.
    virtual void stop(const std::optional<std::string>& id = std::nullopt, bool isGroup = false);
    /// The passes left, the current included; above 0 only. An endless sound does not count passes.
    virtual void changeNbLoopLeft(const std::string& id, std::int32_t count);

    static constexpr const char* SEARCH_BY_CHANNEL = "search_by_channel";
    static constexpr const char* SEARCH_BY_ID = "search_by_id";
    static constexpr const char* SEARCH_BY_SOUND = "search_by_sound";
    using SearchValue = std::variant<const platform::AudioChannel*, std::string, const CSoundObject*>;
    /// The first sound whose channel, id or sound object (by kind) is the value; groups in name order.
    virtual std::optional<CSoundResultObject> getSoundFromList(std::string_view kind, const SearchValue& value);

    /// -1 for a group that does not exist.
    virtual double getGroupVolume(const std::string& group) const;
    /// Of every group when none is named; a group that does not exist is not made.
    virtual void setVolume(double volume, const std::optional<std::string>& group = std::nullopt);

protected:
    static constexpr std::int32_t STREAM_BUFFER_TIME = 8000;

    virtual void togglePauseByID(const std::string& id);
    virtual void stopByID(const std::string& id);
    /// A streamed sound that failed to load.
    virtual void soundIOErrorHandler(const CSoundObject& sound);
    /// The end of the last pass: removes the sound.
    virtual void channelSoundCompleteHandler(const platform::AudioChannel* channel);
    virtual void removeSoundFromList(const CSoundResultObject& found);

    /// Plays the passes left of the sound, the first from `from`, at `volume`, listening for the end of the last.
    void playPasses(CSoundObject& sound, platform::Milliseconds from, double volume);
    void toggle(CSoundObject& sound);
    std::string newId() const;
    CSoundGroupObject& group(const std::string& id);

    std::map<std::string, CSoundGroupObject, std::less<>> m_playingSounds;

private:
    std::shared_ptr<CSoundObject> file(const std::string& group, std::string id, const std::string& type,
                                       platform::SoundSource source, std::int32_t loops, double volume);
    void fetch(const std::string& url, const std::shared_ptr<CSoundObject>& sound);
};

} // namespace plime
