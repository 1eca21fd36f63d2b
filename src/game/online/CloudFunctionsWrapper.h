#pragma once

#include "game/online/ServiceResults.h"
#include "services/CloudFunctions.h"

namespace tarnwick {

struct CloudFunctionResult : ServiceResult {
    std::string body;
};

// The back end's HTTP functions, for the ranking. Without the kit every call fails.
class CloudFunctionsWrapper {
public:
    static void Get(const std::string& path, const CloudFunctions::Query& query,
                    ResultCallback<CloudFunctionResult> callback);
    static std::string SigningKey();
};

}  // namespace tarnwick
