#pragma once

namespace plime {

/// What the framework asks of the bridge to a hosting web page, which exists only when the game runs in one.
class IPageBridge {
public:
    virtual ~IPageBridge() = default;
    virtual void init() = 0;
};

} // namespace plime
