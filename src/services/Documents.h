#pragma once

#include "engine/data/Json.h"
#include "services/Answer.h"

namespace tarnwick {

// A collection, a document's id, and so on in pairs. A segment may hold any characters.
using DocumentPath = List<std::string>;

struct DocumentWrite {
    Json fields = Json::Object();
    // Fields that take the server's time, in seconds since 1970.
    List<std::string> serverTimeFields;
};

// The document database. Each request is one transaction.
class Documents {
public:
    static constexpr int INVALID_ARGUMENT = 3;
    static constexpr int NOT_FOUND = 5;

    enum class Mode {
        REPLACE,
        MERGE,
        UPDATE,  // merges, but fails with NOT_FOUND where the others create
    };

    virtual ~Documents() = default;

    virtual void Write(const DocumentPath& path, const DocumentWrite& data, Mode mode,
                       Reply<> reply) = 0;
    // Null for a document that does not exist.
    virtual void Read(const DocumentPath& path, Reply<Json> reply) = 0;
    virtual void Delete(const DocumentPath& path, Reply<> reply) = 0;
    // False, with nothing written, if the document exists.
    virtual void Create(const DocumentPath& path, const DocumentWrite& data, Reply<bool> reply) = 0;
    // The new value. A missing document or field counts as 0.
    virtual void Increment(const DocumentPath& path, const std::string& field, int64_t amount,
                           Reply<int64_t> reply) = 0;
};

}  // namespace tarnwick
