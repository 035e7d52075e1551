/*
 * Sends requests through DesktopHttp to a small server on the loop-back address, run on a thread
 * of its own by the fixture. Answers arrive as completions in a queue: posting one wakes the test
 * thread, and answer() takes the completions out and runs them there until its own response is
 * set. The cases cover statuses, redirects, form encoding, the size limit, addresses that cannot
 * be reached and cancelled transfers.
 */
#include "desktop/http/DesktopHttp.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

#include <condition_variable>
#include <thread>

#include "desktop/http/HttpJob.hpp"

namespace desktop {
namespace {

using testing::HasSubstr;

/// Generous, so that only a hang fails the test; an answer normally comes in milliseconds.
constexpr int PATIENCE_ROUNDS = 600;
// 600 rounds of 50 ms give an answer 30 seconds to come.
constexpr auto ROUND = std::chrono::milliseconds(50);

struct DesktopHttpTest : testing::Test {
    httplib::Server server;
    std::jthread serving;
    int port = 0;
    std::mutex mutex;
    std::condition_variable posted;
    // Takes the mutex before notifying, so a completion cannot slip in between the waiting
    // thread's check and its sleep and leave it unwoken for that round. The queue is declared
    // after the mutex and the condition it uses, and before http, which is destroyed first.
    std::unique_ptr<CompletionQueue> completions = std::make_unique<CompletionQueue>([this] {
        const std::lock_guard lock(mutex);
        posted.notify_all();
    });
    DesktopHttp http{*completions, HttpLimits{1024, 10'000, 5'000}};

    void SetUp() override {
        server.Get("/hello",
                   [](const httplib::Request&, httplib::Response& r) { r.set_content("bonjour", "text/plain"); });
        server.Post("/form", [](const httplib::Request& q, httplib::Response& r) {
            r.set_content(q.get_header_value("Content-Type") + "|" + q.body, "text/plain");
        });
        server.Get("/hop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/hello"); });
        server.Get("/to-file",
                   [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/hostname"); });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(4096, 'x'), "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& r) { r.set_content("late", "text/plain"); });
        // The system picks a free port, so test runs side by side do not collide.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        // A stop that comes before the server listens is lost, and the teardown would then wait for ever.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    // Makes listen_after_bind() return; the thread is then joined when serving is destroyed.
    void TearDown() override { server.stop(); }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    /// Runs completions until one answer has come.
    platform::HttpResponse answer(const platform::HttpRequest& request) {
        std::optional<platform::HttpResponse> response;
        // The handle is kept in a variable because dropping it cancels the request. It is declared
        // after response, which the callback writes to, and so goes first.
        const auto transfer = http.send(request, [&](const platform::HttpResponse& r) { response = r; });
        for (int round = 0; !response && round < PATIENCE_ROUNDS; ++round) {
            std::vector<platform::Completion> ready;
            {
                std::unique_lock lock(mutex);
                // The predicate does the work as well as the test: it moves the waiting
                // completions into ready, and returns true if there were some. They run after the
                // lock is released, because one that posted again would need the same mutex.
                posted.wait_for(lock, ROUND, [&] { return !(ready = completions->take()).empty(); });
            }
            for (const platform::Completion& completion : ready) {
                completion();
            }
        }
        if (!response) {
            ADD_FAILURE() << "no answer from " << request.url;
            return {};
        }
        return *response;
    }
};

TEST_F(DesktopHttpTest, AnswersWithStatusBodyAndError) {
    struct Case {
        std::string path;
        std::optional<platform::FormFields> form;
        int status;
        std::string body;
        std::string error;
    };
    // In the form, é is two bytes in UTF-8 and becomes %C3%A9, and a space becomes %20. The
    // redirect to a file address is not followed, so its 302 remains along with an error. The 4096
    // bytes of /huge exceed the limit of 1024, so the status is kept but the body is empty.
    const std::vector<Case> cases = {
        {"/hello", std::nullopt, 200, "bonjour", ""},
        {"/form", platform::FormFields{{"name", "Zoé & co"}, {"score", "12"}}, 200,
         "application/x-www-form-urlencoded|name=Zo%C3%A9%20%26%20co&score=12", ""},
        {"/nothing-here", std::nullopt, 404, "", "404"},
        {"/hop", std::nullopt, 200, "bonjour", ""},
        {"/to-file", std::nullopt, 302, "", "file"},
        {"/huge", std::nullopt, 200, "", "longer than 1024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const platform::HttpResponse response = answer({url(c.path), c.form});
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        if (c.error.empty()) {
            EXPECT_EQ(response.error, "");
        } else {
            EXPECT_THAT(response.error, HasSubstr(c.error));
        }
    }
}

TEST_F(DesktopHttpTest, WhatCannotStartAnswersWithAnErrorAndNoStatus) {
    // The last address is well formed, but port 1 normally has no listener, so it fails on
    // connecting and not on parsing.
    for (const std::string& address : {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/"),
                                       std::string("not an address"), std::string("http://127.0.0.1:1/")}) {
        SCOPED_TRACE(address);
        const platform::HttpResponse response = answer({address, std::nullopt});
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST_F(DesktopHttpTest, ACancelledTransferNeverAnswers) {
    bool answered = false;
    auto cancelled = http.send({url("/slow"), std::nullopt}, [&](const platform::HttpResponse&) { answered = true; });
    // Destroying the handle is what cancels; the request may be waiting or already under way by
    // then.
    cancelled.reset();
    // A later request on the same worker has its answer, so the cancelled one had its chance to come.
    EXPECT_EQ(answer({url("/hello"), std::nullopt}).body, "bonjour");
    // Runs what was posted after the last batch taken by answer(), so a late answer would still be
    // noticed.
    for (const platform::Completion& completion : completions->take()) {
        completion();
    }
    EXPECT_FALSE(answered);
}

TEST(HttpFormTest, EncodesEveryReservedCharacter) {
    // Signs that separate fields are escaped inside them: 1+1=2 becomes 1%2B1%3D2. A pair with
    // empty name and value still leaves its bare equals sign at the end.
    EXPECT_EQ(encodeForm({{"a b", "1+1=2"}, {"ü", "x&y/z?"}, {"", ""}}), "a%20b=1%2B1%3D2&%C3%BC=x%26y%2Fz%3F&=");
}

} // namespace
} // namespace desktop
