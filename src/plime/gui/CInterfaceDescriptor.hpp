#pragma once

#include <string>

namespace plime {

/// One interface that a host asks the GUI manager for.
struct CInterfaceDescriptor {
    std::string id;
    /// The class registry's alias of its class, which is also the linkage name of its clip in the GUI pack.
    std::string className;
    /// An EAlign code.
    int fsPosition = 0;
    /// The layer that shows it; empty for none.
    std::string layer;
};

} // namespace plime
