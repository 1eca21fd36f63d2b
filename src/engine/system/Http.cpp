/*
 * Performs one blocking GET with libcurl and reports the outcome in the response instead of
 * throwing. The headers are built and checked first, then the options are set, and the transfer
 * appends the body to the response as it arrives. Transport failures and error statuses both end
 * up as text in `error`, which is what `ok()` looks at.
 */
#include "engine/system/Http.h"

#include <curl/curl.h>

#include <memory>

namespace tarnwick::Http {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr long MAX_REDIRECTS = 8;

size_t Append(char* bytes, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    // Any other count would make curl abort the transfer as a write error.
    return size * count;
}

}  // namespace

HttpResponse Get(const HttpRequest& request) {
    HttpResponse response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr,
                                                                        &curl_slist_free_all);
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // A line break would end this header early and let the rest of the value pass as another
        // header.
        if (line.find_first_of("\r\n") != std::string::npos) {
            response.error = "A header holds a line break";
            return response;
        }
        // Appending to an empty list creates its head, so ownership is released for the call and
        // taken back from the result.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   &curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // Keeps curl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
    const CURLcode result = curl_easy_perform(curl.get());

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (response.status >= FIRST_ERROR_STATUS) {
        // The body stays filled, so a 404 still carries the page the server sent with it.
        response.error = "HTTP " + std::to_string(response.status);
    }
    return response;
}

}  // namespace tarnwick::Http
