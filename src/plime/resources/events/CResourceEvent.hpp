#pragma once

#include <any>
#include <memory>

#include "plime/events/CFinalEvent.hpp"
#include "plime/resources/objects/CResourceObject.hpp"

namespace plime {

/// Sent on the resource manager itself as files arrive, fail and run out. Its record is its data, so that a relay
/// on the hub passes it on.
class CResourceEvent final : public CDataEvent {
public:
    static constexpr const char* FILE_COMPLETE = "file_complete";
    static constexpr const char* FILE_ERROR = "file_error";
    static constexpr const char* PACK_PROGRESS = "pack_progress";
    static constexpr const char* PACK_COMPLETE = "pack_complete";
    static constexpr const char* QUEUE_COMPLETE = "queue_complete";

    CResourceEvent(std::string type, std::shared_ptr<CResourceObject> record)
        : CDataEvent(std::move(type)), m_record(std::move(record)) {}

    /// Null for "queue_complete".
    const std::shared_ptr<CResourceObject>& record() const { return m_record; }
    /// The record, or nothing for "queue_complete".
    std::any data() const override { return m_record ? std::any(m_record) : std::any(); }

private:
    std::shared_ptr<CResourceObject> m_record;
};

} // namespace plime
