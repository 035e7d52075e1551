/*
 * Adds to the framework mixer a volume that outlasts the current channel and an event on the hub
 * when a sound ends.
 */
#include "client/sound/CSoundManagerClient.hpp"

#include "client/config/CEventWithParam.hpp"
#include "client/config/EventClient.hpp"
#include "plime/events/CEventManager.hpp"

namespace client {

void CSoundManagerClient::setVolumeFx(double volume, const std::string& id) {
    const auto found = getSoundFromList(SEARCH_BY_ID, id);
    // A sound without a live channel is left alone, its stored volume included.
    if (found && found->soundObject->channel) {
        found->soundObject->channelVolume = volume;
        found->soundObject->channel->setVolume(volume);
    }
}

void CSoundManagerClient::channelSoundCompleteHandler(const platform::AudioChannel* channel) {
    const auto found = getSoundFromList(SEARCH_BY_CHANNEL, channel);
    if (!found) {
        return;
    }
    const plime::CSoundObject& sound = *found->soundObject;
    // Only a counted sound ends; an endless one plays until stopped.
    const bool last = sound.loops != 0;
    // The flag and a copy of the id are taken before the base handler runs, so the event does not
    // depend on what that handler does with the sound object.
    const std::string id = sound.ID;
    plime::CSoundManager::channelSoundCompleteHandler(channel);
    if (last) {
        CEventWithParam completed(EventClient::SOUND_COMPLETED, id);
        plime::CEventManager::getInstance().dispatchEvent(completed);
    }
}

} // namespace client
