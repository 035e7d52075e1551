/*
 * Checks that the asset folders follow from the program's path, and that the running program can
 * find that path.
 */
#include "desktop/options/AssetFolders.hpp"

#include <gtest/gtest.h>

#include "ScratchFolder.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(AssetFoldersTest, AnInstalledGameUsesItsShareFolderAloneElseTheBuiltOnes) {
    ScratchFolder root;
    root.write("installed/bin/mirtel", "");
    root.write("installed/share/mirtel/i18n/fr/i18n.xml", "<dico/>");
    root.write("build/release/mirtel", "");
    const std::vector<std::string> built{root / "assets", root / "generated"};

    // The expected path is made canonical too, so a scratch folder reached through a symbolic link
    // still compares equal.
    EXPECT_EQ(defaultAssetFolders(root / "installed/bin/mirtel", built),
              std::vector<std::string>{fs::canonical(root / "installed/share/mirtel").string()});
    // A build folder has no share/ beside it: the source tree's folders stay.
    EXPECT_EQ(defaultAssetFolders(root / "build/release/mirtel", built), built);
    // With an empty program path there is nothing to search beside, and the given folders are
    // kept.
    EXPECT_EQ(defaultAssetFolders({}, built), built);
}

TEST(AssetFoldersTest, FindsTheRunningProgram) {
    const fs::path self = runningExecutable();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(fs::is_regular_file(self));
    // Tied to the name of the test executable: renaming that target breaks this line.
    EXPECT_EQ(self.filename(), "desktop_tests");
}

} // namespace
} // namespace desktop
