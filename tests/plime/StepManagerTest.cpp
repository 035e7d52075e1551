/*
 * Builds lists of named steps and checks in which order the sequencer runs them. A simple step
 * leads straight on to the next, an asynchronous one waits for endStep(), and a loading step waits
 * until its files have been answered. The callback given to start() runs when the list is through.
 * Steps write their names into trace, so a test reads the order of calls from it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "RuntimeFixture.hpp"
#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/alias/MainPackage.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/tools/CStepManager.hpp"

namespace plime {
namespace {

struct StepManagerTest : RuntimeTest {
    std::shared_ptr<CStepManager> steps = std::make_shared<CStepManager>();
    std::vector<std::string> trace;

    // The text is captured by value because the step may run after the argument is gone.
    CStepManager::Function note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
};

// Here start() returns only after the whole list has run, as even the asynchronous step ends
// itself at once by calling endStep() from its own body.
TEST_F(StepManagerTest, SimpleStepsRunWithTheirAfterStepsBeforeStartReturns) {
    EXPECT_EQ(steps->getCurrentStep(), "");
    steps->addStep("one", note("one"), note("after one"));
    steps->addStep("two", note("two"), note("after two"));
    steps->addStepAsynch("three", [this] {
        trace.push_back("three");
        steps->endStep();
    });
    steps->start(note("done"));
    EXPECT_EQ(trace, (std::vector<std::string>{"one", "after one", "two", "after two", "three", "done"}));
    EXPECT_TRUE(steps->isFinished());
}

// The ids keep the order of the request, so slot 1 belongs to the missing file. Progress tells the
// files left, 2 and then 1; the last answer brings the ids instead of a 0.
TEST_F(StepManagerTest, ALoadingStepHandsItsIdsOnInRequestOrder) {
    std::vector<std::string> ids;
    std::vector<int> progress;
    const std::vector<std::string> files{"art/widgets", "i18n/xx/i18n.xml", "i18n/fr/i18n.xml"};
    steps->addLoadingStep(
        "load", files, [&](const std::vector<std::string>& answered) { ids = answered; }, false,
        [&](int left) { progress.push_back(left); });
    steps->addStepAsynch("wait", note("wait"));
    steps->start(note("done"));
    EXPECT_TRUE(trace.empty());
    ASSERT_TRUE(runUntil([&] { return !trace.empty(); }));
    EXPECT_EQ(trace, (std::vector<std::string>{"wait"}));
    EXPECT_EQ(progress, (std::vector<int>{2, 1}));
    auto& resources = CResourceManager::getInstance();
    ASSERT_EQ(ids.size(), 3u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(resources.getIDFromURL(files[i]).value_or(""), i == 1 ? "" : ids[i]) << files[i];
    }
    EXPECT_FALSE(resources.getLoader(ids[1])) << "the failed file is handed on, with nothing behind it";
    steps->endStep();
    EXPECT_EQ(trace.back(), "done");
}

TEST_F(StepManagerTest, JumpsAndSearchesFollowTheList) {
    for (const char* name : {"a", "b", "c"}) {
        steps->addStepAsynch(name, note(name));
    }
    steps->start(note("done"));
    steps->gotoStep("c");
    EXPECT_EQ(steps->getCurrentStep(), "c");
    EXPECT_TRUE(steps->AfterThanStep("a"));
    EXPECT_FALSE(steps->AfterThanStep("c"));
    EXPECT_FALSE(steps->AfterThanStep("nothing"));
    // The search goes forward only. From c the step a is not found, so the list runs to its end
    // and done is called.
    steps->gotoStep("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "c", "done"})) << "a step behind is not found";

    trace.clear();
    steps->setCurrentStep("a");
    EXPECT_TRUE(trace.empty());
    // The step a is current when it is removed, and b moves into its place. The position has to
    // follow, or nextStep() would skip b and run c.
    EXPECT_TRUE(steps->removeStepByName("a"));
    EXPECT_FALSE(steps->removeStepByName("a"));
    steps->nextStep();
    EXPECT_EQ(trace, (std::vector<std::string>{"b"})) << "the step after the removed one is still next";
}

// After dispose() neither the pending answer nor endStep(), nextStep() or end() may run a step, an
// after step or the callback of start().
TEST_F(StepManagerTest, NothingHappensAfterDispose) {
    steps->addLoadingStep(
        "load", {"i18n/fr/i18n.xml"}, [&](const std::vector<std::string>&) { trace.push_back("after"); }, false);
    steps->addStep("next", note("next"));
    steps->start(note("done"));
    steps->dispose();
    runFor(1000);
    steps->endStep();
    steps->nextStep();
    steps->end();
    EXPECT_TRUE(trace.empty());

    // Dropped while its file loads: the answer finds nothing to call.
    auto dropped = std::make_shared<CStepManager>();
    dropped->addLoadingStep(
        "load", {"art/sets"}, [&](const std::vector<std::string>&) { trace.push_back("dropped"); }, false);
    dropped->start();
    dropped.reset();
    runFor(1000);
    EXPECT_TRUE(trace.empty());
}

TEST_F(StepManagerTest, AStepOrAfterStepMayDropItsSequencer) {
    // As a game's last step does: it ends the game, whose controller owns the sequencer.
    for (const bool inAfterStep : {false, true}) {
        auto owned = std::make_shared<CStepManager>();
        // Captures owned by reference, so reset() lets go of the test's only pointer; a copy would
        // keep the sequencer alive. It comes last, since it can destroy this very function while
        // start() is still running.
        const auto drop = [&] {
            trace.push_back("drop");
            owned.reset();
        };
        owned->addStep("last", inAfterStep ? note("last") : drop, inAfterStep ? drop : note("never"));
        owned->addStep("never", note("never"));
        owned->start(note("never"));
        EXPECT_FALSE(owned);
        EXPECT_EQ(trace.back(), "drop");
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "never"), 0);
        trace.clear();
    }
}

TEST_F(StepManagerTest, StartUpLoadsALibraryAndADictionaryThenShowsTheirContent) {
    Factory::registerPackage(MainPackage());
    auto settings = Factory::getSingleton<PlimSettings>("Settings");
    settings->LANG = "en";
    const std::string dictionaryPath = "i18n/" + settings->LANG + "/i18n.xml";
    auto& resources = CResourceManager::getInstance();
    auto& dictionaries = CDictionaryManager::getInstance();
    std::vector<std::string> ids;
    bool launched = false;
    steps->addLoadingStep(
        "loading", {"art/widgets", dictionaryPath}, [&](const std::vector<std::string>& answered) { ids = answered; },
        false);
    steps->addStep("parse dictionary", [&] {
        // Index 1 is the dictionary, as the ids follow the request and were filled in before this
        // step.
        const auto loader = resources.getLoader(ids.at(1));
        ASSERT_TRUE(loader && loader->data);
        dictionaries.addContent(*loader->data, CDictionaryManager::CONTENT_XML,
                                PlimSettings::DICO_COMMON + settings->LANG);
    });
    steps->start([&] { launched = true; });
    ASSERT_TRUE(runUntil([&] { return launched; }));
    EXPECT_EQ(dictionaries.getContentFromCommonDIco("COMMON_PLAY"), "Play");
    EXPECT_TRUE(resources.getInstanceOf("wide_button"));
}

} // namespace
} // namespace plime
