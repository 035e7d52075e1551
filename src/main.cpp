// Reads the command line, builds the desktop platform and runs the game.

#include <iostream>
#include <variant>

#include "client/startup/Preloader.hpp"
#include "desktop/DesktopPlatform.hpp"
#include "desktop/options/AssetFolders.hpp"
#include "desktop/options/Options.hpp"
#include "platform/System.hpp"
#include "plime/Singletons.hpp"
#include "runtime/Runtime.hpp"

int main(int argc, char** argv) {
    const desktop::OptionDefaults defaults{
        desktop::defaultAssetFolders(desktop::runningExecutable(), {MIRTEL_ASSETS_DIR, MIRTEL_GENERATED_DIR}),
        {},
        MIRTEL_VERSION};
    const auto parsed = desktop::parseOptions(argc, argv, defaults);
    // The parser can ask to stop before any platform is built. Its text goes to standard output
    // for code 0 and to standard error otherwise, and the code becomes the process's own.
    if (const auto* exit = std::get_if<desktop::OptionsExit>(&parsed)) {
        (exit->code == 0 ? std::cout : std::cerr) << exit->text << '\n';
        return exit->code;
    }
    const auto& options = std::get<desktop::Options>(parsed);
    try {
        // Declared before the runtime so that it is destroyed after it: the runtime is built on
        // this platform.
        desktop::DesktopPlatform platform(options);
        runtime::Runtime runtime(platform);
        client::Preloader::start(runtime);
        runtime.run();
        // The game's shared objects go before the runtime they stand on.
        plime::Singletons::tearDown();
    } catch (const std::exception& error) {
        // By now unwinding has destroyed the runtime and the platform, so only the message and
        // exit code 1 remain.
        std::cerr << "mirtel: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
