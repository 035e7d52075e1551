#pragma once

#include <string_view>

namespace platform {

/// Where the game's usage events go. Nothing reports whether an event arrived: one handed over counts as sent.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;
    /// Opens the channel for an analytics property; events before it are dropped.
    virtual void start(std::string_view propertyId) = 0;
    virtual void screenView(std::string_view name) = 0;
    virtual void event(std::string_view category, std::string_view action, std::string_view label) = 0;
};

} // namespace platform
