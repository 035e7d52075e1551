#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plime/Singletons.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/Object.hpp"

namespace plime {

/// Where an object sits: its layer, and its place among that layer's children (0 = bottom).
struct CLayerChildInfo {
    std::string layerID;
    int index = 0;
};

/// Named layers in one global container on the stage, later layers above earlier ones. Callers name a layer rather
/// than hold it, and the whole stack is moved and scaled to the screen at once, so views work in design units.
class CLayerManager final : public runtime::Object, public Singleton<CLayerManager> {
public:
    /// Throws when a manager already exists.
    CLayerManager();

    void addLayers(const std::vector<std::string>& names);
    /// On top for an index of -1 or below; an existing name stays where it is.
    void addLayer(const std::string& name, int index = -1);
    void removeLayer(const std::string& name);
    void clearLayer(const std::string& name);
    void hideLayer(const std::string& name);
    void showLayer(const std::string& name);
    /// Null for a name that is no layer.
    std::shared_ptr<runtime::Sprite> getLayer(std::string_view name) const;
    /// Nothing for a name that is no layer.
    void changerLayerPosition(const std::string& name, int index);
    /// -1 for a name that is no layer.
    int getLayerPosition(std::string_view name) const;

    /// On top of the layer, which is made on top of the stack when missing.
    void addChild(std::shared_ptr<runtime::DisplayObject> object, const std::string& layer);
    /// At `index` of an existing layer (on top for -1 or below); on top of a layer made for it.
    void addChildAt(std::shared_ptr<runtime::DisplayObject> object, const std::string& layer, int index = -1);
    /// Only objects added directly to a layer are found.
    void removeChild(const runtime::DisplayObject& object);
    std::optional<CLayerChildInfo> getChildInfo(const runtime::DisplayObject& object) const;

    const std::shared_ptr<runtime::DisplayObjectContainer>& stage() const { return m_stage; }
    /// Puts the global container on top of it; throws for null.
    void setStage(std::shared_ptr<runtime::DisplayObjectContainer> stage);
    /// Passes a rendering-quality name to the stage that holds the layers, once one is set.
    void setStageQuality(std::string_view quality);
    const std::shared_ptr<runtime::Sprite>& globalContainer() const { return m_globalContainer; }

    void resize(runtime::Point offset, double scale);

private:
    std::shared_ptr<runtime::DisplayObjectContainer> m_stage;
    std::shared_ptr<runtime::Sprite> m_globalContainer = std::make_shared<runtime::Sprite>();
    std::map<std::string, std::shared_ptr<runtime::Sprite>, std::less<>> m_layers;
};

} // namespace plime
