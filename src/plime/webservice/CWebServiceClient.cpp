/*
 * Sends form requests over the platform's HTTP and turns each outcome into one event on the
 * client, unless the service's errors are ignored. A request lives in m_requests under its own id
 * from before it is sent until its outcome is handled. onAnswer sorts the outcome into onComplete
 * or handleError, and an answer that carries "service_error" moves from the first to the second.
 * Both take the request out of the map before listeners run, so a listener may send again or
 * destroy the client. Error counts are kept for each service in m_servicesConfig.
 */
#include "plime/webservice/CWebServiceClient.hpp"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "plime/debug/CDebug.hpp"
#include "plime/tools/JsonTools.hpp"
#include "plime/webservice/CWebServiceEvent.hpp"
#include "runtime/Runtime.hpp"

namespace plime {

namespace {

/// What form encoding leaves as it is; ASCII only, whatever the locale.
bool unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

// Works byte by byte, so a space becomes "%20" and a two-byte UTF-8 "é" becomes "%C3%A9". The
// unsigned cast keeps bytes from 0x80 up from turning negative where char is signed.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += unreserved(byte) ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return out;
}

std::string shownValue(const std::string& name, const std::string& value) {
    return name == CWebServiceClient::SECRET_FIELD ? HIDDEN_VALUE : value;
}

/// The fields as the body encodes them, less the secret's value.
std::string loggedFields(const platform::FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += (text.empty() ? "" : "&") + escaped(name) + "=" +
                (name == CWebServiceClient::SECRET_FIELD ? HIDDEN_VALUE : escaped(value));
    }
    return text;
}

std::any callbackTrace(const CWSEventObject::Callback& callback) {
    return callback ? std::any(std::string("function")) : std::any();
}

template <class T, class F>
std::any optionalTrace(const std::optional<T>& value, F&& shown) {
    return value ? shown(*value) : std::any();
}

/// Every field of a record, as traceObject walks it.
CDebug::Tree traceOf(const CWSEventObject& record) {
    // The cast holds because `fields` is an object in every record: it starts as an empty one and
    // is replaced only by an answer that parsed as an object. The record's own entries are written
    // last, so they win over server fields of the same name, such as "type".
    auto tree = std::any_cast<CDebug::Tree>(traceable(record.fields, CWebServiceClient::SECRET_FIELD));
    tree["completeCallback"] = callbackTrace(record.completeCallback);
    tree["errorCallback"] = callbackTrace(record.errorCallback);
    tree["service"] = optionalTrace(record.service, [](const std::string& text) { return std::any(text); });
    tree["type"] = optionalTrace(record.type, [](const std::string& text) { return std::any(text); });
    tree["params"] = optionalTrace(record.params, [](const platform::FormFields& fields) {
        CDebug::Tree params;
        for (const auto& [name, value] : fields) {
            params[name] = shownValue(name, value);
        }
        return std::any(params);
    });
    return tree;
}

// Copies instead of moving, because the loader stays in the map until the outcome is settled.
// Type, params and fields are left for the caller to fill.
CWSEventObject recordOf(const CURLLoader& loader) {
    CWSEventObject record;
    record.completeCallback = loader.completeCallback;
    record.errorCallback = loader.errorCallback;
    record.service = loader.service;
    return record;
}

} // namespace

CWebServiceClient::CWebServiceClient(std::string serviceURL) : m_serviceURL(std::move(serviceURL)) {}

// A list under "ids" holding 7 and 9 is sent as ids[0]=7 and ids[1]=9, and an empty list sends no
// field at all. Absent parameters leave just the two leading fields.
platform::FormFields CWebServiceClient::formFields(const std::string& service,
                                                   const std::optional<Parameters>& parameters) {
    platform::FormFields fields{{"service", service}, {"output", "JSON"}};
    for (const auto& [name, value] : parameters.value_or(Parameters{})) {
        if (!value.is_array()) {
            fields.emplace_back(name, textForm(value));
            continue;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            fields.emplace_back(name + "[" + std::to_string(i) + "]", textForm(value[i]));
        }
    }
    return fields;
}

