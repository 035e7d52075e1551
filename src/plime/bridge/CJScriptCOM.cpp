/*
 * Carries the game's calls to the hosting page. The public methods shape their arguments as JSON
 * and pass them to callPage(), which turns each into text and calls a member of the page's bridge
 * object; without a page it does nothing. Sound, music and quality are also written to the shared
 * settings, while page changes and dialogs are first announced to the GUI manager. In the other
 * direction, init() listens to CCallbackManager and the handler logs what it hears.
 */
#include "plime/bridge/CJScriptCOM.hpp"

#include "platform/Page.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/bridge/CCallbackManager.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/JsonTools.hpp"
#include "runtime/Runtime.hpp"

namespace plime {

namespace {

/// Data that holds at least one entry.
bool hasEntries(const nlohmann::json& data) {
    // Null, a plain number or text, {} and [] all count as no entries, and the callers then leave
    // "data" out.
    return (data.is_object() || data.is_array()) && !data.empty();
}

std::shared_ptr<PlimSettings> settings() {
    return Factory::getSingleton<PlimSettings>("Settings");
}

} // namespace

// Testing exists() first lets this be called when no runtime is there; the answer is then null, as
// it is without a page.
platform::Page* CJScriptCOM::page() {
    return runtime::Runtime::exists() ? runtime::Runtime::current().platform().page() : nullptr;
}

std::string CJScriptCOM::pageFunction(const std::string& member) {
    const auto current = settings();
    // The name is read at each call, so a changed JS_BRIDGE_NAME applies from the next one. With
    // the default, "ack" gives "plimeBridge.ack".
    return (current ? current->JS_BRIDGE_NAME : std::string(PlimSettings::JS_BRIDGE_DEFAULT)) + "." + member;
}

void CJScriptCOM::callPage(const std::string& member, const std::vector<nlohmann::json>& arguments) {
    if (platform::Page* host = page()) {
        std::vector<std::string> texts;
        texts.reserve(arguments.size());
        for (const auto& argument : arguments) {
            texts.push_back(jsonText(argument));
        }
        host->call(pageFunction(member), texts);
    }
}

// Goes out before the page is called, and also when there is no page to call.
void CJScriptCOM::callMade() {
    if (auto gui = Factory::getSingleton<runtime::EventDispatcher>("GUIManager")) {
        CJSEvent event(CJSEvent::CALL_MADE);
        gui->dispatchEvent(event);
    }
}

void CJScriptCOM::saveSoundState(bool muted) {
    const int value = muted ? 1 : 0;
    // The setting is written before and apart from the page call, so the choice holds for this run
    // even without a page.
    if (auto current = settings()) {
        current->SOUND_MUTE = value;
    }
    callPage("saveSoundState", {value});
}

void CJScriptCOM::saveMusicState(bool muted) {
    const int value = muted ? 1 : 0;
    if (auto current = settings()) {
        current->MUSIC_MUTE = value;
    }
    callPage("saveMusicState", {value});
}

void CJScriptCOM::saveRenderQuality(bool quality) {
    const int value = quality ? 1 : 0;
    if (auto current = settings()) {
        current->RENDER_QUALITY = value;
    }
    // callPage() tests for a page itself; this test keeps the log line from reporting a call that
    // is not made.
    if (page() != nullptr) {
        CDebug::log("save render quality (call external interface", CDebug::TRACE_ECHO);
        callPage("saveRenderQuality", {value});
    }
}

void CJScriptCOM::notifyState(const std::string& state) {
    callPage("setState", {state});
}

void CJScriptCOM::setPage(const std::string& pageName, const std::optional<std::string>& argument) {
    callMade();
    // An absent argument is sent as JSON null, so the page function receives two arguments either
    // way.
    callPage("setPage", {pageName, argument ? nlohmann::json(*argument) : nlohmann::json()});
}

void CJScriptCOM::setUrl(const std::string& first, const std::string& second, const std::string& third) {
    callMade();
    callPage("setUrl", {first, second, third});
}

void CJScriptCOM::showDialogFeed(const std::string& eventName, const nlohmann::json& data, int recipient) {
    callMade();
    nlohmann::json feed = {{"evt", eventName}};
    // A recipient of 0 or less means none: ("win", no data, 7) sends {"evt":"win","to":7}, and
    // with 0 only {"evt":"win"}.
    if (recipient > 0) {
        feed["to"] = recipient;
    }
    if (hasEntries(data)) {
        feed["data"] = data;
    }
    callPage("showDialogFeed", {feed});
}

void CJScriptCOM::showDialogRequestInvite(const nlohmann::json& data,
                                          const std::optional<std::vector<std::string>>& recipients) {
    callMade();
    nlohmann::json invite = nlohmann::json::object();
    if (hasEntries(data)) {
        invite["data"] = data;
    }
    // Absent and empty differ: no list leaves "to" out, an empty list sends "to" as an empty text,
    // and ids 12 and 34 give "12,34".
    if (recipients) {
        std::string joined;
        for (const auto& recipient : *recipients) {
            joined += (joined.empty() ? "" : ",") + recipient;
        }
        invite["to"] = joined;
    }
    // With neither data nor recipients the page function is called with no argument at all, not
    // with an empty object.
    callPage("showDialogRequestInvite", invite.empty() ? std::vector<nlohmann::json>{} : std::vector{invite});
}

void CJScriptCOM::showDialogRequestHelp(const HelpItem& item, int quantity) {
    callMade();
    // Leaving here skips the dictionary lookup of the item's name, which only the page's text
    // needs.
    if (page() == nullptr) {
        return;
    }
    const nlohmann::json help = {
        {"data", {{"qty", quantity}, {"type", item.type}, {"id", item.id}, {"ir", true}}},
        {"words",
         {{"RESOURCE_NAME", CDictionaryManager::getInstance().getContentFromCommonDIco(item.name)},
          {"RESOURCE_QTY", quantity}}}};
    callPage("showDialogRequestHelp", {help});
}

void CJScriptCOM::init() {
    // The first getInstance() constructs the callback manager, and that exposes its function to
    // the page; the page can send messages from then on.
    CCallbackManager::getInstance().addEventListener(CJSEvent::CALL_RECEIVED, this, &CJScriptCOM::JSEventHandler);
}

void CJScriptCOM::JSEventHandler(CJSEvent& event) {
    CDebug::log("JSEventHandler: " + event.toString(), CDebug::TRACE_ECHO);
    CDebug::traceObject(traceable(event.json()));
}

} // namespace plime
