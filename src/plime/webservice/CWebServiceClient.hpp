#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Http.hpp"
#include "plime/webservice/CURLLoader.hpp"
#include "plime/webservice/CWSEventObject.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace plime {

/// The client of one of the maker's game servers: every request is a form POST to one URL naming the service and
/// asking for JSON. Outcomes arrive later, between frames, as "onComplete" or "onError" (CWebServiceEvent) on the
/// client; the complete callback is not called, it travels in the record. Destroying the client cancels what is in
/// flight, and nothing of it is heard again. The registry's "WebServiceClient", built with the URL.
class CWebServiceClient : public runtime::EventDispatcher {
public:
    static constexpr const char* ERROR_LOAD = "error_load";
    static constexpr const char* ERROR_IO = "error_io";
    static constexpr const char* ERROR_SERVICE = "error_service";
    /// The `type` of an I/O error that came before any status line.
    static constexpr const char* IO_ERROR = "ioError";
    /// A field whose value no log line shows.
    static constexpr const char* SECRET_FIELD = "signedRequest";

    using Callback = CWSEventObject::Callback;
    /// Name and value pairs; a list value sends one field a element, as name[0], name[1]...
    using Parameters = std::vector<std::pair<std::string, nlohmann::json>>;

    explicit CWebServiceClient(std::string serviceURL);

    /// Never throws; even a request that cannot start is reported as an error.
    void sendHTTPRequest(const std::string& service, const std::optional<Parameters>& parameters = std::nullopt,
                         Callback complete = {}, Callback error = {});

    const std::string& serviceURL() const { return m_serviceURL; }
    /// The last HTTP status that any request of this client reported; 0 before the first.
    int status() const { return m_status; }
    std::size_t requestsInFlight() const { return m_requests.size(); }

    /// The form fields of a request, in the order they are sent.
    static platform::FormFields formFields(const std::string& service, const std::optional<Parameters>& parameters);

protected:
    /// Made on a service's first error; a subclass may make one earlier to set `trials` or `ignore`.
    std::map<std::string, CServiceConfigObject, std::less<>> m_servicesConfig;
    std::map<int, CURLLoader> m_requests;

private:
    void onAnswer(int id, const platform::HttpResponse& response);
    void onComplete(int id, const std::string& body);
    void handleError(int id, CWSEventObject record, const char* level);

    std::string m_serviceURL;
    int m_status = 0;
    int m_lastId = 0;
};

} // namespace plime
