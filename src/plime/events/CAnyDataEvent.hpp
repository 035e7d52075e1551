#pragma once

#include <any>
#include <string>

#include "plime/events/CFinalEvent.hpp"

namespace plime {

/// An event whose data is any value, given when it is made.
class CAnyDataEvent : public CDataEvent {
public:
    explicit CAnyDataEvent(std::string type, std::any data = {}, bool bubbles = false)
        : CDataEvent(std::move(type), bubbles), m_data(std::move(data)) {}

    std::any data() const override { return m_data; }

private:
    std::any m_data;
};

} // namespace plime
