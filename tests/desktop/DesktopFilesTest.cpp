/*
 * Runs DesktopFiles against a scratch folder holding two asset folders and one documents folder.
 * The tests lay out files directly on disk, then check which content is found, that refused paths
 * and unreadable files throw FileError, and that a failed write leaves the earlier document in
 * place.
 */
#include "desktop/files/DesktopFiles.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "ScratchFolder.hpp"

namespace desktop {
namespace {

using platform::FileError;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct DesktopFilesTest : testing::Test {
    ScratchFolder root;
    // The order of the asset folders matters: the first one that has a file wins.
    DesktopFiles files{{root / "assets", root / "generated"}, root / "documents"};
};

TEST_F(DesktopFilesTest, AnAssetComesFromTheFirstFolderThatHasIt) {
    root.write("assets/a/both.txt", "first");
    root.write("generated/a/both.txt", "second");
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string built = root.write("generated/built.ogg", std::string("a\0b", 3));

    // No folder b exists, so the dots have to be resolved in the text of the path before the disk
    // is asked.
    EXPECT_EQ(files.readAsset("./b/../a/both.txt"), "first");
    EXPECT_EQ(files.readAsset("built.ogg"), std::string("a\0b", 3));
    EXPECT_EQ(files.locateAsset("built.ogg"), built);
    EXPECT_THAT([&] { files.locateAsset("a/none.txt"); }, ThrowsMessage<FileError>(HasSubstr("a/none.txt")));
}

TEST_F(DesktopFilesTest, NoPathLeavesItsFolder) {
    const std::string secret = root.write("secret", "kept");
    root.write("assets/a/file", "");
    // The last path has a zero byte after "a/file". A C call would stop there and open that file,
    // which exists, so the path must be refused before it gets that far.
    for (const std::string& path : std::vector<std::string>{"../secret", "a/../../secret", secret, "", ".", "a/",
                                                            std::string("a/file\0.xml", 11)}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(files.readAsset(path), FileError);
        EXPECT_THROW(files.readDocument(path), FileError);
        EXPECT_THROW(files.writeDocument(path, "x"), FileError);
        EXPECT_THROW(files.offerToSave(path, "x"), FileError);
    }
}

TEST_F(DesktopFilesTest, AnUnreadableDocumentIsNotAMissingOne) {
    std::filesystem::resize_file(root.write("documents/huge", ""), DesktopFiles::MAX_FILE_SIZE + 1);
    // Opening a pipe for reading normally blocks until a writer comes, so this document has to be
    // refused without waiting.
    ASSERT_EQ(::mkfifo((root / "documents/pipe").c_str(), 0600), 0);

    EXPECT_EQ(files.readDocument("game/save"), std::nullopt);
    EXPECT_THROW(files.readDocument("huge"), FileError);
    EXPECT_THROW(files.readDocument("pipe"), FileError);
}

TEST_F(DesktopFilesTest, AWriteThatFailsHalfWayKeepsThePreviousContent) {
    files.writeDocument("game/save", "first");
    files.writeDocument("game/save", "old");

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes are fewer than the text written below. The hard limit stays as it was, so the
    // usual limit can be set again.
    const rlimit tiny{4, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // EXPECT_THROW does not leave the test on failure, so the limit and the handler are restored
    // in either case.
    EXPECT_THROW(files.writeDocument("game/save", "more than fits"), FileError);
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(files.readDocument("game/save"), "old");
    // The save is the only entry, so the failed write left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "documents/game"), {}), 1);
}

} // namespace
} // namespace desktop
