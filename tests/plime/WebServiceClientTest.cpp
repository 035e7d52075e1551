/*
 * Runs the web service client against a real HTTP server on the loopback address and checks the
 * event, record, callback and log line that each kind of ending produces. The server answers on
 * its own threads, while the client's events arrive only as the test drives the run, so tests send
 * first and then wait with settle() or runUntil(). A gate lets a test hold an answer back to fix
 * the order of endings, and Heard collects the events. The order of teardown matters throughout:
 * held answers are let go and the client side is closed before a server is stopped.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>

#include "LoopbackFixture.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/webservice/CWebServiceClient.hpp"
#include "plime/webservice/CWebServiceEvent.hpp"

namespace plime {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Parameters = CWebServiceClient::Parameters;

/// Holds the answers of "hold" until the test opens it.
class Gate {
public:
    void wait() {
        std::unique_lock lock(m_mutex);
        // The condition is tested before sleeping and after each wake-up, so a gate opened earlier
        // lets the caller straight through and a stray wake-up does not.
        m_opened.wait(lock, [this] { return m_open; });
    }
    void open() {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, so a waiter can't test the flag, miss the notification and then
        // sleep on. It is never set back: one open() serves later waiters too.
        m_open = true;
        m_opened.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

/// The events a client sent, in order.
struct Heard {
    struct Outcome {
        std::string event;
        CWSEventObject record;
    };

    // The listeners keep a pointer to this object, so it must not be moved or copied once it
    // listens.
    explicit Heard(CWebServiceClient& client) {
        for (const char* type : {CWebServiceEvent::ON_COMPLETE, CWebServiceEvent::ON_ERROR}) {
            client.addEventListener(type, *owner, [this](runtime::Event& event) {
                // The record is copied out of the event, so it can still be examined after the
                // client is gone. An event of another class would make the cast throw.
                outcomes.push_back({event.type(), dynamic_cast<CWebServiceEvent&>(event).record()});
            });
        }
    }
    std::shared_ptr<runtime::Object> owner = std::make_shared<runtime::Object>();
    std::vector<Outcome> outcomes;
};

/// The maker's server on loopback: it answers the fields it received, a service error when asked ("fail"), a
/// status when asked ("status"), and waits at the gate for the service "hold".
struct WebServiceClientTest : PlimeTest {
    static constexpr desktop::HttpLimits LIMITS{1 << 20, 10'000, 5'000};

    WebServiceClientTest() {
        // The handler is in place before the server starts, so no request can arrive without one.
        loopback.server.Post("/ws", [this](const httplib::Request& q, httplib::Response& r) { answer(q, r); });
        loopback.start();
        client = makeClient(loopback.url("/ws"));
        heard = std::make_unique<Heard>(*client);
    }
    ~WebServiceClientTest() override {
        // A server thread may still be waiting at the gate, and stopping the server would wait for
        // that thread in turn.
        gate.open();
        // Closes curl's kept-alive connections, which the server would otherwise wait for.
        run.reset();
        loopback.stop();
        // The hooks hold references to local variables of the test that set them, so they must not
        // stay for the next test.
        CDebug::setErrorWatch({});
        CDebug::setPageConsole({});
    }

    // Runs on a thread of the server, so it touches nothing of the fixture but the gate, which has
    // its own lock.
    void answer(const httplib::Request& q, httplib::Response& r) {
        const std::string service = q.get_param_value("service");
        if (service == "plain") {
            r.set_content("not JSON at all", "text/plain");
            return;
        }
        if (service == "cut") {
            // Promises 1000 bytes, sends 8 and gives up, so the client has seen a status of 200
            // but never gets a whole answer.
            r.set_content_provider(1000, "application/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("{\"half\":", 8);
                return false;
            });
            return;
        }
        // Both names wait at the same gate. They differ in use: "hold" is let go by its test,
        // "stall" only by the fixture's destructor.
        if (service == "hold" || service == "stall") {
            gate.wait();
        }
        nlohmann::json received = nlohmann::json::object();
        // Values come back as the text that travelled in the form, so a number sent as 4 is
        // answered as "4".
        for (const auto& [name, value] : q.params) {
            received[name] = value;
        }
        nlohmann::json body = {{"received", received}, {"score", 12}};
        // Repeats the value at the top level of the answer, so the log test also covers what the
        // client writes about the fields it receives.
        if (q.has_param("signedRequest")) {
            body["signedRequest"] = q.get_param_value("signedRequest");
        }
        if (q.has_param("fail")) {
            // The status stays 200 unless asked otherwise: a service error is told by the body
            // alone.
            body["service_error"] = 5000;
        }
        if (q.has_param("status")) {
            r.status = std::stoi(q.get_param_value("status"));
        }
        r.set_content(body.dump(), "application/json");
    }

    std::shared_ptr<CWebServiceClient> makeClient(const std::string& url) {
        return std::make_shared<CWebServiceClient>(url);
    }
    // Counts the outcomes since the listener was made, not the new ones, so a second wait in the
    // same test has to ask for 2.
    bool settle(const Heard& who, std::size_t outcomes) {
        return run->runUntil([&] { return who.outcomes.size() >= outcomes; });
    }

    // Members are destroyed from the last to the first, which would take the gate before the
    // server whose handler uses it. That is why the destructor above stops the server itself.
    LoopbackServer loopback;
    Gate gate;
    // Held by pointer so that a test can end it early or put one with other limits in its place.
    std::unique_ptr<LoopbackRun> run = std::make_unique<LoopbackRun>(LIMITS);
    std::shared_ptr<CWebServiceClient> client;
    std::unique_ptr<Heard> heard;
};

TEST_F(WebServiceClientTest, PostsTheFormFieldsAndCompletesWithTheAnswerFields) {
    int completeCalls = 0;
    // One parameter of each shape: a list becomes one field per item with its index in the name,
    // an empty list sends no field, null travels as the word "null", and an empty text is still
    // sent.
    client->sendHTTPRequest("s",
                            Parameters{{"ids", {4, 7}},
                                       {"name", "a"},
                                       {"zero", 0},
                                       {"empty", ""},
                                       {"none", nullptr},
                                       {"nothing", nlohmann::json::array()}},
                            [&](const CWSEventObject&) { ++completeCalls; });
    EXPECT_TRUE(heard->outcomes.empty()) << "an answer comes between frames, never from inside the call";
    ASSERT_TRUE(settle(*heard, 1));
    const auto& [event, record] = heard->outcomes[0];
    ASSERT_EQ(event, CWebServiceEvent::ON_COMPLETE) << record.type.value_or("");
    EXPECT_EQ(record.fields.value("score", 0), 12);
    // The service name and the output format are sent along with the given parameters. JSON
    // objects compare by name, so the order of the fields plays no part here.
    EXPECT_EQ(record.fields.value("received", nlohmann::json()), (nlohmann::json{{"service", "s"},
                                                                                 {"output", "JSON"},
                                                                                 {"ids[0]", "4"},
                                                                                 {"ids[1]", "7"},
                                                                                 {"name", "a"},
                                                                                 {"zero", "0"},
                                                                                 {"empty", ""},
                                                                                 {"none", "null"}}));
    EXPECT_EQ(record.service, "s");
    // The record carries the fields as they were sent, so they are compared with what formFields
    // builds from the same input.
    EXPECT_EQ(record.params, CWebServiceClient::formFields("s", Parameters{{"ids", {4, 7}},
                                                                           {"name", "a"},
                                                                           {"zero", 0},
                                                                           {"empty", ""},
                                                                           {"none", nullptr},
                                                                           {"nothing", nlohmann::json::array()}}));
    EXPECT_TRUE(record.completeCallback) << "the complete callback travels in the record";
    EXPECT_EQ(completeCalls, 0) << "and the client never calls it";
    EXPECT_EQ(client->requestsInFlight(), 0U);
    EXPECT_EQ(client->status(), 200);
}

TEST_F(WebServiceClientTest, EachWayOfEndingGivesItsEventAndType) {
    // A server that has run and stopped leaves an address where nothing listens any more, which
    // gives a refused connection without guessing a port.
    LoopbackServer closed;
    closed.start();
    const std::string refused = closed.url("/ws");
    closed.stop();
    struct Case {
        std::string name;
        std::string url;
        std::string service;
        std::string event;
        // Empty when the answer arrived whole with a good status, even if its body reports a
        // service error. Otherwise it names the HTTP status if one was received, and "ioError" if
        // none was. The cut answer is therefore "http_200".
        std::optional<std::string> type;
    };
    const std::vector<Case> cases = {
        {"not JSON", loopback.url("/ws"), "plain", CWebServiceEvent::ON_COMPLETE, std::nullopt},
        {"a service error", loopback.url("/ws"), "user&fail", CWebServiceEvent::ON_ERROR, std::nullopt},
        {"a 404", loopback.url("/missing"), "user", CWebServiceEvent::ON_ERROR, "http_404"},
        {"a refused connection", refused, "user", CWebServiceEvent::ON_ERROR, "ioError"},
        {"an answer cut in the middle", loopback.url("/ws"), "cut", CWebServiceEvent::ON_ERROR, "http_200"},
        {"another protocol", "ftp://127.0.0.1:" + std::to_string(loopback.port) + "/", "user",
         CWebServiceEvent::ON_ERROR, "ioError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A client for each case, so neither the last status nor an error count carries over to
        // the next.
        auto one = makeClient(c.url);
        Heard outcome(*one);
        // In the table "user&fail" means service "user" with the parameter fail=1. A name without
        // "&" is used whole, since substr accepts npos as its length.
        const auto split = c.service.find('&');
        const bool fail = split != std::string::npos;
        one->sendHTTPRequest(c.service.substr(0, split), fail ? Parameters{{"fail", 1}} : Parameters{});
        ASSERT_TRUE(settle(outcome, 1));
        ASSERT_EQ(outcome.outcomes.size(), 1U);
        const auto& [event, record] = outcome.outcomes[0];
        EXPECT_EQ(event, c.event);
        EXPECT_EQ(record.type, c.type);
        if (c.event == CWebServiceEvent::ON_COMPLETE) {
            // An answer that isn't JSON still completes, only with no fields to read.
            EXPECT_TRUE(record.fields.empty());
            EXPECT_TRUE(record.params);
        } else {
            EXPECT_FALSE(record.params) << "an error record holds the callbacks and the service only";
        }
        EXPECT_EQ(one->requestsInFlight(), 0U);
    }
}

TEST_F(WebServiceClientTest, ServiceErrorsAreCountedPerServiceUntilASuccess) {
    std::vector<std::string> errorLines;
    CDebug::setErrorWatch([&](std::string_view line) { errorLines.emplace_back(line); });
    std::vector<std::string> callbackServices;
    const auto send = [&](bool fail) {
        Parameters parameters{{"method", "get"}};
        if (fail) {
            parameters.emplace_back("fail", 1);
        }
        // Taken by value into the callback, because the list goes on growing while the callback
        // compares against the size at sending time.
        const std::size_t before = heard->outcomes.size();
        client->sendHTTPRequest("user", parameters, {}, [&, before](const CWSEventObject& record) {
            callbackServices.push_back(record.service.value_or(""));
            EXPECT_EQ(heard->outcomes.size(), before) << "the callback hears before the event";
        });
        // No answer arrives from inside the call, so the list still has its old size here and one
        // more outcome is this request's own.
        return settle(*heard, heard->outcomes.size() + 1);
    };
    // Three failures count 1, 2 and 3, the success clears the count, and the last failure starts
    // again at 1. The 2 in "3/2" is not a stop: the third error is still sent out.
    for (const bool fail : {true, true, true, false, true}) {
        ASSERT_TRUE(send(fail));
    }
    std::vector<std::string> counts;
    for (const std::string& line : errorLines) {
        // The line has other text before this mark, so only the part from the mark on is compared.
        if (const auto at = line.find("ERROR dispatched: "); at != std::string::npos) {
            counts.push_back(line.substr(at));
        }
    }
    const std::string prefix = "ERROR dispatched: user | Error level: error_service | Error count: ";
    EXPECT_EQ(counts, (std::vector<std::string>{prefix + "1/2", prefix + "2/2", prefix + "3/2", prefix + "1/2"}));
    EXPECT_EQ(callbackServices, std::vector<std::string>(4, "user"));
    std::vector<std::string> eventServices;
    for (const auto& outcome : heard->outcomes) {
        eventServices.push_back(outcome.event + " " + outcome.record.service.value_or(""));
    }
    // An error event names the service together with its method, "user_get", while the error
    // callback and the complete event carry the plain "user".
    EXPECT_EQ(eventServices, (std::vector<std::string>{"onError user_get", "onError user_get", "onError user_get",
                                                       "onComplete user", "onError user_get"}));
    EXPECT_EQ(heard->outcomes[0].record.fields.value("service_error", 0), 5000);
}

/// What only a subclass may do: quiet a service before its first error.
struct QuietClient final : CWebServiceClient {
    using CWebServiceClient::CWebServiceClient;
    void quiet(const std::string& service) { m_servicesConfig[service].ignore = true; }
};

TEST_F(WebServiceClientTest, AnIgnoredServiceIsOnlyLogged) {
    std::vector<std::string> errorLines;
    CDebug::setErrorWatch([&](std::string_view line) { errorLines.emplace_back(line); });
    QuietClient quiet(loopback.url("/ws"));
    quiet.quiet("user");
    Heard outcome(quiet);
    bool called = false;
    quiet.sendHTTPRequest("user", Parameters{{"fail", 1}}, {}, [&](const CWSEventObject&) { called = true; });
    // An ignored error sends no event to wait for, so the end is seen by the number of requests in
    // flight.
    ASSERT_TRUE(run->runUntil([&] { return quiet.requestsInFlight() == 0; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(outcome.outcomes.empty());
    // Ignoring silences the callback and the event, but the error is still counted and logged.
    EXPECT_THAT(errorLines, Contains(HasSubstr("ERROR ignored: user | Error level: error_service | Error count: 1/2")));
}

TEST_F(WebServiceClientTest, RequestsEndInTheOrderThatTheirTransfersEnd) {
    // This answer waits at the gate, so the second request can only overtake it if the two
    // transfers run side by side.
    client->sendHTTPRequest("hold", Parameters{{"status", 503}});
    client->sendHTTPRequest("s");
    ASSERT_TRUE(settle(*heard, 1));
    EXPECT_EQ(heard->outcomes[0].event, CWebServiceEvent::ON_COMPLETE);
    EXPECT_EQ(heard->outcomes[0].record.service, "s") << "the second request ends first";
    gate.open();
    ASSERT_TRUE(settle(*heard, 2));
    EXPECT_EQ(heard->outcomes[1].record.service, "hold");
    // The status was asked for by the first request and must end up in that request's record,
    // although another one completed with 200 in between.
    EXPECT_EQ(heard->outcomes[1].record.type, "http_503");
}

TEST_F(WebServiceClientTest, AStalledRequestEndsAsAnIoErrorWithNoStatusOfItsOwn) {
    constexpr long STALL_MS = 300;
    heard.reset();
    client.reset();
    // The old run has to go first by hand: a plain assignment would build the new one while the
    // old one still exists.
    run.reset();
    run = std::make_unique<LoopbackRun>(desktop::HttpLimits{1 << 20, STALL_MS, STALL_MS});
    client = makeClient(loopback.url("/ws"));
    heard = std::make_unique<Heard>(*client);
    // Leaves 404 as the client's last status, so a stalled request that wrongly borrowed it would
    // end as "http_404".
    client->sendHTTPRequest("s", Parameters{{"status", 404}});
    ASSERT_TRUE(settle(*heard, 1));
    // The gate stays shut for the rest of the test, so only the time limit of 300 ms can end this
    // request.
    client->sendHTTPRequest("stall");
    ASSERT_TRUE(settle(*heard, 2));
    EXPECT_EQ(heard->outcomes[0].record.type, "http_404");
    EXPECT_EQ(heard->outcomes[1].event, CWebServiceEvent::ON_ERROR);
    EXPECT_EQ(heard->outcomes[1].record.type, "ioError") << "not the status that the client saw before";
    EXPECT_EQ(client->status(), 404) << "the last status seen stays";
}

TEST_F(WebServiceClientTest, DestroyingAClientWithRequestsInFlightIsSafe) {
    bool heardOfIt = false;
    client->sendHTTPRequest("hold", std::nullopt, {}, [&](const CWSEventObject&) { heardOfIt = true; });
    client->sendHTTPRequest("s", std::nullopt, {}, [&](const CWSEventObject&) { heardOfIt = true; });
    client.reset();
    // Opened after the client is gone, so the held answer has no one left to receive it.
    gate.open();

    // One that goes away from inside its own error callback hears nothing more either.
    auto inner = makeClient(loopback.url("/missing"));
    Heard innerHeard(*inner);
    bool called = false;
    inner->sendHTTPRequest("s", std::nullopt, {}, [&](const CWSEventObject&) {
        called = true;
        // Drops the test's pointer while the client is still in the middle of reporting the error.
        // The event would come after this callback, so the client must notice that it is gone and
        // send none.
        inner.reset();
    });
    ASSERT_TRUE(run->runUntil([&] { return called; }));
    EXPECT_TRUE(innerHeard.outcomes.empty());

    // A later request on the same worker has its answer, so the cancelled ones had their chance to come.
    auto later = makeClient(loopback.url("/ws"));
    Heard laterHeard(*later);
    later->sendHTTPRequest("s");
    ASSERT_TRUE(settle(laterHeard, 1));
    EXPECT_FALSE(heardOfIt);
    EXPECT_TRUE(heard->outcomes.empty());
}

TEST_F(WebServiceClientTest, NoLogLineShowsTheSignedRequest) {
    std::vector<std::string> lines;
    CDebug::setPageConsole([&](const std::string&, const std::string& line) { lines.push_back(line); });
    // The request fails on purpose, so the lines written for an error are searched as well as
    // those for sending and for the answer.
    client->sendHTTPRequest("user", Parameters{{"signedRequest", "s3cret"}, {"fail", 1}});
    ASSERT_TRUE(settle(*heard, 1));
    EXPECT_EQ(heard->outcomes[0].event, CWebServiceEvent::ON_ERROR);
    EXPECT_THAT(lines, Contains(HasSubstr("service=user&output=JSON&signedRequest=(hidden)&fail=1")));
    EXPECT_THAT(lines, Contains(HasSubstr("======== >    load request user")));
    EXPECT_THAT(lines, Contains(HasSubstr("[service_error] -> 5000")));
    // Searches the whole log, so the value may not slip through in the request line or in the
    // answer that repeats it.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("s3cret"))));
}

TEST_F(WebServiceClientTest, AServerWhoseCertificateIsNotTrustedIsNeverAsked) {
    const std::string tls = std::string(PLIME_FIXTURES_DIR) + "/tls/loopback";
    httplib::SSLServer secure((tls + ".crt").c_str(), (tls + ".key").c_str());
    ASSERT_TRUE(secure.is_valid());
    // Raised on the server's thread and read on the test's, hence atomic.
    std::atomic<int> asked = 0;
    secure.Post("/ws", [&](const httplib::Request&, httplib::Response& r) {
        ++asked;
        r.set_content("{}", "application/json");
    });
    // Binding comes before listening, so the port is known before the thread starts.
    const int port = secure.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { secure.listen_after_bind(); });
    // Waits until the server really listens, so that the error below can't come from asking too
    // early.
    while (!secure.is_running()) {
        std::this_thread::yield();
    }
    auto https = makeClient("https://127.0.0.1:" + std::to_string(port) + "/ws");
    Heard outcome(*https);
    https->sendHTTPRequest("user");
    ASSERT_TRUE(settle(outcome, 1));
    EXPECT_EQ(outcome.outcomes[0].event, CWebServiceEvent::ON_ERROR);
    // The connection breaks off in the TLS handshake, before an HTTP status exists, so it ends
    // like any other failed connection.
    EXPECT_EQ(outcome.outcomes[0].record.type, "ioError");
    EXPECT_EQ(asked, 0) << "the request must not be sent to a server that could not prove who it is";
    // Closes the client's connections before the server stops, as the fixture does. The thread is
    // joined at the end of the scope and returns only once the server has stopped. The
    // destructor's own reset then finds nothing to do.
    run.reset();
    secure.stop();
}

// Uses no fixture, so there is no runtime to carry the request. The error then comes from inside
// sendHTTPRequest, unlike the other endings, which arrive between frames.
TEST(WebServiceClientAloneTest, ARequestThatCannotStartIsAnErrorOfItsOwnLevel) {
    std::vector<std::string> errorLines;
    CDebug::setErrorWatch([&](std::string_view line) { errorLines.emplace_back(line); });
    CWebServiceClient alone("http://127.0.0.1/");
    Heard outcome(alone);
    alone.sendHTTPRequest("user");
    // Cleared before the first assertion, which may leave the test early and would leave the hook
    // pointing at a list that no longer exists.
    CDebug::setErrorWatch({});
    ASSERT_EQ(outcome.outcomes.size(), 1U) << "with no runtime the platform refuses at once";
    EXPECT_EQ(outcome.outcomes[0].record.type, "no runtime to send it");
    EXPECT_THAT(errorLines, Contains(HasSubstr("Error level: error_load | Error count: 1/2")));
    EXPECT_EQ(alone.requestsInFlight(), 0U);
    // No fixture stands behind this test, so it has to tear the singletons down itself.
    Singletons::tearDown();
}

} // namespace
} // namespace plime
