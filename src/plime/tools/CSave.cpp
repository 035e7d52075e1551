/*
 * Passes whole texts to the platform's file layer, fetched afresh on each call; a missing file and
 * an empty one both load as an empty string.
 */
#include "plime/tools/CSave.hpp"

#include "platform/Files.hpp"
#include "runtime/Runtime.hpp"

namespace plime {

namespace {
platform::Files& files() {
    return runtime::Runtime::current().platform().files();
}
} // namespace

void CSave::saveFile(std::string_view path, std::string_view text) {
    files().writeDocument(path, text);
}

std::string CSave::loadFile(std::string_view path) {
    return files().readDocument(path).value_or(std::string());
}

} // namespace plime
