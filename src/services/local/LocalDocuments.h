#pragma once

#include "services/Documents.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// Documents in the server file.
class LocalDocuments : public Documents {
public:
    struct Stored {
        // The escaped segments before the id, joined by slashes.
        std::string collection;
        std::string id;
        Json fields;
    };

    explicit LocalDocuments(LocalServer& server) : _server(server) {}

    void Write(const DocumentPath& path, const DocumentWrite& data, Mode mode,
               Reply<> reply) override;
    void Read(const DocumentPath& path, Reply<Json> reply) override;
    void Delete(const DocumentPath& path, Reply<> reply) override;
    void Create(const DocumentPath& path, const DocumentWrite& data, Reply<bool> reply) override;
    void Increment(const DocumentPath& path, const std::string& field, int64_t amount,
                   Reply<int64_t> reply) override;

    // For the server's own functions: every document at any depth below a path, oldest first.
    static List<Stored> ListBelow(Database& database, const DocumentPath& ancestor);

private:
    Json Load(const DocumentPath& path);
    void Store(const DocumentPath& path, const Json& fields);

    LocalServer& _server;
};

}  // namespace tarnwick
