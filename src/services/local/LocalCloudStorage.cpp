/*
 * Stores objects as rows of bytes and metadata found by bucket and path, with each request run as
 * work handed to the server's Serve. Failures leave that work as a thrown ServiceError.
 */
#include "services/local/LocalCloudStorage.h"

#include "services/local/LocalSchema.h"
#include "services/local/TextMaps.h"

namespace tarnwick {
namespace {

// Two reports stand for a whole transfer: three bytes give (0, 3) and then (3, 3).
void ReportTransfer(const CloudStorage::Progress& progress, const std::string& bytes) {
    progress(0, std::ssize(bytes));
    progress(std::ssize(bytes), std::ssize(bytes));
}

}  // namespace

void LocalCloudStorage::Upload(const ObjectAddress& address, std::string bytes,
                               ObjectMetadata metadata, Progress progress, Reply<> reply) {
    _server.Serve(reply, [=, this] {
        // REPLACE drops a conflicting row whole, so old metadata is not merged into the new.
        _server.database().Execute(
            "REPLACE INTO objects VALUES (?, ?, ?, ?)",
            {address.bucketUrl, address.path, DumpTextMap(metadata), SqlBlob{bytes}});
        ReportTransfer(progress, bytes);
    });
}

void LocalCloudStorage::Download(const ObjectAddress& address, int64_t mostBytes, Progress progress,
                                 Reply<std::string> reply) {
    _server.Serve(reply, [=, this] {
        std::string bytes =
            Select("SELECT bytes FROM objects WHERE bucket = ? AND path = ?", address);
        // An object of exactly mostBytes still passes. A refused one reports no progress.
        if (std::ssize(bytes) > mostBytes) {
            throw ServiceError{DOWNLOAD_TOO_LARGE, "the object is too large"};
        }
        ReportTransfer(progress, bytes);
        return bytes;
    });
}

void LocalCloudStorage::ReadMetadata(const ObjectAddress& address, Reply<ObjectMetadata> reply) {
    _server.Serve(reply, [=, this] {
        return ParseTextMap(
            Select("SELECT metadata FROM objects WHERE bucket = ? AND path = ?", address));
    });
}

// The query must take the bucket first and the path second. A missing row throws, so callers need
// no check of their own.
std::string LocalCloudStorage::Select(const char* sql, const ObjectAddress& address) {
    const auto rows = _server.database().Query(sql, {address.bucketUrl, address.path});
    if (rows.empty()) throw ServiceError{OBJECT_NOT_FOUND, "the object does not exist"};
    return CellText(rows[0][0]);
}

}  // namespace tarnwick
