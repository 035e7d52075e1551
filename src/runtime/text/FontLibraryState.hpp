#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include "runtime/text/FontLibrary.hpp"
#include "runtime/text/Handle.hpp"

namespace runtime {

using PangoContextHandle = Handle<PangoContext, g_object_unref>;

struct FontLibrary::State {
    Handle<FcConfig, FcConfigDestroy> config;
    Handle<PangoFontMap, g_object_unref> fontMap;

    /// Unhinted, in design units and in one language, so that a layout measures the same at every scale, on every
    /// machine and in every locale.
    PangoContextHandle newContext() const;
};

} // namespace runtime
