#pragma once

#include <string>

#include "plime/events/CFinalEvent.hpp"

namespace client {

/// "sound_completed": a counted sound played its last pass. Its data is the sound's id.
class CSoundCompletedEvent final : public plime::CDataEvent {
public:
    static constexpr const char* SOUND_COMPLETED = "sound_completed";

    explicit CSoundCompletedEvent(std::string id) : plime::CDataEvent(SOUND_COMPLETED), m_id(std::move(id)) {}

    std::any data() const override { return m_id; }
    const std::string& soundId() const { return m_id; }

private:
    std::string m_id;
};

} // namespace client
