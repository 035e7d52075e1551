#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "PlimeFixture.hpp"
#include "desktop/http/DesktopHttp.hpp"
#include "desktop/input/CompletionQueue.hpp"
#include "support/Stepping.hpp"

namespace plime {

/// Real HTTP through the desktop's libcurl worker, whose answers join the headless loop between frames.
class LoopbackHttp final : public platform::Http {
public:
    LoopbackHttp(headless::HeadlessInput& input, desktop::HttpLimits limits)
        : m_input(input), m_http(m_queue, limits) {}

    std::unique_ptr<platform::HttpTransfer> send(const platform::HttpRequest& request,
                                                 std::function<void(const platform::HttpResponse&)> onAnswer) override {
        return m_http.send(request, std::move(onAnswer));
    }
    /// Hands the answers that have arrived to the loop.
    void deliver() {
        for (platform::Completion& answer : m_queue.take()) {
            m_input.post(std::move(answer));
        }
    }

private:
    headless::HeadlessInput& m_input;
    desktop::CompletionQueue m_queue;
    desktop::DesktopHttp m_http;
};

/// The headless device, but with real HTTP.
class LoopbackPlatform final : public platform::Platform {
public:
    explicit LoopbackPlatform(desktop::HttpLimits limits) : m_http(m_device.input(), limits) {}

    platform::Screen& screen() override { return m_device.screen(); }
    headless::HeadlessInput& input() override { return m_device.input(); }
    platform::Clock& clock() override { return m_device.clock(); }
    platform::Files& files() override { return m_device.files(); }
    platform::Audio& audio() override { return m_device.audio(); }
    platform::Microphone& microphone() override { return m_device.microphone(); }
    platform::Tilt& tilt() override { return m_device.tilt(); }
    LoopbackHttp& http() override { return m_http; }
    platform::System& system() override { return m_device.system(); }
    platform::Analytics& analytics() override { return m_device.analytics(); }
    platform::Social& social() override { return m_device.social(); }
    platform::Sharing& sharing() override { return m_device.sharing(); }
    platform::Reminders& reminders() override { return m_device.reminders(); }

private:
    headless::HeadlessPlatform m_device;
    LoopbackHttp m_http;
};

/// A runtime on that platform, stepped on its virtual clock while transfers run on the worker's thread.
struct LoopbackRun {
    /// Generous, so that only a hang fails a test: a loopback answer takes a few hundred steps.
    static constexpr int MAX_STEPS = 3'000'000;

    explicit LoopbackRun(desktop::HttpLimits limits) : platform(limits) {
        runtime.setErrorHandler([](std::string_view line) { ADD_FAILURE() << line; });
        // Steps pass virtual time much faster than transfers pass real time.
        platform.input().setTimeLimit(1e12);
    }

    /// Steps until `done` holds; false when it never did.
    bool runUntil(const std::function<bool()>& done) {
        for (int step = 0; step < MAX_STEPS && !done(); ++step) {
            platform.http().deliver();
            if (!runtime.step()) {
                break;
            }
            std::this_thread::yield();
        }
        return done();
    }

    LoopbackPlatform platform;
    runtime::Runtime runtime{platform};
};

/// A server on loopback, on a thread of its own, for the length of a test.
struct LoopbackServer {
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { stop(); }

    /// Once the handlers are set.
    void start() {
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        // A stop that comes before the server listens is lost, and stopping would then wait for ever.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    void stop() {
        server.stop();
        if (serving.joinable()) {
            serving.join();
        }
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::jthread serving;
    int port = 0;
};

} // namespace plime
