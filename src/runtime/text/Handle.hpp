#pragma once

#include <memory>

namespace runtime {

/// Releases a C library handle with the function that library gives for it.
template <auto Release>
struct ReleaseWith {
    template <typename T>
    void operator()(T* handle) const {
        Release(handle);
    }
};

/// Sole ownership of a C handle: `Handle<PangoLayout, g_object_unref>`.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;

} // namespace runtime
