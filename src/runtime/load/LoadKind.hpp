/*
 * Selects how `LoadDecoder` treats a file: raw bytes, picture or library.
 */
#pragma once

namespace runtime {

enum class LoadKind { Text, Binary, Picture, Library };

} // namespace runtime
