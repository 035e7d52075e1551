// Reads the command line, builds the desktop platform and runs what it shows.

#include <iostream>
#include <variant>

#include "desktop/DesktopPlatform.hpp"
#include "desktop/options/Options.hpp"
#include "platform/System.hpp"
#include "runtime/Runtime.hpp"
#include "showcase/TestScene.hpp"

int main(int argc, char** argv) {
    const desktop::OptionDefaults defaults{{MIRTEL_ASSETS_DIR, MIRTEL_GENERATED_DIR}, {}, MIRTEL_VERSION};
    const auto parsed = desktop::parseOptions(argc, argv, defaults);
    if (const auto* exit = std::get_if<desktop::OptionsExit>(&parsed)) {
        (exit->code == 0 ? std::cout : std::cerr) << exit->text << '\n';
        return exit->code;
    }
    const auto& options = std::get<desktop::Options>(parsed);
    try {
        desktop::DesktopPlatform platform(options);
        runtime::Runtime runtime(platform);
        // Goes before the runtime, and the framework's shared objects with it.
        const auto scene = showcase::TestScene::start(runtime);
        runtime.run();
    } catch (const std::exception& error) {
        std::cerr << "mirtel: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
