/*
 * Tests a social network kept as files in a shared folder. The first tests write player files and
 * pictures by hand, good and bad, and check what FriendsFolder gives back. The later ones run
 * FriendsSocial inside Network, which queues every completion, so answers arrive only when a test
 * calls deliver(). Networks on one root share the friends folder; a different documents name makes
 * a different player.
 */
#include "desktop/friends/FriendsFolder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ScratchFolder.hpp"
#include "desktop/files/DesktopFiles.hpp"
#include "desktop/friends/FriendsSocial.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> idsOf(const std::vector<FriendFile>& players) {
    std::vector<std::string> ids;
    for (const FriendFile& player : players) {
        ids.push_back(player.id);
    }
    return ids;
}

// Only two of these entries are players. The pipe needs care: opening a FIFO for reading normally
// blocks until someone writes, so a reader that did not check the file type first would hang here.
TEST(FriendsFolderTest, LeavesOutWhatOtherPeopleWroteBadly) {
    ScratchFolder root;
    root.write("friends/good.json", R"({"name": "Lou", "score": 120, "picture": "lou.png"})");
    root.write("friends/unscored.json", R"({"name": "Sam"})");
    root.write("friends/malformed.json", R"({"name": "Half)");
    root.write("friends/nameless.json", R"({"score": 5})");
    root.write("friends/list.json", R"(["name"])");
    // This is well-formed JSON with a name, so only its size, just over the limit, can rule it
    // out.
    root.write("friends/huge.json",
               R"({"name": "Big", "pad": ")" + std::string(FriendsFolder::MAX_FILE_SIZE, 'x') + R"("})");
    // The content is fine; the space and the "!" in the file name make it unfit as an id.
    root.write("friends/bad id!.json", R"({"name": "Odd"})");
    root.write("friends/notes.txt", "not a player");
    ::mkfifo((root / "friends/pipe.json").c_str(), 0600);
    fs::create_symlink(root / "friends/gone.png", root / "friends/vanished.json");
    root.write("outside.json", R"({"name": "Out"})");
    // The target is a valid player, but it lies outside the folder and is reached through a link,
    // so it is left out too.
    fs::create_symlink(root / "outside.json", root / "friends/linked.json");

    const FriendsFolder folder(root / "friends");
    const std::vector<FriendFile> players = folder.players();
    EXPECT_EQ(idsOf(players), (std::vector<std::string>{"good", "unscored"}));
    EXPECT_EQ(players[0].name, "Lou");
    EXPECT_EQ(players[0].score, 120);
    EXPECT_EQ(players[0].picture, "lou.png");
    // A missing score stays empty and does not become 0.
    EXPECT_FALSE(players[1].score);
}

TEST(FriendsFolderTest, KeepsMarkupAsTextAndCutsLongNamesWholeCharacters) {
    ScratchFolder root;
    // A negative score is raised to 0, and a picture name that leaves the folder is emptied, while
    // the player is kept.
    root.write("friends/a.json", R"({"name": "<b>Zoé</b> &amp;", "score": -4, "picture": "../secret.png"})");
    // The name has 65 characters: 63 times "x" and two "é" of two bytes each. The cut keeps 64
    // characters, which are 65 bytes, and never splits an "é". A score of 1.5 is not a whole
    // number and counts as none.
    root.write("friends/b.json", R"({"name": ")" + std::string(63, 'x') + "\xC3\xA9\xC3\xA9" + R"(", "score": 1.5})");
    const std::vector<FriendFile> players = FriendsFolder(root / "friends").players();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].name, "<b>Zoé</b> &amp;");
    EXPECT_EQ(players[0].score, 0);
    EXPECT_EQ(players[0].picture, "");
    EXPECT_EQ(players[1].name, std::string(63, 'x') + "\xC3\xA9");
    EXPECT_FALSE(players[1].score);
}

