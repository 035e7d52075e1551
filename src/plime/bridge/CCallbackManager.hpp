#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "plime/Singletons.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace plime {

/// Receives the hosting page's messages, through the one function it offers the page, "sendDataToApp", and answers
/// those it knows. Where no page hosts the application it offers nothing and hears nothing.
class CCallbackManager : public runtime::EventDispatcher, public Singleton<CCallbackManager> {
public:
    static constexpr const char* APP_FUNCTION = "sendDataToApp";

    CCallbackManager();

    /// One message of the page, as JSON: null, a text that holds JSON, or a value. What cannot be read is logged
    /// and dropped; nothing of it reaches the caller.
    void sendDataToApp(const std::string& jsonValue);

protected:
    /// Handles "showDialogNews"; a subclass may handle more methods. `raw` is the message as the page sent it.
    virtual void processCallBack(const nlohmann::json& message, const std::string& raw);
};

} // namespace plime
