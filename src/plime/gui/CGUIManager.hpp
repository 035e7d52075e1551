#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plime/Singletons.hpp"
#include "plime/gui/CInterfaceDescriptor.hpp"
#include "plime/gui/CInterfaceObject.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace plime {

struct CResourceObject;
class IIsoEngine;

/// Builds a host game's screen-edge interfaces from the libraries of an XML list, shows those of the current game
/// mode, keeps them anchored to a screen of any size, switches full screen and passes zoom requests on.
///
/// It hears the rest of the system only through the event hub's relays, which the host registers: the resource
/// manager's "pack_complete" as "resource_manager_pack_complete", the game-mode manager's "gameModeLOADED" as
/// "game_manager_gamemode_loaded", this manager's "call_made" as "function_call_js", and its option buttons as
/// "gui_option_fullscreen", "gui_option_zoom_in" and "gui_option_zoom_out". An interface class is the class
/// registry's alias `className`, built with (stage, anchor code); it is found only once a library of the GUI pack
/// defines a clip of that name, so a library that failed to load leaves its interfaces unbuilt.
class CGUIManager final : public runtime::EventDispatcher, public Singleton<CGUIManager> {
public:
    static constexpr const char* PACK_GUI = "packGUI";
    static constexpr const char* ISO_ENGINE_ID = "iso_engine";
    static constexpr const char* ISO_ENGINE_ALIAS = "engine.CIsoEngine";
    static constexpr int m_referenceGUIWidth = 760;
    static constexpr int m_referenceGUIHeight = 640;
    /// Put before each path of the XML list.
    static inline std::string URL_RESOURCES;

    /// Throws when a manager already exists.
    CGUIManager();

    /// Loads the list, then its libraries as the pack "packGUI", then builds the interfaces and sends "gui_ready".
    /// None is shown until a game mode has loaded. A list that fails, or names no library, never gets ready.
    void init(const std::shared_ptr<runtime::Stage>& stage, std::vector<CInterfaceDescriptor> interfaces,
              std::vector<std::string> defaultConfig, const std::string& xmlListUrl);
    /// For the host once a page call is over: back to full screen when it was left for the call.
    void checkFullScreenState();
    bool isFullscreen() const;
    /// Null for an id that got no interface.
    std::shared_ptr<CInterfaceObject> getInterfaceByName(const std::string& id) const;

    double appWidth() const { return m_appWidth; }
    double appHeight() const { return m_appHeight; }
    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    double keepRatioOffsetX() const { return m_keepRatioOffsetX; }
    double newScaleX() const { return m_newScaleX; }
    double newScaleY() const { return m_newScaleY; }
    double keepRatioScaleX() const { return m_keepRatioScaleX; }
    std::shared_ptr<runtime::Stage> mainStage() const { return m_mainStage.lock(); }
    static int referenceGUIWidth() { return m_referenceGUIWidth; }
    static int referenceGUIHeight() { return m_referenceGUIHeight; }
    /// The ids shown now.
    const std::vector<std::string>& config() const { return m_config; }

private:
    void onXMLResourceLoaded(const CResourceObject& record);
    void onResourcesLoaded(runtime::Event& event);
    void buildInterfaces();
    void onGameModeLoaded(runtime::Event& event);
    void updateGUI(const std::vector<std::string>& config);
    void onResize(runtime::Event& event);
    void adjustView();
    void onFullScreenEvent(runtime::Event& event);
    void setFullScreen(bool fullScreen);
    void onCallJS(runtime::Event& event);
    void onZoomIn(runtime::Event& event);
    void onZoomOut(runtime::Event& event);
    std::string layerOf(const std::string& id) const;

    std::vector<CInterfaceDescriptor> m_listInterfaces;
    std::map<std::string, std::shared_ptr<CInterfaceObject>> m_interfaces;
    std::vector<std::string> m_defaultConfig;
    std::vector<std::string> m_config;
    std::weak_ptr<runtime::Stage> m_mainStage;
    std::shared_ptr<IIsoEngine> m_isoEngine;
    double m_appWidth = 0;
    double m_appHeight = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    /// Full-screen values that nothing changes; kept for hosts that read them.
    double m_keepRatioOffsetX = 0;
    double m_newScaleX = 1;
    double m_newScaleY = 1;
    double m_keepRatioScaleX = 1;
    bool m_normalScreenForced = false;
};

} // namespace plime
