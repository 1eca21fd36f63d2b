#pragma once

#include <string>
#include <utility>

#include "engine/core/List.h"
#include "services/Answer.h"

namespace tarnwick {

// The functions of the back end that answer HTTP GET requests, such as the ranking's.
class CloudFunctions {
public:
    using Query = List<std::pair<std::string, std::string>>;

    // The status of an answer that was not OK.
    static constexpr int BAD_REQUEST = 400;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;

    virtual ~CloudFunctions() = default;

    // `path` is the function's, such as "/getRankId". The reply holds the body; a status of 400 or
    // more, or no answer at all, is an error with that status as its code.
    virtual void Get(const std::string& path, const Query& query, Reply<std::string> reply) = 0;
    // The secret with which requests are signed, shared with the functions.
    virtual std::string SigningKey() = 0;
};

// The functions on a host, reached through HTTP. The signing key is the setting RANK_KEY.
class HttpCloudFunctions : public CloudFunctions, public Owner {
public:
    // "https://host" or "http://127.0.0.1:port".
    explicit HttpCloudFunctions(std::string host) : _host(std::move(host)) {}

    void Get(const std::string& path, const Query& query, Reply<std::string> reply) override;
    std::string SigningKey() override;

    static std::string Url(const std::string& host, const std::string& path, const Query& query);

private:
    std::string _host;
};

}  // namespace tarnwick
