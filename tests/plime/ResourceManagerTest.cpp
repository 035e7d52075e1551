/*
 * Loads files, libraries and packs through the resource manager and checks who gets an answer,
 * which records stay and which events are raised. A load only queues work, so a test asks first,
 * then lets frames pass with settle() or runUntil(), and only then looks at the results. A loaded
 * record is found by id or by url until it is unloaded or cancelled. Listeners have to be added
 * before frames pass, or their events are missed. The later tests follow a record through the
 * event hub and fill the table of resource paths from a config document.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RuntimeFixture.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/CFinalEvent.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/resources/CConfigResources.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/resources/events/CResourceEvent.hpp"
#include "runtime/raster/Picture.hpp"

namespace plime {
namespace {

constexpr const char* DICTIONARY = "i18n/fr/i18n.xml";
constexpr const char* LIBRARY = "art/widgets";

struct ResourceManagerTest : RuntimeTest {
    // Base classes are built before members, so the manager is asked for once RuntimeTest is
    // ready. The tear-down drops the singletons, so the reference is good for one test only.
    CResourceManager& resources = CResourceManager::getInstance();
    std::shared_ptr<runtime::Object> listener = std::make_shared<runtime::Object>();
    std::vector<std::string> events;

    void recordEvents() {
        for (const char* type :
             {CResourceEvent::FILE_COMPLETE, CResourceEvent::FILE_ERROR, CResourceEvent::PACK_PROGRESS,
              CResourceEvent::PACK_COMPLETE, CResourceEvent::QUEUE_COMPLETE}) {
            resources.addEventListener(type, *listener,
                                       [this](runtime::Event& event) { events.push_back(event.type()); });
        }
    }
    bool settle() {
        return runUntil([&] { return resources.runningCount() == 0; });
    }
};

// The second load joins the first while it still runs: both get the same id, and their callbacks
// run in the order they were asked for. The records are kept as addresses and only compared.
TEST_F(ResourceManagerTest, OneUrlIsReadOnceAndSharedByItsLoads) {
    std::vector<std::string> heard;
    std::vector<const CResourceObject*> records;
    const auto first = resources.load(DICTIONARY, CResourceManager::CURRENT_DOMAIN, [&](const CResourceObject& r) {
        heard.push_back("first");
        records.push_back(&r);
    });
    const auto second = resources.load(DICTIONARY, CResourceManager::CURRENT_DOMAIN, [&](const CResourceObject& r) {
        heard.push_back("second");
        records.push_back(&r);
    });
    EXPECT_EQ(first, second);
    EXPECT_TRUE(heard.empty()) << "a load answers later, never from inside load()";
    ASSERT_TRUE(settle());
    ASSERT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(records[0], records[1]) << "every callback of one load gets the same record";
    ASSERT_TRUE(resources.getLoader(first)->data);
    EXPECT_NE(resources.getLoader(first)->data->find("COMMON_YES"), std::string::npos);
    EXPECT_EQ(resources.getIDFromURL(DICTIONARY), first);

    // Loaded before: the earlier id, whatever id is asked for, answered from memory 10 frames later.
    bool again = false;
    // Read before the load, so that the difference counts the frames from the request to its
    // answer. The comparison is exact: the answer may come neither a frame early nor a frame late.
    const int before = frames;
    const auto third = resources.load(
        DICTIONARY, CResourceManager::CURRENT_DOMAIN, [&](const CResourceObject& r) { again = r.success; },
        "another_id");
    EXPECT_EQ(third, first);
    ASSERT_TRUE(runUntil([&] { return again; }));
    EXPECT_EQ(frames - before, CResourceManager::CACHED_ANSWER_FRAMES);

    // Two owners share the record: once one unloads it, the other's id reaches nothing and the file is read again.
    resources.unload(first);
    EXPECT_FALSE(resources.getLoader(first));
    EXPECT_FALSE(resources.getIDFromURL(DICTIONARY));
    const auto fresh = resources.load(DICTIONARY);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(resources.getLoader(fresh)->data);
}

// Of the three urls the middle one fails. It is still answered, with one FILE_ERROR, but its id
// then finds no record, while the ids before and after it keep theirs. The queue completes once,
// after everything else, and not once per file.
TEST_F(ResourceManagerTest, AFailedFileLeavesNoRecordAndTheOthersStay) {
    recordEvents();
    std::vector<bool> answers;
    std::vector<std::string> ids;
    for (const char* url : {DICTIONARY, "i18n/xx/i18n.xml", "i18n/en/i18n.xml"}) {
        ids.push_back(resources.load(url, CResourceManager::CURRENT_DOMAIN,
                                     [&](const CResourceObject& r) { answers.push_back(r.success); }));
    }
    ASSERT_TRUE(settle());
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_TRUE(resources.getLoader(ids[0]));
    EXPECT_FALSE(resources.getLoader(ids[1]));
    EXPECT_TRUE(resources.getLoader(ids[2]));
    EXPECT_EQ(events.back(), CResourceEvent::QUEUE_COMPLETE);
    EXPECT_EQ(std::count(events.begin(), events.end(), CResourceEvent::FILE_ERROR), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), CResourceEvent::QUEUE_COMPLETE), 1);
}

// The end of the path decides, with a query left out of it: rules.xml?3 is typed like rules.xml. A
// name without an extension, such as soleil_lever, gets TYPE_LOADER, as do menu.clips and bg.png,
// while .atf is read as binary.
TEST_F(ResourceManagerTest, TheUrlChoosesTheLoader) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"MJ/note/rules.xml", CResourceManager::TYPE_URLLOADER},
        {"MJ/note/rules.xml?3", CResourceManager::TYPE_URLLOADER},
        {"MJ/soleil_lever?1", CResourceManager::TYPE_LOADER},
        {"menu/fr/menu.clips", CResourceManager::TYPE_LOADER},
        {"pictures/sky.atf", CResourceManager::TYPE_URLLOADER_BINARY},
        {"data/save.json", CResourceManager::TYPE_URLLOADER},
        {"art/bg.png", CResourceManager::TYPE_LOADER},
    };
    for (const auto& [url, type] : cases) {
        EXPECT_EQ(CResourceManager::typeOf(url), type) << url;
    }
}

// The names in a library resolve only while it is loaded. Each call builds another clip, so one
// and two differ although they share a definition, and after unload() both the name and the id
// find nothing.
TEST_F(ResourceManagerTest, ALibraryBuildsItsClipsUntilUnloaded) {
    bool loaded = false;
    const auto id = resources.load(LIBRARY, CResourceManager::CURRENT_DOMAIN,
                                   [&](const CResourceObject& r) { loaded = r.success; });
    ASSERT_TRUE(settle());
    ASSERT_TRUE(loaded);
    const auto one = resources.getInstanceOf("wide_button");
    const auto two = resources.getInstanceOf("wide_button", "another_domain");
    ASSERT_TRUE(one);
    ASSERT_TRUE(two) << "a name is found in any domain when the named one lacks it";
    EXPECT_NE(one, two);
    EXPECT_EQ(resources.getDefinitionDomain("wide_button"), CResourceManager::CURRENT_DOMAIN);
    EXPECT_FALSE(resources.getInstanceOf("no_such_clip"));
    EXPECT_TRUE(resources.getLoader(id)->content);
    EXPECT_FALSE(resources.getBitmapClone("unknown"));

    resources.unload(id);
    EXPECT_FALSE(resources.getInstanceOf("wide_button"));
    EXPECT_FALSE(resources.getLoader(id));
}

// Gives the bytes of a one-colour PNG by writing it to disk and reading it back. The path is the
// same for each call with one folder, so a later picture overwrites the earlier file, but the
// string returned before is a copy and stays as it was.
std::string pngBytes(int width, int height, const std::string& folder) {
    runtime::Image picture(width, height);
    picture.fill(0xFF2EC4B6);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/picture.png";
    runtime::writePng(picture, path);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Both loads succeed, yet only the small picture has a bitmap, as a side of 8191 is over the
// limit. Code that needs the bitmap has to check getBitmapClone() and not just the success flag.
TEST_F(ResourceManagerTest, APictureComesAsABitmapUnlessItIsTooLarge) {
    const std::string folder = platform.files().documentsFolder();
    platform.http().answer("https://pictures.test/small.png", {200, pngBytes(4, 3, folder), ""});
    platform.http().answer("https://pictures.test/wide.png", {200, pngBytes(8191, 1, folder), ""});
    bool small = false;
    bool wide = false;
    const auto smallId = resources.load("https://pictures.test/small.png", CResourceManager::CURRENT_DOMAIN,
                                        [&](const CResourceObject& r) { small = r.success; });
    const auto wideId = resources.load("https://pictures.test/wide.png", CResourceManager::CURRENT_DOMAIN,
                                       [&](const CResourceObject& r) { wide = r.success; });
    ASSERT_TRUE(settle());
    ASSERT_TRUE(small && wide);
    const auto bitmap = resources.getBitmapClone(smallId);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), 4);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(3, 2), 0xFF2EC4B6u);
    EXPECT_NE(bitmap, resources.getBitmapClone(smallId)) << "a copy each time";
    EXPECT_FALSE(resources.getBitmapClone(wideId)) << "wider than the largest side";
}

// Three files, one of them failing, give two PACK_PROGRESS events and one PACK_COMPLETE, and no
// file is left over. The ids in filesAll follow the order of the urls, which is how index 1 names
// the missing file.
TEST_F(ResourceManagerTest, APackReportsEachFileAndCompletesDespiteFailures) {
    recordEvents();
    const auto pack =
        resources.loadPack({DICTIONARY, "i18n/xx/i18n.xml", "i18n/en/i18n.xml"}, "current_domain", "start");
    EXPECT_EQ(pack, "start");
    std::shared_ptr<CResourceObject> completed;
    resources.addEventListener(CResourceEvent::PACK_COMPLETE, *listener, [&](runtime::Event& event) {
        completed = static_cast<CResourceEvent&>(event).record();
    });
    ASSERT_TRUE(settle());
    const auto status = resources.getPackStatus(pack);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->filesAllCount(), 3u);
    EXPECT_EQ(status->filesLeftCount(), 0u);
    ASSERT_EQ(status->filesFailedCount(), 1u);
    EXPECT_EQ(status->filesFailed[0], status->filesAll[1]);
    ASSERT_TRUE(completed);
    EXPECT_TRUE(completed->success) << "the pack completed; its failures are in filesFailed";
    EXPECT_EQ(std::count(events.begin(), events.end(), CResourceEvent::PACK_PROGRESS), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), CResourceEvent::PACK_COMPLETE), 1);
    EXPECT_EQ(events.back(), CResourceEvent::QUEUE_COMPLETE);
    EXPECT_FALSE(resources.getPackStatus("never"));

    resources.unloadPack(pack);
    EXPECT_FALSE(resources.getLoader(status->filesAll[0]));
}

// With a single missing file, the failure is also the last answer of the pack. Completion has to
// come on that path too, or whoever waits for the pack would wait for ever.
TEST_F(ResourceManagerTest, APackFailingLastStillCompletesWithSuccess) {
    std::vector<std::pair<std::string, bool>> heard;
    resources.addEventListener(CResourceEvent::PACK_COMPLETE, *listener, [&](runtime::Event& event) {
        heard.emplace_back(event.type(), static_cast<CResourceEvent&>(event).record()->success);
    });
    resources.loadPack({"i18n/xx/i18n.xml"}, "current_domain", "lost");
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{CResourceEvent::PACK_COMPLETE, true}}));
}

struct DebugSettings final : PlimSettings {
    bool isDebug() const override { return true; }
};
// Swaps the class behind the Settings alias. insert_or_assign replaces an entry that is already
// there, where insert would leave the old one in place.
struct DebugPackage final : MainPackage {
    DebugPackage() { m_aliases.insert_or_assign("Settings", ClassRef::of<DebugSettings>()); }
};

// The version is added with ? to a url without a query and with & to one that has it, as a.xml?x=2
// becomes a.xml?x=2&version=1. The plain pass comes first, before the debug package is registered.
TEST_F(ResourceManagerTest, InDebugModeAPackAsksForTheVersion) {
    for (const bool debug : {false, true}) {
        if (debug) {
            Factory::registerPackage(DebugPackage());
        }
        const std::string pack = debug ? "debug" : "plain";
        resources.loadPack({"a.xml", "a.xml?x=2"}, "current_domain", pack);
        const auto ids = resources.getPackStatus(pack)->filesAll;
        EXPECT_EQ(resources.getIDFromURL(debug ? "a.xml?version=1" : "a.xml"), ids[0]);
        EXPECT_EQ(resources.getIDFromURL(debug ? "a.xml?x=2&version=1" : "a.xml?x=2"), ids[1]);
        resources.cancelAll();
    }
}

// cancelAll() raises QUEUE_COMPLETE once, before it returns, and no event for a single file. The
// callbacks are dropped, not called with a failure, so a caller must not count on an answer after
// a cancel.
TEST_F(ResourceManagerTest, CancellingStopsLoadsWithoutAnAnswer) {
    recordEvents();
    int answers = 0;
    const auto count = [&](const CResourceObject&) { ++answers; };
    const auto dictionary = resources.load(DICTIONARY, CResourceManager::CURRENT_DOMAIN, count);
    resources.load(LIBRARY, CResourceManager::CURRENT_DOMAIN, count);
    resources.cancel("unknown");
    resources.cancelAll();
    EXPECT_EQ(resources.runningCount(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{CResourceEvent::QUEUE_COMPLETE}));
    EXPECT_FALSE(resources.getLoader(dictionary));
    runFor(1000);
    EXPECT_EQ(answers, 0);
}

// Here the file is already loaded and only the answer is pending. cancel() drops the record at
// once for everyone who shares the id, but the callback still comes and reports success, so it may
// run when getLoader() no longer finds the id.
TEST_F(ResourceManagerTest, CancellingAnAnswerFromMemoryUnloadsTheSharedRecordButStillAnswers) {
    const auto id = resources.load(DICTIONARY);
    ASSERT_TRUE(settle());
    bool answered = false;
    EXPECT_EQ(resources.load(DICTIONARY, CResourceManager::CURRENT_DOMAIN,
                             [&](const CResourceObject& r) { answered = r.success; }),
              id);
    resources.cancel(id);
    EXPECT_FALSE(resources.getLoader(id));
    EXPECT_TRUE(runUntil([&] { return answered; }));
}

TEST_F(ResourceManagerTest, ASecondManagerIsRefused) {
    EXPECT_THROW(CResourceManager(), std::logic_error);
    Factory::registerPackage(MainPackage());
    EXPECT_EQ(Factory::getSingleton<CResourceManager>("ResourceManager").get(), &resources);
}

TEST_F(ResourceManagerTest, ARelayedFileEventCarriesItsRecord) {
    auto& hub = CEventManager::getInstance();
    hub.registerListener(&resources, CResourceEvent::FILE_COMPLETE, "file_relayed");
    std::shared_ptr<CResourceObject> relayed;
    hub.addEventListener("file_relayed", *listener, [&](runtime::Event& event) {
        // The cast relies on the hub raising a CFinalEvent under the relayed name. A failed ASSERT
        // leaves only this callback, so relayed is checked again outside.
        const auto& data = static_cast<CFinalEvent&>(event).data().data;
        ASSERT_TRUE(data.has_value()) << "the record is the heard event's data";
        // any_cast wants the exact stored type, here the shared pointer and not the object, and
        // throws std::bad_any_cast on another.
        relayed = std::any_cast<std::shared_ptr<CResourceObject>>(data);
    });
    const auto id = resources.load(DICTIONARY);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(relayed);
    EXPECT_EQ(relayed->ID, id);
    EXPECT_TRUE(relayed->success);
    hub.removeAllListeners(&resources);
}

// The id menu finds main_menu_bg because a part of the id is enough. Both resources blocks are
// read, and for the doubled id intro the later path, art/intro, is the one returned. The static
// base goes in front of a path unless the absolute form is asked for.
TEST_F(ResourceManagerTest, TheResourceTableFindsAPathByPartOfItsId) {
    Factory::registerPackage(MainPackage());
    Factory::getSingleton<PlimSettings>("Settings")->URL_STATIC_BASE = "static/";
    auto& table = CConfigResources::getInstance();
    EXPECT_EQ(table.getUrl("menu"), "") << "nothing before a parse";
    int initialised = 0;
    CEventManager::getInstance().addEventListener(EventGame::INITIALISED, *listener,
                                                  [&](runtime::Event&) { ++initialised; });
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<config><resources>
        <res id="main_menu_bg" path="art/menu_bg"/><res id="intro" path="old"/></resources>
        <resources><res id="intro" path="art/intro"/></resources></config>)"));
    table.parseConfig(document);
    EXPECT_EQ(initialised, 1);
    const struct {
        const char* id;
        bool absolute;
        const char* path;
    } cases[] = {{"menu", false, "static/art/menu_bg"},
                 {"main_menu_bg", true, "art/menu_bg"},
                 {"intro", true, "art/intro"},
                 {"outro", false, ""}};
    for (const auto& [id, absolute, path] : cases) {
        EXPECT_EQ(table.getUrl(id, absolute), path) << id;
    }
    pugi::xml_document emptied;
    ASSERT_TRUE(emptied.load_string("<config/>"));
    table.parseConfig(emptied);
    EXPECT_EQ(table.getUrl("menu"), "") << "a new parse replaces the table";
}

} // namespace
} // namespace plime
