/*
 * Keeps named sprites as children of one global container and routes objects to them by layer
 * name. The map serves only to find a layer; the stacking order is the child order inside the
 * container, so position changes go there and never touch the map. The container exists from
 * construction, so layers can be made and filled before setStage attaches it. Most calls with an
 * unknown name do nothing, but adding an object creates the layer.
 */
#include "plime/display/CLayerManager.hpp"

#include <stdexcept>

#include "plime/debug/CDebug.hpp"
#include "runtime/display/Stage.hpp"

namespace plime {

CLayerManager::CLayerManager() {
    claim("CLayerManager");
}

void CLayerManager::addLayers(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        addLayer(name);
    }
}

void CLayerManager::addLayer(const std::string& name, int index) {
    if (m_layers.contains(name)) {
        return;
    }
    auto layer = std::make_shared<runtime::Sprite>();
    layer->setName(name);
    // An index counts from the bottom: with A and B in place, adding C at 1 gives A, C, B.
    if (index < 0) {
        m_globalContainer->addChild(layer);
    } else {
        m_globalContainer->addChildAt(layer, index);
    }
    m_layers.emplace(name, std::move(layer));
}

void CLayerManager::removeLayer(const std::string& name) {
    const auto found = m_layers.find(name);
    if (found == m_layers.end()) {
        return;
    }
    // Objects are detached first, so they do not stay in the layer if a caller still holds it.
    // This leaves the map alone, so the iterator remains valid for the erase below.
    clearLayer(name);
    m_globalContainer->removeChild(found->second.get());
    m_layers.erase(found);
}

void CLayerManager::clearLayer(const std::string& name) {
    if (auto layer = getLayer(name)) {
        // Children move down as the lowest is taken out, so index 0 is removed until none is left.
        while (layer->numChildren() > 0) {
            layer->removeChildAt(0);
        }
    }
}

void CLayerManager::hideLayer(const std::string& name) {
    if (auto layer = getLayer(name)) {
        layer->setVisible(false);
    }
}

void CLayerManager::showLayer(const std::string& name) {
    if (auto layer = getLayer(name)) {
        layer->setVisible(true);
    }
}

// The map's transparent comparison finds a string_view without building a string.
std::shared_ptr<runtime::Sprite> CLayerManager::getLayer(std::string_view name) const {
    const auto found = m_layers.find(name);
    return found == m_layers.end() ? nullptr : found->second;
}

void CLayerManager::changerLayerPosition(const std::string& name, int index) {
    if (auto layer = getLayer(name)) {
        m_globalContainer->setChildIndex(layer.get(), index);
    }
}

int CLayerManager::getLayerPosition(std::string_view name) const {
    const auto layer = getLayer(name);
    return layer ? m_globalContainer->getChildIndex(layer.get()) : -1;
}

void CLayerManager::addChild(std::shared_ptr<runtime::DisplayObject> object, const std::string& layer) {
    addChildAt(std::move(object), layer, -1);
}

void CLayerManager::addChildAt(std::shared_ptr<runtime::DisplayObject> object, const std::string& layer, int index) {
    if (!m_layers.contains(layer)) {
        addLayer(layer);
        // A new layer is empty, so a requested place such as 3 would not exist in it.
        index = -1;
    }
    const auto container = getLayer(layer);
    if (index < 0) {
        container->addChild(std::move(object));
    } else {
        container->addChildAt(std::move(object), index);
    }
}

void CLayerManager::removeChild(const runtime::DisplayObject& object) {
    if (const auto info = getChildInfo(object)) {
        // The name has just been read from the map, so the layer is there and needs no null check.
        getLayer(info->layerID)->removeChild(&object);
    }
}

std::optional<CLayerChildInfo> CLayerManager::getChildInfo(const runtime::DisplayObject& object) const {
    // Layers are searched in name order, not stacking order; a negative index means the object is
    // no direct child of that layer.
    for (const auto& [name, layer] : m_layers) {
        if (const int index = layer->getChildIndex(&object); index >= 0) {
            return CLayerChildInfo{name, index};
        }
    }
    return std::nullopt;
}

void CLayerManager::setStage(std::shared_ptr<runtime::DisplayObjectContainer> stage) {
    if (!stage) {
        throw std::invalid_argument("The _stage parameter cannot be null.");
    }
    m_stage = std::move(stage);
    m_stage->addChild(m_globalContainer);
}

void CLayerManager::setStageQuality(std::string_view quality) {
    if (!m_stage) {
        return;
    }
    // The container given to setStage may not be attached to a stage itself, in which case the
    // quality is not passed on.
    if (auto* stage = m_stage->stage()) {
        if (!stage->setQuality(quality)) {
            CDebug::logf(CDebug::TRACE_WARNING, "{} is no rendering quality", quality);
        }
    }
}

// Replaces the former offset and scale instead of adding to them. With offset x 100 and scale 2, a
// design x of 50 lands at 100 + 50 * 2 = 200.
void CLayerManager::resize(runtime::Point offset, double scale) {
    m_globalContainer->setX(offset.x);
    m_globalContainer->setY(offset.y);
    m_globalContainer->setScaleX(scale);
    m_globalContainer->setScaleY(scale);
}

} // namespace plime
