/*
 * Keeps each document as a row of collection, id and JSON text. The public operations hand their
 * work to the server's Serve, and there combine Load and Store, with a null Json standing for a
 * missing document. Bad paths, missing documents and impossible sums are thrown as ServiceError
 * from that work.
 */
#include "services/local/LocalDocuments.h"

#include "engine/core/Text.h"
#include "engine/system/Url.h"
#include "services/local/LocalSchema.h"

namespace tarnwick {
namespace {

// Escaped, so that a slash inside a segment cannot name another document.
std::string JoinSegments(DocumentPath segments) {
    for (std::string& segment : segments) segment = Url::Escape(segment);
    return Text::Join(segments, "/");
}

// The collection and the id.
SqlRow KeyOf(const DocumentPath& path) {
    // Collections and ids alternate, so a document has an even number of segments: {"users", "7"}
    // passes, while {"users"} throws.
    if (path.empty() || path.Count() % 2 != 0 || path.Contains("")) {
        throw ServiceError{Documents::INVALID_ARGUMENT, "the path names no document"};
    }
    // The id has its own column and stays unescaped: {"users", "7", "items", "a"} gives the
    // collection "users/7/items" and the id "a".
    return {JoinSegments({path.begin(), path.end() - 1}), path.back()};
}

Json Resolve(const DocumentWrite& data) {
    Json fields = data.fields;
    for (const std::string& field : data.serverTimeFields) fields.Set(field, LocalServer::Now());
    return fields;
}

Json Merged(Json stored, const Json& fields, bool deep) {
    for (const auto& [name, value] : fields.members()) {
        // Stored {"a": {"x": 1, "y": 2}} with new {"a": {"y": 3}} keeps x when deep, and becomes
        // {"a": {"y": 3}} otherwise. The recursion copies *old before Set changes the object it
        // points into.
        const Json* old = stored.Find(name);
        const bool nested = deep && old && old->IsObject() && value.IsObject();
        stored.Set(name, nested ? Merged(*old, value, deep) : value);
    }
    return stored;
}

}  // namespace

void LocalDocuments::Write(const DocumentPath& path, const DocumentWrite& data, Mode mode,
                           Reply<> reply) {
    _server.Serve(reply, [=, this] {
        // REPLACE skips the read, so its null takes the same way as a missing document and the new
        // fields are stored alone. MERGE also creates a missing document, while UPDATE refuses it.
        const Json stored = mode == Mode::REPLACE ? Json() : Load(path);
        if (stored.IsNull() && mode == Mode::UPDATE) {
            throw ServiceError{NOT_FOUND, "no document to update"};
        }
        const Json fields = Resolve(data);
        Store(path, stored.IsNull() ? fields : Merged(stored, fields, mode == Mode::MERGE));
    });
}

void LocalDocuments::Read(const DocumentPath& path, Reply<Json> reply) {
    _server.Serve(reply, [=, this] { return Load(path); });
}

void LocalDocuments::Delete(const DocumentPath& path, Reply<> reply) {
    _server.Serve(reply, [=, this] {
        _server.database().Execute("DELETE FROM documents WHERE collection = ? AND id = ?",
                                   KeyOf(path));
    });
}

void LocalDocuments::Create(const DocumentPath& path, const DocumentWrite& data,
                            Reply<bool> reply) {
    _server.Serve(reply, [=, this] {
        if (!Load(path).IsNull()) return false;
        Store(path, Resolve(data));
        return true;
    });
}

void LocalDocuments::Increment(const DocumentPath& path, const std::string& field, int64_t amount,
                               Reply<int64_t> reply) {
    _server.Serve(reply, [=, this] {
        Json fields = Load(path);
        const Json* old = fields.IsNull() ? nullptr : fields.Find(field);
        int64_t sum = amount;
        // A missing or null field counts as zero. The kind is tested first, and the overflow check
        // then writes the sum as it tests; a throw here comes before Store, so the old value
        // stays.
        if (old && !old->IsNull() &&
            (old->kind() != Json::Kind::INTEGER ||
             __builtin_add_overflow(old->AsLong(), amount, &sum))) {
            throw ServiceError{INVALID_ARGUMENT, "the field cannot be incremented"};
        }
        fields.Set(field, sum);
        Store(path, fields);
        return sum;
    });
}

List<LocalDocuments::Stored> LocalDocuments::ListBelow(Database& database,
                                                       const DocumentPath& ancestor) {
    List<Stored> documents;
    // The slash added on both sides makes the prefix end at a whole segment: "users/7/" finds
    // "users/7/items" but not "users/70/items". The document at the ancestor itself is not listed.
    for (const SqlRow& row : database.Query("SELECT collection, id, fields FROM documents"
                                            " WHERE instr(collection || '/', ?) = 1 ORDER BY rowid",
                                            {JoinSegments(ancestor) + "/"})) {
        documents.Add({CellText(row[0]), CellText(row[1]), Json::Parse(CellText(row[2]))});
    }
    return documents;
}

Json LocalDocuments::Load(const DocumentPath& path) {
    const auto rows = _server.database().Query(
        "SELECT fields FROM documents WHERE collection = ? AND id = ?", KeyOf(path));
    return rows.empty() ? Json() : Json::Parse(CellText(rows[0][0]));
}

// Updating in place keeps the rowid, on which the oldest-first order of ListBelow rests.
void LocalDocuments::Store(const DocumentPath& path, const Json& fields) {
    SqlRow row = KeyOf(path);
    row.push_back(fields.Dump());
    _server.database().Execute(
        "INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET fields = excluded.fields",
        row);
}

}  // namespace tarnwick
