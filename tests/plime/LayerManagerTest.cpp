/*
 * Checks the layer manager's stack of named containers: how it is built and reordered, how objects
 * move between layers, and how scale and visibility apply. The layers are children of one global
 * container that setStage() puts on the stage, and a layer can be added before that. Adding to an
 * unknown layer creates it, while the calls that only query, clear, hide or remove do not.
 */
#include <string>
#include <vector>

#include "RuntimeFixture.hpp"
#include "plime/display/CLayerManager.hpp"

namespace plime {
namespace {

// From bottom to top, the same order as the container's children.
const std::vector<std::string> GAME_LAYERS{"LAYER_BASE",   "LAYER_GAME",  "LAYER_GUI",    "LAYER_PAUSE",
                                           "LAYER_ACHIEV", "LAYER_POPUP", "LAYER_CONSOLE"};

struct LayerManagerTest : RuntimeTest {
    CLayerManager& layers = CLayerManager::getInstance();

    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (const auto& layer : layers.globalContainer()->children()) {
            names.push_back(layer->name());
        }
        return names;
    }
    static std::shared_ptr<runtime::Sprite> box() {
        auto sprite = std::make_shared<runtime::Sprite>();
        sprite->graphics().beginFill(0xFF0000);
        sprite->graphics().drawRect(0, 0, 10, 10);
        return sprite;
    }
};

TEST_F(LayerManagerTest, TheGameStackIsBuiltAsStartUpBuildsIt) {
    // Added first, the console starts at the bottom, and its second mention in the list adds no
    // duplicate. With seven layers the move below puts it at index 7 - 1 = 6, which drops
    // LAYER_GUI from 3 to 2.
    layers.addLayer("LAYER_CONSOLE");
    layers.addLayers(GAME_LAYERS);
    layers.setStage(runtime.stageShared());
    layers.changerLayerPosition("LAYER_CONSOLE", layers.globalContainer()->numChildren() - 1);
    EXPECT_EQ(order(), GAME_LAYERS);
    EXPECT_EQ(layers.getLayerPosition("LAYER_GUI"), 2);
    EXPECT_EQ(runtime.stage().getChildAt(runtime.stage().numChildren() - 1), layers.globalContainer());

    // A missing layer is made on top, above the console.
    auto view = box();
    layers.addChild(view, "LAYER_NEW");
    EXPECT_EQ(order().back(), "LAYER_NEW");
    // The repeated "A" leaves the first where it is; had it been moved up, it would stand above
    // "B".
    layers.addLayers({"A", "B", "A"});
    EXPECT_EQ(layers.getLayerPosition("A") + 1, layers.getLayerPosition("B"));

    // "A" and "B" now lie above the old place, so a layer that came back there would not be last.
    layers.removeLayer("LAYER_NEW");
    EXPECT_FALSE(view->parent());
    layers.addChild(view, "LAYER_NEW");
    EXPECT_EQ(order().back(), "LAYER_NEW") << "made afresh on top, not at its old place";
    EXPECT_THROW(layers.setStage(nullptr), std::invalid_argument);
    EXPECT_THROW(CLayerManager(), std::logic_error);
}

TEST_F(LayerManagerTest, ObjectsMoveBetweenLayersAndAreFoundWhereTheyAre) {
    layers.addLayers({"LAYER_GAME", "LAYER_POPUP"});
    auto first = box();
    auto second = box();
    layers.addChild(first, "LAYER_GAME");
    layers.addChildAt(second, "LAYER_GAME", 0);
    EXPECT_EQ(layers.getChildInfo(*second)->index, 0) << "index 0 is below everything the layer holds";
    // Adding to another layer moves the object, with no removal needed first.
    layers.addChild(first, "LAYER_POPUP");
    ASSERT_TRUE(layers.getChildInfo(*first));
    EXPECT_EQ(layers.getChildInfo(*first)->layerID, "LAYER_POPUP");
    layers.removeChild(*first);
    EXPECT_FALSE(layers.getChildInfo(*first));
    // Removing an object that is on no layer is allowed and does nothing.
    layers.removeChild(*first);

    auto third = box();
    layers.addChild(third, "LAYER_GAME");
    // The layer does not exist and index 5 is past its end: it is created and the box still goes
    // in.
    layers.addChildAt(box(), "FRESH", 5);
    EXPECT_EQ(layers.getLayer("FRESH")->numChildren(), 1);
    layers.clearLayer("LAYER_GAME");
    EXPECT_EQ(layers.getLayer("LAYER_GAME")->numChildren(), 0);
    layers.clearLayer("NONE");
    layers.hideLayer("NONE");
    layers.removeLayer("NONE");
    EXPECT_EQ(layers.getLayerPosition("NONE"), -1) << "a missing layer is never made by these";
}

TEST_F(LayerManagerTest, TheStackIsScaledToTheScreenAndHiddenLayersHideLater) {
    layers.setStage(runtime.stageShared());
    // An offset and a scale. A point at 1400, 768 lands at 100 + 1400 * 0.5 = 800 and 0 + 768 *
    // 0.5 = 384, also for objects added afterwards.
    layers.resize({100, 0}, 0.5);
    auto view = box();
    view->setX(1400);
    view->setY(768);
    layers.addChild(view, "LAYER_GAME");
    const runtime::Point shown = view->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(shown.x, 800);
    EXPECT_DOUBLE_EQ(shown.y, 384);

    layers.hideLayer("LAYER_GAME");
    auto later = box();
    layers.addChild(later, "LAYER_GAME");
    // Hiding acts on the layer and leaves each object's own flag alone, so showing the layer
    // brings back whatever was added meanwhile.
    EXPECT_TRUE(later->visible());
    EXPECT_FALSE(layers.getLayer("LAYER_GAME")->visible());
    layers.showLayer("LAYER_GAME");
    EXPECT_TRUE(layers.getLayer("LAYER_GAME")->visible());
}

} // namespace
} // namespace plime

namespace plime {
namespace {

TEST_F(RuntimeTest, TheStageQualityReachesTheStageOnceOneIsSet) {
    auto& layers = CLayerManager::getInstance();
    layers.setStageQuality("low");
    EXPECT_EQ(runtime.stage().quality(), "high") << "no stage set yet";
    layers.setStage(runtime.stageShared());
    // Upper case is accepted, and the stage reports the name in lower case.
    layers.setStageQuality("LOW");
    EXPECT_EQ(runtime.stage().quality(), "low");
    layers.setStageQuality("sharpest");
    EXPECT_EQ(runtime.stage().quality(), "low") << "an unknown name changes nothing";
}

} // namespace
} // namespace plime