void CWebServiceClient::sendHTTPRequest(const std::string& service, const std::optional<Parameters>& parameters,
                                        Callback complete, Callback error) {
    CURLLoader loader{std::move(complete), std::move(error), service, formFields(service, parameters), nullptr};
    // The check spares building the text when tracing is off.
    if (CDebug::enabled()) {
        CDebug::log(loggedFields(loader.params), CDebug::TRACE_WS);
    }
    CDebug::logf(CDebug::TRACE_WS, "======== >    load request {}", service);
    const int id = ++m_lastId;
    const platform::HttpRequest request{m_serviceURL, loader.params};
    // Stored before sending, since both the answer and a refusal look the request up by id. The
    // reference stays valid when other requests come and go, as std::map does not move its
    // elements.
    CURLLoader& inFlight = m_requests.insert_or_assign(id, std::move(loader)).first->second;
    try {
        if (!runtime::Runtime::exists()) {
            throw std::runtime_error("no runtime to send it");
        }
        // The answer comes through the loop, never from inside send().
        inFlight.transfer = runtime::Runtime::current().platform().http().send(
            request, [this, alive = life(), id](const platform::HttpResponse& response) {
                // The callback holds a bare `this`, so the token must be tested before the client
                // is touched.
                if (!alive.expired()) {
                    onAnswer(id, response);
                }
            });
    } catch (const std::exception& refusal) {
        // A missing runtime and an exception from send() end like a failed answer, with the
        // exception's text as the record's type. The callback and listeners then run before
        // sendHTTPRequest returns.
        CDebug::log(std::string("catch: ") + refusal.what(), CDebug::TRACE_ERROR);
        CWSEventObject record = recordOf(inFlight);
        record.type = refusal.what();
        handleError(id, std::move(record), ERROR_LOAD);
    }
}

void CWebServiceClient::onAnswer(int id, const platform::HttpResponse& response) {
    // Zero means that no status line came, and it leaves the last known status in place.
    if (response.status != 0) {
        m_status = response.status;
    }
    if (response.error.empty()) {
        onComplete(id, response.body);
        return;
    }
    const auto found = m_requests.find(id);
    if (found == m_requests.end()) {
        return;
    }
    CWSEventObject record = recordOf(found->second);
    // Its own status, not the last one that the client saw: another request may have ended meanwhile.
    record.type = response.status != 0 ? "http_" + std::to_string(response.status) : IO_ERROR;
    handleError(id, std::move(record), ERROR_IO);
}

void CWebServiceClient::onComplete(int id, const std::string& body) {
    const auto found = m_requests.find(id);
    if (found == m_requests.end()) {
        return;
    }
    CWSEventObject record = recordOf(found->second);
    // An answer that is not a JSON object completes with no fields, as callers expect.
    if (auto answer = nlohmann::json::parse(body, nullptr, false); answer.is_object()) {
        record.fields = std::move(answer);
    }
    // Only the presence of the field counts, whatever its value, even null. Such a record reaches
    // handleError without a type.
    if (record.fields.contains("service_error")) {
        handleError(id, std::move(record), ERROR_SERVICE);
        return;
    }
    record.params = found->second.params;
    // A success clears the error count, so it counts errors in a row. Looking up with find avoids
    // creating an entry for a service that has had no error.
    if (const auto config = m_servicesConfig.find(found->second.service); config != m_servicesConfig.end()) {
        config->second.errors = 0;
    }
    // The params were copied above because this move empties the map's entry. The local keeps the
    // transfer alive until the listeners have run, and no member is used after the dispatch.
    const CURLLoader finished = std::move(found->second);
    m_requests.erase(found);
    CWebServiceEvent event(CWebServiceEvent::ON_COMPLETE, std::move(record));
    dispatchEvent(event);
}

void CWebServiceClient::handleError(int id, CWSEventObject record, const char* level) {
    const auto found = m_requests.find(id);
    if (found == m_requests.end()) {
        return;
    }
    // Forgetting the request stops its transfer.
    const CURLLoader loader = std::move(found->second);
    m_requests.erase(found);
    CServiceConfigObject& config = m_servicesConfig[loader.service];
    ++config.errors;
    // With the default of 2 trials, a first error logs "Error count: 1/2" and a third in a row
    // logs "3/2", as nothing stops at the limit.
    const std::string text =
        fmt::format("{} | Error level: {} | Error count: {}/{}", loader.service, level, config.errors, config.trials);
    if (config.ignore) {
        CDebug::log("ERROR ignored: " + text, CDebug::TRACE_ERROR);
        return;
    }
    CDebug::log("ERROR dispatched: " + text, CDebug::TRACE_ERROR);
    CDebug::traceObject(traceOf(record));
    if (loader.errorCallback) {
        const auto alive = life();
        loader.errorCallback(record);
        // The callback may have destroyed the client, in which case there is nothing left to
        // dispatch on. The loader is a local, so the callback itself outlives that.
        if (alive.expired()) {
            return;
        }
    }
    // Only the event gets the longer name, as the callback has already run with the plain one.
    // Service "game" sent with method=start is reported as "game_start"; without a "method" field
    // the name stays "game".
    for (const auto& [name, value] : loader.params) {
        if (name == "method") {
            record.service = loader.service + "_" + value;
            break;
        }
    }
    CWebServiceEvent event(CWebServiceEvent::ON_ERROR, std::move(record));
    dispatchEvent(event);
}

} // namespace plime
