#pragma once

#include <memory>
#include <string>

#include "platform/Http.hpp"
#include "plime/webservice/CWSEventObject.hpp"

namespace plime {

/// One request in flight and what it carries. Destroying it cancels the transfer.
struct CURLLoader {
    CWSEventObject::Callback completeCallback;
    CWSEventObject::Callback errorCallback;
    std::string service;
    platform::FormFields params;
    std::unique_ptr<platform::HttpTransfer> transfer;
};

} // namespace plime
