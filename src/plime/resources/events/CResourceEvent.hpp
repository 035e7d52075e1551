#pragma once

#include <memory>

#include "plime/resources/objects/CResourceObject.hpp"
#include "runtime/events/Event.hpp"

namespace plime {

/// Sent on the resource manager itself as files arrive, fail and run out.
class CResourceEvent final : public runtime::Event {
public:
    static constexpr const char* FILE_COMPLETE = "file_complete";
    static constexpr const char* FILE_ERROR = "file_error";
    static constexpr const char* PACK_PROGRESS = "pack_progress";
    static constexpr const char* PACK_COMPLETE = "pack_complete";
    static constexpr const char* QUEUE_COMPLETE = "queue_complete";

    CResourceEvent(std::string type, std::shared_ptr<CResourceObject> data)
        : runtime::Event(std::move(type)), m_data(std::move(data)) {}

    /// Null for "queue_complete".
    const std::shared_ptr<CResourceObject>& data() const { return m_data; }

private:
    std::shared_ptr<CResourceObject> m_data;
};

} // namespace plime
