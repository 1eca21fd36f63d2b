#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers = {};
    int timeoutSeconds = 30;
};

struct HttpResponse {
    bool ok() const { return error.empty(); }

    // 0 when no answer came.
    int status = 0;
    std::string body;
    // Why the request failed; a status of 400 or more is a failure too.
    std::string error;
};

namespace Http {

// Speaks http and https only, and checks certificates. It blocks, so it belongs in a `Worker` task.
HttpResponse Get(const HttpRequest& request);

}  // namespace Http
}  // namespace tarnwick
