/*
 * Builds a whole DesktopPlatform, first with a video driver that SDL does not know, which must
 * throw, then with the dummy one, whose parts are tried briefly.
 */
#include "desktop/DesktopPlatform.hpp"

#include <gmock/gmock.h>

#include "ScratchFolder.hpp"
#include "platform/Clock.hpp"
#include "platform/Screen.hpp"
#include "platform/Tilt.hpp"

namespace desktop {
namespace {

TEST(DesktopPlatformTest, OpensOnTheDummyDisplayAndSaysWhenThereIsNone) {
    ScratchFolder root;
    Options options;
    options.size = {320, 200};
    options.assetFolders = {root / "assets"};
    options.documentsFolder = root / "documents";

    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    EXPECT_THAT([&] { DesktopPlatform device(options); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("no display: ")));

    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The same options work now, so the failed attempt must leave SDL able to start again.
    DesktopPlatform device(options);
    EXPECT_EQ(device.screen().size(), (platform::Size{320, 200}));
    EXPECT_TRUE(device.screen().canvas().blank);
    // The canvas counts as blank only until the first present.
    device.screen().present({});
    EXPECT_FALSE(device.screen().canvas().blank);
    EXPECT_TRUE(device.tilt().isSupported());
    EXPECT_NE(device.tilt().open(), nullptr);
    EXPECT_LT(device.clock().random(), 1.0);
}

} // namespace
} // namespace desktop
