/*
 * Loads the GUI libraries, builds the interfaces from them and keeps the right ones on screen.
 * `init` loads an XML list, whose paths are loaded as one pack; when the hub announces that pack,
 * the interfaces are made, the hub listeners added and GUI_READY sent. From then on game modes
 * choose which interfaces are on a layer, and resizes lay them out again. `m_interfaces` holds the
 * built interfaces whether shown or not, and `m_config` the ids wanted now.
 */
#include "plime/gui/CGUIManager.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

#include "platform/Screen.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/gui/CGUIManagerEvent.hpp"
#include "plime/gui/CGameModeManager.hpp"
#include "plime/gui/CIsoEvent.hpp"
#include "plime/gui/EFinalEventTypes.hpp"
#include "plime/gui/IIsoEngine.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "runtime/Runtime.hpp"

namespace plime {

namespace {

/// The hub's type for the stage's resize.
constexpr const char* RESIZE = "resize";

/// The iso engine's events and the final types they are relayed as.
constexpr std::pair<const char*, const char*> ISO_RELAYS[] = {
    {CIsoEvent::SCENE_LOADED, EFinalEventTypes::GUI_ISO_SCENE_LOADED},
    {CIsoEvent::SCENE_READY, EFinalEventTypes::GUI_ISO_SCENE_READY},
    {CIsoEvent::SCENE_UNLOADED, EFinalEventTypes::GUI_ISO_SCENE_UNLOADED},
    {CIsoEvent::TRIGGER_ACTION, EFinalEventTypes::GUI_ISO_TRIGGER_ACTION},
    {CIsoEvent::OBJECT_MOVE, EFinalEventTypes::GUI_ISO_OBJECT_MOVE},
    {CIsoEvent::MOVE_COMPLETE, EFinalEventTypes::GUI_ISO_MOVE_COMPLETE},
};

/// The relayed record of a resource event, or null.
std::shared_ptr<CResourceObject> relayedRecord(const runtime::Event& event) {
    // Both casts give null on a mismatch instead of throwing, so an event of another class or with
    // other data simply yields no record.
    const auto* final = dynamic_cast<const CFinalEvent*>(&event);
    const auto* record = final ? std::any_cast<std::shared_ptr<CResourceObject>>(&final->data().data) : nullptr;
    return record ? *record : nullptr;
}

} // namespace

CGUIManager::CGUIManager() {
    // Tested ahead of `claim` so that a second instance fails with this message.
    if (exists()) {
        throw std::logic_error(
            "CGUIManager already instanciated, please use Factory.getSingleton('GUIManager') intead of new...");
    }
    claim("CGUIManager");
    // The prefix is static and outlasts the manager, so it is emptied at tear-down.
    Singletons::onTearDown([] { URL_RESOURCES.clear(); });
}

// Throws on a null stage before anything is changed. The interfaces don't exist yet when this
// returns from a load still in progress; wait for GUI_READY before asking for them.
void CGUIManager::init(const std::shared_ptr<runtime::Stage>& stage, std::vector<CInterfaceDescriptor> interfaces,
                       std::vector<std::string> defaultConfig, const std::string& xmlListUrl) {
    if (!stage) {
        throw std::invalid_argument("the GUI manager needs a stage");
    }
    // This runtime's stage never scales its content, so there is no scale mode to set.
    m_mainStage = stage;
    m_appWidth = stage->stageWidth();
    m_appHeight = stage->stageHeight();
    m_listInterfaces = std::move(interfaces);
    m_defaultConfig = std::move(defaultConfig);
    // The default applies until a game mode brings its own list.
    m_config = m_defaultConfig;
    // The callback holds a raw `this`, so it first checks the life token in case the manager has
    // gone before the list arrives.
    CResourceManager::getInstance().load(xmlListUrl, CResourceManager::CURRENT_DOMAIN,
                                         [this, alive = life()](const CResourceObject& record) {
                                             if (!alive.expired()) {
                                                 onXMLResourceLoaded(record);
                                             }
                                         });
}

void CGUIManager::onXMLResourceLoaded(const CResourceObject& record) {
    CResourceManager& resources = CResourceManager::getInstance();
    // A failed load leaves the loader null; that, missing data and unreadable XML all end in the
    // warning below, and GUI_READY is then not sent.
    const auto loader = record.success ? resources.getLoader(record.ID) : nullptr;
    pugi::xml_document list;
    if (!loader || !loader->data || !list.load_buffer(loader->data->data(), loader->data->size())) {
        CDebug::log("the list of GUI libraries cannot be read: " + record.url, CDebug::TRACE_WARNING);
        return;
    }
    std::vector<std::string> paths;
    for (const pugi::xml_node resource : list.document_element().child("resources").children("resource")) {
        if (const pugi::xml_attribute path = resource.attribute("path")) {
            // Plain concatenation with no separator added: a prefix of "gui/" and a path of "hud"
            // give "gui/hud". Entries without a path attribute are skipped.
            paths.push_back(URL_RESOURCES + path.value());
        }
    }
    // Added before the pack is requested, so a completion sent during that call is heard too.
    CEventManager::getInstance().addEventListener(EFinalEventTypes::RESOURCE_MANAGER_PACK_COMPLETE, this,
                                                  &CGUIManager::onResourcesLoaded);
    resources.loadPack(paths, CResourceManager::CURRENT_DOMAIN, PACK_GUI);
}

void CGUIManager::onResourcesLoaded(runtime::Event& event) {
    const auto record = relayedRecord(event);
    // The hub announces other packs under the same type, so anything but the GUI pack is passed
    // over and the listener stays.
    if (!record || record->packID != PACK_GUI) {
        return;
    }
    CEventManager& hub = CEventManager::getInstance();
    // Dropped before building, so a later announcement of the pack doesn't build the interfaces
    // twice.
    hub.removeEventListener(EFinalEventTypes::RESOURCE_MANAGER_PACK_COMPLETE, this, &CGUIManager::onResourcesLoaded);
    // Comes before GUI_READY, so that its listeners can already fetch interfaces by name.
    buildInterfaces();
    hub.addEventListener(EFinalEventTypes::GAME_MANAGER_GAMEMODE_LOADED, this, &CGUIManager::onGameModeLoaded);
    hub.addEventListener(EFinalEventTypes::GUI_OPTION_FULLSCREEN, this, &CGUIManager::onFullScreenEvent);
    hub.addEventListener(EFinalEventTypes::FUNCTION_CALL_JS, this, &CGUIManager::onCallJS);
    hub.addEventListener(EFinalEventTypes::GUI_OPTION_ZOOM_IN, this, &CGUIManager::onZoomIn);
    hub.addEventListener(EFinalEventTypes::GUI_OPTION_ZOOM_OUT, this, &CGUIManager::onZoomOut);
    CGUIManagerEvent ready(CGUIManagerEvent::GUI_READY);
    dispatchEvent(ready);
    if (const auto stage = mainStage()) {
        // The stage's resize reaches `onResize` by way of the hub, where other code can hear it as
        // well.
        hub.registerListener(stage.get(), runtime::event::RESIZE, RESIZE);
        hub.addEventListener(RESIZE, this, &CGUIManager::onResize);
    }
}

void CGUIManager::buildInterfaces() {
    CResourceManager& resources = CResourceManager::getInstance();
    for (const CInterfaceDescriptor& descriptor : m_listInterfaces) {
        // A class that the loaded libraries don't define is skipped, as is an object that isn't a
        // CInterfaceObject; `getInterfaceByName` then returns null for its id.
        if (resources.getDefinition(descriptor.className) != nullptr) {
            const auto made = Factory::getNewInstance(descriptor.className, {mainStage(), descriptor.fsPosition});
            if (auto built = std::dynamic_pointer_cast<CInterfaceObject>(made)) {
                // With a repeated id, the later descriptor replaces the earlier interface.
                m_interfaces[descriptor.id] = std::move(built);
            }
        }
        // Independent of the class check above: the engine is a singleton fetched by alias. A null
        // engine passes through, since `registerListener` ignores a null dispatcher and
        // `adjustView` tests for it.
        if (descriptor.id == ISO_ENGINE_ID) {
            m_isoEngine = Factory::getSingleton<IIsoEngine>(ISO_ENGINE_ALIAS);
            for (const auto& [heard, sent] : ISO_RELAYS) {
                CEventManager::getInstance().registerListener(m_isoEngine.get(), heard, sent);
            }
        }
    }
}

std::shared_ptr<CInterfaceObject> CGUIManager::getInterfaceByName(const std::string& id) const {
    const auto found = m_interfaces.find(id);
    return found == m_interfaces.end() ? nullptr : found->second;
}

bool CGUIManager::isFullscreen() const {
    const auto stage = mainStage();
    return stage && stage->fullScreen();
}

void CGUIManager::onGameModeLoaded(runtime::Event&) {
    if (const auto mode = CGameModeManager::currentMode()) {
        // A mode without a list of its own gets the default, not the list of the mode before it.
        updateGUI(mode->guiConfig.value_or(m_defaultConfig));
    }
}

// Only differences are applied: with A and B on layers and B and C wanted, A is removed, C added
// and B left untouched in its place.
void CGUIManager::updateGUI(const std::vector<std::string>& config) {
    m_config = config;
    CLayerManager& layers = CLayerManager::getInstance();
    for (const auto& [id, shown] : m_interfaces) {
        const bool wanted = std::find(m_config.begin(), m_config.end(), id) != m_config.end();
        const bool onLayer = layers.getChildInfo(*shown).has_value();
        if (onLayer && !wanted) {
            layers.removeChild(*shown);
        } else if (!onLayer && wanted) {
            // An empty name means there is no descriptor for the id or it names no layer; the
            // interface then stays off screen.
            if (const std::string layer = layerOf(id); !layer.empty()) {
                layers.addChild(shown, layer);
            }
        }
    }
    adjustView();
}

std::string CGUIManager::layerOf(const std::string& id) const {
    const auto found = std::find_if(m_listInterfaces.begin(), m_listInterfaces.end(),
                                    [&](const CInterfaceDescriptor& descriptor) { return descriptor.id == id; });
    return found == m_listInterfaces.end() ? std::string() : found->layer;
}

void CGUIManager::onResize(runtime::Event&) {
    adjustView();
}

void CGUIManager::adjustView() {
    const auto stage = mainStage();
    if (!stage) {
        return;
    }
    // Half the difference between the reference size and the stage: a reference of 1000 on a stage
    // of 800 gives 100, and on one of 1200 gives -100. Dividing by 2.0 keeps halves, so 801 gives
    // 99.5.
    m_offsetX = (m_referenceGUIWidth - stage->stageWidth()) / 2.0;
    m_offsetY = (m_referenceGUIHeight - stage->stageHeight()) / 2.0;
    for (const auto& [id, shown] : m_interfaces) {
        shown->applyFullscreen();
    }
    if (m_isoEngine) {
        m_isoEngine->actionManager().adjustViewToMaxSize();
    }
}

void CGUIManager::onFullScreenEvent(runtime::Event&) {
    // An explicit toggle cancels a pending return to full screen, so `checkFullScreenState` won't
    // override that choice.
    m_normalScreenForced = false;
    setFullScreen(!isFullscreen());
}

void CGUIManager::setFullScreen(bool fullScreen) {
    // The stage follows once the screen reports its new state.
    runtime::Runtime::current().platform().screen().setFullScreen(fullScreen);
}

// Sends a request to leave full screen without changing the screen itself, and remembers it for
// `checkFullScreenState`. Outside full screen it does nothing.
void CGUIManager::onCallJS(runtime::Event&) {
    if (isFullscreen()) {
        m_normalScreenForced = true;
        CGUIManagerEvent leave(CGUIManagerEvent::GUI_SWITCH_FULLSCREEN);
        dispatchEvent(leave);
    }
}

void CGUIManager::checkFullScreenState() {
    if (!m_normalScreenForced) {
        return;
    }
    // Cleared first, so one forced exit leads to at most one return.
    m_normalScreenForced = false;
    // Only back to full screen: a host that did not leave it must not be thrown out of it now.
    if (!isFullscreen()) {
        setFullScreen(true);
    }
}

void CGUIManager::onZoomIn(runtime::Event&) {
    CDebug::log("Zoom In");
    // Reaches interfaces that are off their layer too, so their zoom calls match those of the
    // visible ones.
    for (const auto& [id, shown] : m_interfaces) {
        shown->zoomIn();
    }
}

void CGUIManager::onZoomOut(runtime::Event&) {
    CDebug::log("Zoom Out");
    for (const auto& [id, shown] : m_interfaces) {
        shown->zoomOut();
    }
}

} // namespace plime
