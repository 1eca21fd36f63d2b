#pragma once

#include "engine/core/Map.h"
#include "services/Answer.h"

namespace tarnwick {

using ObjectMetadata = Map<std::string, std::string>;

struct ObjectAddress {
    std::string bucketUrl;
    std::string path;
};

// Bytes with a map of texts beside them; an upload replaces both at once.
class CloudStorage {
public:
    // Only ever means that there is no such object, as callers then feel free to write one.
    static constexpr int OBJECT_NOT_FOUND = -13010;

    // Bytes transferred and bytes in all; it is told before the reply.
    using Progress = Callback<int64_t, int64_t>;

    virtual ~CloudStorage() = default;

    virtual void Upload(const ObjectAddress& address, std::string bytes, ObjectMetadata metadata,
                        Progress progress, Reply<> reply) = 0;
    virtual void Download(const ObjectAddress& address, int64_t mostBytes, Progress progress,
                          Reply<std::string> reply) = 0;
    virtual void ReadMetadata(const ObjectAddress& address, Reply<ObjectMetadata> reply) = 0;
};

}  // namespace tarnwick