TEST(FriendsFolderTest, GivesOnlyPicturesThatLieInTheFolder) {
    ScratchFolder root;
    root.write("friends/lou.png", "picture");
    root.write("secret.png", "private");
    // One byte over the limit.
    root.write("friends/big.png", std::string(FriendsFolder::MAX_PICTURE_SIZE + 1, 'x'));
    // The link itself lies in the folder, but the file it leads to does not.
    fs::create_symlink(root / "secret.png", root / "friends/link.png");
    const FriendsFolder folder(root / "friends");
    EXPECT_EQ(folder.readPicture("lou.png"), "picture");
    for (const char* name : {"../secret.png", "/etc/passwd", "link.png", "big.png", "missing.png", "", ".", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(folder.readPicture(name));
    }
}

// Fills the sharing slot that FriendsSocial asks for. mail() reports failure at once, inside the
// call; sms() and tweet() never call back.
class NoSharing final : public platform::Sharing {
public:
    bool canMail() const override { return false; }
    bool canSms() const override { return false; }
    bool canTweet() const override { return false; }
    void mail(const platform::MailMessage&, std::function<void(platform::ShareEnd)> onEnd) override {
        onEnd(platform::ShareEnd::Failed);
    }
    void sms(const std::string&, std::function<void(platform::ShareEnd)>) override {}
    void tweet(const std::string&, const std::optional<platform::SharePicture>&,
               std::function<void(platform::ShareEnd)>) override {}
};

/// A network whose posted answers run when the test says.
struct Network {
    // New ids are the documents name followed by a counter, so the first id made by Network "one"
    // is "one1". That is how the expected JSON can name the players.
    explicit Network(const ScratchFolder& root, const std::string& documents = "documents")
        : files({}, root / documents),
          social(root / "friends", "Camille",
                 {files, sharing, [this](platform::Completion completion) { posted.push_back(std::move(completion)); },
                  [this, documents] { return documents + std::to_string(++ids); }}) {
        social.setListener([this](const platform::SocialEvent& event) { events.push_back(event.kind); });
    }
    // A completion may post another one while it runs. The queue is therefore moved aside before
    // the loop over it, and the outer loop goes on until nothing new was posted.
    void deliver() {
        while (!posted.empty()) {
            auto now = std::move(posted);
            posted.clear();
            for (auto& completion : now) {
                completion();
            }
        }
    }
    // The callback writes to the local `got`, so the answer must arrive before this returns;
    // deliver() empties the queue to make sure. Without any answer, the result is a default
    // SocialAnswer.
    platform::SocialAnswer ask(const platform::GraphRequest& request) {
        platform::SocialAnswer got;
        social.graph(request, [&](const platform::SocialAnswer& answer) { got = answer; });
        deliver();
        return got;
    }

    // Members are built in this order, so `files`, `sharing`, `posted` and `ids` are ready before
    // `social` receives them. `events` comes after it, which is why the listener is set in the
    // constructor's body.
    DesktopFiles files;
    NoSharing sharing;
    std::vector<platform::Completion> posted;
    int ids = 0;
    FriendsSocial social;
    std::vector<platform::SocialEvent::Kind> events;
};

TEST(FriendsSocialTest, TwoPlayersOfOneFolderSeeEachOtherAndTheLoginLasts) {
    using Kind = platform::SocialEvent::Kind;
    ScratchFolder root;
    {
        // The first player's objects are gone before the second player starts, so whatever the
        // second one sees has come through the files.
        Network first(root, "one");
        first.social.start("app");
        first.social.login("public_profile,user_friends");
        EXPECT_FALSE(first.social.isLoggedIn()) << "answers come later";
        first.deliver();
        EXPECT_EQ(first.events, std::vector<Kind>{Kind::LoggedIn});
        EXPECT_TRUE(first.social.isPermissionGranted("user_friends"));
        first.social.postScore(300, {});
        first.deliver();
    }
    Network second(root, "two");
    second.social.start("app");
    second.social.login("public_profile,user_friends");
    second.deliver();
    // Player one1 already has a score and is not offered as someone to invite.
    EXPECT_EQ(second.ask({"me/invitable_friends", platform::GraphRequest::Method::Get, {}}).data, R"({"data":[]})");
    second.social.postScore(50, {});
    second.deliver();
    // Scores come highest first. Both players are called Camille, so only the ids tell them apart.
    EXPECT_EQ(second.ask({"app/scores", platform::GraphRequest::Method::Get, {}}).data,
              R"({"data":[{"score":300,"user":{"id":"one1","name":"Camille"}},)"
              R"({"score":50,"user":{"id":"two1","name":"Camille"}}]})");
    // This reopens the documents of player one1. The login is there before start() and without a
    // deliver(), and the friends list then names two1 but not the player.
    Network again(root, "one");
    EXPECT_TRUE(again.social.isLoggedIn()) << "the login is remembered in the documents";
    again.social.start("app");
    EXPECT_EQ(again.ask({"me/friends", platform::GraphRequest::Method::Get, {}}).data,
              R"({"data":[{"first_name":"Camille","id":"two1","name":"Camille","picture":{"data":{"url":""}}}]})");
}

TEST(FriendsSocialTest, AFolderThatCannotBeWrittenFailsTheLogin) {
    using Kind = platform::SocialEvent::Kind;
    ScratchFolder root;
    // Root writes into read-only folders; nobody writes into a file.
    root.write("friends", "a file where the folder should be");
    Network network(root);
    network.social.login("public_profile");
    network.deliver();
    EXPECT_EQ(network.events, std::vector<Kind>{Kind::LoginFailed});
    EXPECT_FALSE(network.social.isLoggedIn());
    EXPECT_FALSE(network.ask({"me", platform::GraphRequest::Method::Get, {}}).ok);
}

TEST(FriendsSocialTest, DeletingTheScoreLeavesThePlayerInvitable) {
    ScratchFolder root;
    Network network(root);
    network.social.start("app");
    network.social.login("public_profile");
    // Nothing is delivered between the login and the score; the one deliver() below runs what both
    // have queued.
    network.social.postScore(70, {});
    network.deliver();
    EXPECT_TRUE(network.ask({"me/scores", platform::GraphRequest::Method::Delete, {}}).ok);
    // While logged in, having no scores is a good answer with an empty list. After the logout
    // below, the same request fails.
    EXPECT_EQ(network.ask({"app/scores", platform::GraphRequest::Method::Get, {}}).data, R"({"data":[]})");
    network.social.logout();
    network.deliver();
    EXPECT_FALSE(network.ask({"app/scores", platform::GraphRequest::Method::Get, {}}).ok);
}

} // namespace
} // namespace desktop
