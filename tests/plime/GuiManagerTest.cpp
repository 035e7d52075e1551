/*
 * Drives the GUI manager, the mode manager and the layer manager through their public calls and
 * the event hub, while a headless loop is stepped by hand. The fixture registers a host's classes,
 * prepares stage and layers, and has the hub relay events from several sources under their final
 * types, which is how they reach the GUI manager. A test then calls start(), steps until GUI_READY
 * and loads modes, presses buttons or resizes the screen. The managers are singletons shared
 * through references, and sent counts what the GUI manager announces.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "PlimeFixture.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/bridge/CJScriptCOM.hpp"
#include "plime/display/CLayerManager.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/gui/CGUIManager.hpp"
#include "plime/gui/CGUIManagerEvent.hpp"
#include "plime/gui/CGameModeEvent.hpp"
#include "plime/gui/CGameModeManager.hpp"
#include "plime/gui/EAlign.hpp"
#include "plime/gui/EFinalEventTypes.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/resources/events/CResourceEvent.hpp"
#include "plime/webservice/CWebServiceClient.hpp"
#include "support/Stepping.hpp"

namespace plime {
namespace {

using testing::UnorderedElementsAreArray;

constexpr const char* LAYER_GUI = "LAYER_GUI";
constexpr const char* LAYER_POPUP = "LAYER_POPUP";
constexpr const char* LIST = "gui/list.xml";

/// The host's interface class: it counts the zooms it was asked for.
struct FixtureInterface final : CInterfaceObject {
    using CInterfaceObject::CInterfaceObject;
    void zoomIn() override { ++zoomsIn; }
    void zoomOut() override { ++zoomsOut; }
    int zoomsIn = 0;
    int zoomsOut = 0;
};

/// A host game's mode, showing the interfaces it names.
struct FixtureMode final : CModeObject {
    // No value asks for the manager's default list, whereas an empty list asks for no interface at
    // all; the two must stay distinct.
    explicit FixtureMode(std::optional<std::vector<std::string>> config) { guiConfig = std::move(config); }
    // Dispatched on the mode itself: the mode manager passes it on and the hub relays that as
    // GAME_MANAGER_GAMEMODE_LOADED, so both relays must exist before an interface can appear.
    void loaded() {
        CGameModeEvent event(CGameModeEvent::GAMEMODE_LOADED);
        dispatchEvent(event);
    }
};

/// Its interface classes by the names of their clips; "MissingPanel" is in the library that fails to load.
struct HostPackage final : MainPackage {
    HostPackage() {
        // All four names make the same class, with the stage and an int as constructor arguments.
        // MissingPanel has an alias like the others, so its absence later can't be blamed on an
        // unregistered name.
        for (const char* name : {"TopBar", "CenterPanel", "BottomBar", "MissingPanel"}) {
            m_aliases.insert_or_assign(name,
                                       ClassRef::taking<FixtureInterface, std::shared_ptr<runtime::Stage>, int>());
        }
    }
};

/// A small host: its aliases, two layers, the relays the manager needs and option buttons.
struct GuiManagerTest : PlimeTest, headless::Stepping {
    GuiManagerTest() : Stepping({PLIME_FIXTURES_DIR}) {
        Factory::registerPackage(HostPackage());
        layers.setStage(runtime.stageShared());
        layers.addLayers({LAYER_GUI, LAYER_POPUP});
        // Each relay names a source, the type it sends and the final type the hub sends instead.
        // Without this one the GUI manager would not hear that its pack has completed.
        hub.registerListener(&CResourceManager::getInstance(), CResourceEvent::PACK_COMPLETE,
                             EFinalEventTypes::RESOURCE_MANAGER_PACK_COMPLETE);
        hub.registerListener(&modes, CGameModeEvent::GAMEMODE_LOADED, EFinalEventTypes::GAME_MANAGER_GAMEMODE_LOADED);
        hub.registerListener(&gui, CJSEvent::CALL_MADE, EFinalEventTypes::FUNCTION_CALL_JS);
        for (const auto& [button, type] : OPTIONS) {
            hub.registerListener(options.get(), button, type);
        }
        // The options dispatcher doubles as the owner these listeners are registered with, so it
        // has to be created before this body runs; as a member it is.
        for (const char* type : {CGUIManagerEvent::GUI_READY, CGUIManagerEvent::GUI_SWITCH_FULLSCREEN}) {
            gui.addEventListener(type, *options, [this](runtime::Event& event) { ++sent[event.type()]; });
        }
    }

    // Button name to final type. The name is itself the event type that press() dispatches, so a
    // button missing here would have no relay and its press no effect.
    static inline const std::map<std::string, std::string> OPTIONS = {
        {"fullscreen", EFinalEventTypes::GUI_OPTION_FULLSCREEN},
        {"zoom_in", EFinalEventTypes::GUI_OPTION_ZOOM_IN},
        {"zoom_out", EFinalEventTypes::GUI_OPTION_ZOOM_OUT}};

    // Five interfaces as id, class alias, anchor and layer, then the ids of the default list.
    // "bottom" is left off that list, so a mode has to ask for it, and it shares its class with
    // "nowhere", which still gets an instance of its own.
    void start(const std::string& list = LIST) {
        gui.init(runtime.stageShared(),
                 {{"top", "TopBar", EAlign::TOP_RIGHT, LAYER_GUI},
                  {"center", "CenterPanel", EAlign::CENTER, LAYER_GUI},
                  {"bottom", "BottomBar", EAlign::BOTTOM_LEFT, LAYER_POPUP},
                  {"nowhere", "BottomBar", EAlign::TOP_CENTER, ""},
                  {"missing", "MissingPanel", EAlign::TOP_LEFT, LAYER_GUI}},
                 {"top", "center", "nowhere"}, list);
    }
    // False when the loop gave up first, so tests assert on it before they touch an interface. A
    // key not yet sent reads as 0 because the map's subscript creates it.
    bool ready() {
        return runUntil([&] { return sent[CGUIManagerEvent::GUI_READY] > 0; });
    }
    void press(const std::string& button) { options->dispatchEventWith(button); }
    void resize(platform::Size size) {
        // The loop runs before returning, so that the new size has been handled when positions are
        // read.
        platform.screen().setSize(size);
        runFor(1);
    }
    /// The ids of the interfaces on each layer.
    std::map<std::string, std::vector<std::string>> shown() const {
        std::map<std::string, std::vector<std::string>> where;
        // "missing" is left out because it has no interface to dereference. Every id listed must
        // have been built, so shown() may only follow ready(). Ids come out in this fixed order,
        // which says nothing about depth on the layer.
        for (const char* id : {"top", "center", "bottom", "nowhere"}) {
            if (const auto info = layers.getChildInfo(*gui.getInterfaceByName(id))) {
                where[info->layerID].push_back(id);
            }
        }
        return where;
    }
    // Needs an id that has been built. The reference cast throws std::bad_cast for another class
    // instead of handing back null.
    FixtureInterface& interface(const std::string& id) const {
        return dynamic_cast<FixtureInterface&>(*gui.getInterfaceByName(id));
    }

    CGUIManager& gui = CGUIManager::getInstance();
    CGameModeManager& modes = CGameModeManager::getInstance();
    CEventManager& hub = CEventManager::getInstance();
    CLayerManager& layers = CLayerManager::getInstance();
    std::shared_ptr<runtime::EventDispatcher> options = std::make_shared<runtime::EventDispatcher>();
    std::map<std::string, int> sent;
};

TEST_F(GuiManagerTest, GetsReadyWhenItsOwnPackCompletesAndBuildsWhatLoaded) {
    start();
    // Another pack's end is relayed too, and leaves the manager waiting.
    auto other = std::make_shared<CResourceObject>();
    other->packID = "other";
    // The relayed event carries the resource as its second parameter. Its packID is what tells
    // this pack from the manager's own.
    CFinalEvent otherPack(EFinalEventTypes::RESOURCE_MANAGER_PACK_COMPLETE, {nullptr, other});
    hub.dispatchEvent(otherPack);
    EXPECT_EQ(sent[CGUIManagerEvent::GUI_READY], 0);

    ASSERT_TRUE(ready());
    const auto pack = CResourceManager::getInstance().getPackStatus(CGUIManager::PACK_GUI);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->filesFailedCount(), 1U) << "the pack completes with its missing file among its failures";
    // "bottom" is built too, although the default list lacks it: the lists decide what is shown,
    // not what exists.
    for (const char* id : {"top", "center", "bottom", "nowhere"}) {
        EXPECT_TRUE(gui.getInterfaceByName(id)) << id;
    }
    EXPECT_FALSE(gui.getInterfaceByName("missing")) << "its class came with the library that failed";
    EXPECT_TRUE(shown().empty()) << "nothing is shown before a mode has loaded";
    EXPECT_EQ(gui.appWidth(), 1400);
    EXPECT_EQ(gui.appHeight(), 768);
}

TEST_F(GuiManagerTest, WithoutItsListOrWithAnEmptyOneItNeverGetsReady) {
    for (const std::string list : {"gui/no-such-list.xml", "gui/empty.xml"}) {
        SCOPED_TRACE(list);
        start(list);
        // That something never happens can't be awaited as a condition, so a fixed stretch of loop
        // time passes before the count is read. The count runs over both lists and has to stay 0
        // throughout.
        runFor(5000);
        EXPECT_EQ(sent[CGUIManagerEvent::GUI_READY], 0);
    }
}

TEST_F(GuiManagerTest, EachModeShowsItsInterfacesOnTheirLayers) {
    start();
    ASSERT_TRUE(ready());
    struct Case {
        std::string name;
        std::optional<std::vector<std::string>> config;
        std::map<std::string, std::vector<std::string>> shown;
    };
    // The cases run in order on the same managers, so each also checks that the interfaces of the
    // one before were taken down. The empty list, for example, must clear the "top" and "bottom"
    // of the second case. "nowhere" is on the default list and still ends up on no layer.
    const std::vector<Case> cases = {
        {"the default list", std::nullopt, {{LAYER_GUI, {"top", "center"}}}},
        {"its own list", std::vector<std::string>{"bottom", "top"}, {{LAYER_GUI, {"top"}}, {LAYER_POPUP, {"bottom"}}}},
        {"an empty list", std::vector<std::string>{}, {}},
        {"the default list again", std::nullopt, {{LAYER_GUI, {"top", "center"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh mode for each case, since loading the current one again would do nothing.
        const auto mode = std::make_shared<FixtureMode>(c.config);
        modes.loadGameMode(mode);
        EXPECT_TRUE(mode->isActive());
        // Loading has only activated the mode; its interfaces are shown once it reports itself
        // loaded.
        mode->loaded();
        auto now = shown();
        // The loop sees only layers that hold something: an unexpected one makes at() throw, and
        // an expected one left empty is caught by the size check below.
        for (auto& [layer, ids] : now) {
            EXPECT_THAT(ids, UnorderedElementsAreArray(c.shown.at(layer))) << layer;
        }
        EXPECT_EQ(now.size(), c.shown.size());
    }
}

TEST_F(GuiManagerTest, InterfacesKeepToTheirAnchorsAtEveryStageSize) {
    start();
    ASSERT_TRUE(ready());
    // Names all three, as "bottom" would not come with the default list.
    const auto mode = std::make_shared<FixtureMode>(std::vector<std::string>{"top", "center", "bottom"});
    modes.loadGameMode(mode);
    mode->loaded();
    struct Case {
        platform::Size size;
        std::map<std::string, runtime::Point> at;
    };
    // At 760 by 640 everything sits at 0,0, and beyond that the spare room is shared out by
    // anchor. At 1024 by 768 the spare room is 264 by 128: the top right anchor takes all 264
    // across, the centre takes half of each, 132 and 64, and the bottom left takes all 128 down.
    // The last size grows again from the smallest, so positions can't merely shrink.
    const std::vector<Case> cases = {
        {{1024, 768}, {{"top", {264, 0}}, {"center", {132, 64}}, {"bottom", {0, 128}}}},
        {{760, 640}, {{"top", {0, 0}}, {"center", {0, 0}}, {"bottom", {0, 0}}}},
        {{1400, 768}, {{"top", {640, 0}}, {"center", {320, 64}}, {"bottom", {0, 128}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width);
        resize(c.size);
        for (const auto& [id, point] : c.at) {
            EXPECT_EQ(gui.getInterfaceByName(id)->x(), point.x) << id;
            EXPECT_EQ(gui.getInterfaceByName(id)->y(), point.y) << id;
        }
    }
    // Follows from the last size: minus half the spare room, (1400 - 760) / 2 = 320 and (768 -
    // 640) / 2 = 64.
    EXPECT_EQ(gui.offsetX(), -320);
    EXPECT_EQ(gui.offsetY(), -64);
}

TEST_F(GuiManagerTest, FullScreenIsLeftForAPageCallAndComesBackAfter) {
    start();
    ASSERT_TRUE(ready());
    // The bridge announces the call as CALL_MADE on the GUI manager, and the hub relays it back as
    // FUNCTION_CALL_JS.
    const auto pageCall = [] { CJScriptCOM().setPage(CJScriptCOM::PAGE_HELP); };

    pageCall();
    EXPECT_EQ(sent[CGUIManagerEvent::GUI_SWITCH_FULLSCREEN], 0) << "in the normal state a page call changes nothing";

    press("fullscreen");
    runFor(1);
    ASSERT_TRUE(gui.isFullscreen());
    pageCall();
    EXPECT_EQ(sent[CGUIManagerEvent::GUI_SWITCH_FULLSCREEN], 1);
    // The test takes the device out of full screen itself; the check that follows is what brings
    // it back.
    platform.screen().setFullScreen(false);
    runFor(1);
    gui.checkFullScreenState();
    runFor(1);
    EXPECT_TRUE(gui.isFullscreen()) << "back to full screen once the page call is over";
    gui.checkFullScreenState();
    runFor(1);
    EXPECT_TRUE(gui.isFullscreen()) << "only once";

    press("fullscreen");
    runFor(1);
    EXPECT_FALSE(gui.isFullscreen());
}

TEST_F(GuiManagerTest, ZoomsReachEveryInterface) {
    start();
    ASSERT_TRUE(ready());
    press("zoom_in");
    press("zoom_in");
    press("zoom_out");
    // No mode was loaded, so none of these is on a layer, and still each hears every zoom. Counts
    // of exactly 2 and 1 also show that "bottom" and "nowhere" are separate objects.
    for (const char* id : {"top", "center", "bottom", "nowhere"}) {
        EXPECT_EQ(interface(id).zoomsIn, 2) << id;
        EXPECT_EQ(interface(id).zoomsOut, 1) << id;
    }
}

// Needs neither start() nor the GUI's pack: the mode manager works on its own, and its events are
// heard in the order they are sent.
TEST_F(GuiManagerTest, AModeSwitchesOnlyWhenItChangesOrIsForced) {
    std::vector<std::string> heard;
    for (const char* type :
         {CGameModeEvent::GAMEMODE_CHANGED, CGameModeEvent::GAMEMODE_LOADED, CGameModeEvent::GAMEMODE_DISPLAYED}) {
        modes.addEventListener(type, *options, [&](runtime::Event& event) { heard.push_back(event.type()); });
    }
    const auto first = std::make_shared<FixtureMode>(std::nullopt);
    const auto second = std::make_shared<FixtureMode>(std::nullopt);
    modes.loadGameMode(first);
    modes.loadGameMode(first);
    EXPECT_EQ(heard, std::vector<std::string>{CGameModeEvent::GAMEMODE_CHANGED}) << "the current mode again: nothing";
    first->loaded();
    first->loaded();
    CGameModeEvent displayed(CGameModeEvent::GAMEMODE_DISPLAYED);
    first->dispatchEvent(displayed);
    EXPECT_EQ(heard, (std::vector<std::string>{CGameModeEvent::GAMEMODE_CHANGED, CGameModeEvent::GAMEMODE_LOADED,
                                               CGameModeEvent::GAMEMODE_DISPLAYED}))
        << "each is passed on once";

    // Set by hand so that the switch has something to reset.
    modes.setCurrentModeIsDisplayed(true);
    modes.loadGameMode(second);
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(second->isActive());
    EXPECT_EQ(CGameModeManager::previousMode(), first);
    EXPECT_FALSE(modes.currentModeIsDisplayed());

    heard.clear();
    // A forced reload runs the whole switch, so the mode becomes its own predecessor.
    modes.loadGameMode(second, true);
    EXPECT_TRUE(second->isActive()) << "forced, it is deactivated and activated again";
    EXPECT_EQ(CGameModeManager::previousMode(), second);
    EXPECT_EQ(heard, std::vector<std::string>{CGameModeEvent::GAMEMODE_CHANGED});
}

TEST(FrameworkPackageTest, NamesTheBridgeTheGuiManagerAndTheWebServiceClient) {
    Factory::registerPackage(MainPackage());
    EXPECT_TRUE(Factory::getSingleton<CJScriptCOM>("JScriptCOM"));
    EXPECT_EQ(Factory::getSingleton<CGUIManager>("GUIManager").get(), &CGUIManager::getInstance());
    EXPECT_THROW(
        {
            try {
                // An instance already exists through the calls above, which is what makes the
                // constructor refuse. The inner catch checks the text and rethrows, so that the
                // outer macro still sees the exception's type.
                CGUIManager second;
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(),
                             "CGUIManager already instanciated, please use "
                             "Factory.getSingleton('GUIManager') intead of new...");
                throw;
            }
        },
        std::logic_error);
    const auto client = std::dynamic_pointer_cast<CWebServiceClient>(
        Factory::getNewInstance("WebServiceClient", {std::string("http://127.0.0.1/ws")}));
    ASSERT_TRUE(client);
    EXPECT_EQ(client->serviceURL(), "http://127.0.0.1/ws");
    EXPECT_FALSE(Factory::getNewInstance("WebServiceClient")) << "a client needs its URL";
    // A plain TEST has no fixture to do this, and the instances would otherwise live on into the
    // next test.
    Singletons::tearDown();
}

} // namespace
} // namespace plime
