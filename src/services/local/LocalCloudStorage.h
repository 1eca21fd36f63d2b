#pragma once

#include "services/CloudStorage.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// Cloud objects in the server file.
class LocalCloudStorage : public CloudStorage {
public:
    static constexpr int DOWNLOAD_TOO_LARGE = -13032;

    explicit LocalCloudStorage(LocalServer& server) : _server(server) {}

    void Upload(const ObjectAddress& address, std::string bytes, ObjectMetadata metadata,
                Progress progress, Reply<> reply) override;
    void Download(const ObjectAddress& address, int64_t mostBytes, Progress progress,
                  Reply<std::string> reply) override;
    void ReadMetadata(const ObjectAddress& address, Reply<ObjectMetadata> reply) override;

private:
    // The one cell that a query by bucket and path finds.
    std::string Select(const char* sql, const ObjectAddress& address);

    LocalServer& _server;
};

}  // namespace tarnwick
