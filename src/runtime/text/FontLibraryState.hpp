#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include "runtime/text/FontLibrary.hpp"
#include "runtime/text/Handle.hpp"

namespace runtime {

using PangoContextHandle = Handle<PangoContext, g_object_unref>;

struct FontLibrary::State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    /// Frees the font map's caches and its hold on the configuration, which unreferencing alone leaves behind.
    ~State();

    Handle<FcConfig, FcConfigDestroy> config;
    Handle<PangoFontMap, g_object_unref> fontMap;

    /// Unhinted, in design units and in one language, so that a layout measures the same at every scale, on every
    /// machine and in every locale.
    PangoContextHandle newContext() const;
};

} // namespace runtime
