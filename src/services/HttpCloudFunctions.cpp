/*
 * Turns a path and its query into a GET request, runs it on a worker and translates the HTTP
 * response into an answer with either a body or an error.
 */
#include "engine/core/Log.h"
#include "engine/system/Http.h"
#include "engine/system/Settings.h"
#include "engine/system/Url.h"
#include "engine/system/Worker.h"
#include "services/CloudFunctions.h"

namespace tarnwick {

// The first pair is preceded by '?' and later ones by '&': "/getRankId" with a=1 and b=2 ends in
// "/getRankId?a=1&b=2", and an empty query adds nothing. Names and values are escaped, but the
// path goes in as given.
std::string HttpCloudFunctions::Url(const std::string& host, const std::string& path,
                                    const Query& query) {
    std::string url = host + path;
    char separator = '?';
    for (const auto& [name, value] : query) {
        url += separator + Url::Escape(name) + "=" + Url::Escape(value);
        separator = '&';
    }
    return url;
}

void HttpCloudFunctions::Get(const std::string& path, const Query& query,
                             Reply<std::string> reply) {
    const HttpRequest request{.url = Url(_host, path, query)};
    // The request and the reply are captured by value, since both are needed after Get has
    // returned.
    Worker::Run<HttpResponse>([request] { return Http::Get(request); },
                              {this, [reply](const WorkerTask<HttpResponse>& task) {
                                   Answer<std::string> answer;
                                   const HttpResponse response = task.Take();
                                   if (response.ok()) {
                                       answer.value = response.body;
                                   } else {
                                       // Status 0 means that no HTTP answer came, so it becomes
                                       // UNKNOWN (-1), while a 404 stays 404.
                                       const int code = response.status == 0 ? ServiceError::UNKNOWN
                                                                             : response.status;
                                       answer.error = ServiceError{code, response.error};
                                   }
                                   reply(answer);
                               }});
}

std::string HttpCloudFunctions::SigningKey() {
    const std::string key = Settings::GetText("RANK_KEY");
    if (key.empty()) Log::Warning("TARNWICK_RANK_KEY is not set, so the ranking refuses requests");
    return key;
}

}  // namespace tarnwick
