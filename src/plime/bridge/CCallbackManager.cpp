/*
 * Takes messages from the hosting page: the constructor exposes the entry function,
 * sendDataToApp() decodes and logs what arrives, and processCallBack() acts on the method it
 * names. The answer goes back through the page function that CJScriptCOM names.
 */
#include "plime/bridge/CCallbackManager.hpp"

#include "platform/Page.hpp"
#include "plime/bridge/CJScriptCOM.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/tools/JsonTools.hpp"

namespace plime {

CCallbackManager::CCallbackManager() {
    if (platform::Page* host = CJScriptCOM::page()) {
        // The exposed function captures this, so it tests alive first: a call that comes after the
        // manager is destroyed does nothing.
        host->expose(APP_FUNCTION, [this, alive = life()](const std::string& value) {
            if (!alive.expired()) {
                sendDataToApp(value);
            }
        });
    }
}

void CCallbackManager::sendDataToApp(const std::string& jsonValue) {
    try {
        const nlohmann::json value = nlohmann::json::parse(jsonValue);
        if (value.is_null()) {
            CDebug::log("params empty", CDebug::TRACE_ERROR);
            return;
        }
        const bool text = value.is_string();
        // The page may send an object directly or a JSON string that holds its text. A string is
        // unwrapped here and parsed a second time below; raw keeps the inner text.
        const std::string raw = text ? value.get<std::string>() : jsonText(value);
        const nlohmann::json message = text ? nlohmann::json::parse(raw) : value;
        // Reading a missing key from a const JSON object is undefined, so its presence is tested
        // before message["method"] is used.
        const bool hasMethod = message.is_object() && message.contains("method");
        CDebug::log("message received from :" + (hasMethod ? textForm(message["method"]) : "undefined") + ", " +
                        jsonText(message),
                    CDebug::TRACE_ECHO);
        if (hasMethod) {
            processCallBack(message, raw);
        } else {
            CDebug::log("no methods defined", CDebug::TRACE_ERROR);
        }
    } catch (const std::exception& error) {
        CDebug::log(std::string("cannot read the page's message: ") + error.what(), CDebug::TRACE_ERROR);
    }
}

void CCallbackManager::processCallBack(const nlohmann::json& message, const std::string& raw) {
    if (textForm(message["method"]) != "showDialogNews") {
        return;
    }
    // Only the presence of both fields is tested; their values return to the page inside raw.
    if (!message.contains("id") || !message.contains("callback")) {
        CDebug::log("Pb in response format", CDebug::TRACE_ERROR);
        return;
    }
    if (platform::Page* host = CJScriptCOM::page()) {
        host->call(CJScriptCOM::pageFunction("ack"), {jsonText(raw)});
        CDebug::log("acknowledged to the page: " + raw, CDebug::TRACE_INFO);
    }
}

} // namespace plime
