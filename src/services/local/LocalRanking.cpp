/*
 * Answers the ranking's requests inside the game's own process, out of the server file. A request
 * enters through Get, which copies its query and leaves the rest to LocalServer::Serve; that runs
 * later, in one transaction, and there the shared key is read and Handle checks the request before
 * it picks a function. A status that means failure leaves as a thrown ServiceError, so the caller
 * gets it as an error and not as a body. The game must sign with the key that SigningKey gives,
 * because the check reads its key from the same place.
 */
#include "services/local/LocalRanking.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/system/Base64.h"
#include "engine/system/Brotli.h"
#include "engine/system/Crypto.h"
#include "engine/system/Settings.h"
#include "services/local/LocalDocuments.h"
#include "services/local/LocalSchema.h"

namespace tarnwick {
namespace {

constexpr int BROTLI_QUALITY = 9;
constexpr int BROTLI_WINDOW = 19;
constexpr const char* KEY_NAME = "rank_key";
constexpr std::string_view KEY_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The lengths of the key's three pieces, which "_" joins.
constexpr size_t KEY_PIECES[] = {4, 5, 4};

// What a row copies out of a player's document, under the same names. All but "name" are read as
// whole numbers.
const char* ROW_FIELDS[] = {"name", "lv",  "flr", "pstm", "head", "frm",  "hero",
                            "hlv",  "wpn", "atk", "ssk",  "hp",   "pet1", "pet2"};

LocalRanking::Response Refuse(int status, std::string why) { return {status, std::move(why)}; }

// Looks at every character even after a difference, so that the time taken does not tell how much
// of a guessed signature was right. Only a wrong length returns early.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char differs = 0;
    for (size_t i = 0; i < a.size(); ++i) differs |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differs == 0;
}

std::string NewKey() {
    std::string key;
    for (const size_t length : KEY_PIECES) {
        // The pieces of 4, 5 and 4 characters become a key of 15 with the two joints.
        if (!key.empty()) key += '_';
        for (const char byte : Crypto::RandomBytes(length)) {
            // The byte counts as 0 to 255 whatever the sign of char: 200 % 62 is 14, which picks
            // 'O'.
            key += KEY_ALPHABET[static_cast<unsigned char>(byte) % KEY_ALPHABET.size()];
        }
    }
    return key;
}

// A field that is missing or no number counts as 0, so an incomplete document still gets a rank
// and a row.
int64_t Number(const Json& fields, const char* name) {
    const Json* value = fields.Find(name);
    return value && value->IsNumber() ? value->AsLong() : 0;
}

// Higher floors first, then less time, then the earlier upload.
bool RanksAbove(const LocalDocuments::Stored& a, const LocalDocuments::Stored& b) {
    // Tuples compare from the left, and the negated floor puts the higher one first: floor 12 in
    // 300 gives (-12, 300) and stands above floor 11 in 50, (-11, 50). The id comes last so that
    // players equal in all else keep the same order in every answer.
    const auto key = [](const LocalDocuments::Stored& player) {
        return std::tuple(-Number(player.fields, "flr"), Number(player.fields, "pstm"),
                          Number(player.fields, "uptm"), player.id);
    };
    return key(a) < key(b);
}

// Sets every field even when the document lacks it, as 0 or an empty name, so all rows have the
// same shape.
Json Row(int rank, const Json& fields) {
    Json row = Json::Object();
    row.Set("rank", rank);
    for (const char* name : ROW_FIELDS) {
        const Json* value = fields.Find(name);
        if (std::string_view(name) == "name") {
            row.Set(name, value && value->IsText() ? value->AsText() : "");
        } else {
            row.Set(name, Number(fields, name));
        }
    }
    return row;
}

}  // namespace

// The 20 bytes of a SHA-1 make 28 Base64 characters, one of them padding, so a signature has 27.
// '+' and '/' are replaced because both have a meaning of their own in a URL.
std::string LocalRanking::Sign(const std::string& key, const std::string& message) {
    std::string text = Base64::Encode(Crypto::HmacSha1(key, message));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    while (!text.empty() && text.back() == '=') text.pop_back();
    return text;
}

std::string LocalRanking::SharedKey(Database& database) {
    if (const auto key = Settings::Find("RANK_KEY")) return *key;
    // Of two games that make one at once, the first to write it wins.
    database.Execute("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {KEY_NAME, NewKey()});
    // Reads the key back instead of returning the one just made: when the name already has a row,
    // the insert is ignored and the new key is dropped.
    return CellText(
        database.Query("SELECT value FROM secrets WHERE name = ?", {KEY_NAME}).at(0).at(0));
}

// Checks in a fixed order: missing or malformed values, then the signature, then the path. An
// unknown path is therefore reported only to a caller who signed correctly.
LocalRanking::Response LocalRanking::Handle(const std::string& path,
                                            const Map<std::string, std::string>& query) {
    const auto value = [&](const char* name) {
        const std::string* found = query.Find(name);
        return found ? *found : std::string();
    };
    const std::string uid = value("uid"), sid = value("sid"), pf = value("pf"), tm = value("tm");
    const std::optional<int> season = TryParseInt(sid);
    if (uid.empty() || pf.empty() || !season || !TryParseInt(tm)) {
        return Refuse(CloudFunctions::BAD_REQUEST, "uid, sid, pf and tm are needed");
    }
    // An empty key refuses every request, since anyone could sign with it. The values are signed
    // as the texts that were sent, in this order and with nothing between them: "u7", "3", "gp"
    // and "50" sign as "u73gp50".
    if (_key.empty() || !SameText(value("sig"), Sign(_key, uid + sid + pf + tm))) {
        return Refuse(CloudFunctions::FORBIDDEN, "the signature does not match");
    }
    if (path == "/getRankId") return GetRankId(pf, *season, uid);
    if (path == "/getExpeditionRanks") return GetRanks(pf, *season, uid);
    return Refuse(CloudFunctions::NOT_FOUND, "no such function");
}

LocalRanking::Response LocalRanking::GetRankId(const std::string& platform, int season,
                                               const std::string& uid) {
    const SqlRow key{platform, int64_t{season}, uid};
    // MAX without a GROUP BY gives one row even when nothing matches, so the first player of a
    // platform and season gets 0 + 1 = 1 and the next one 2. A player who already has an id runs
    // into the primary key; the insert is ignored and the old id stays.
    _database.Execute(
        "INSERT OR IGNORE INTO rank_ids SELECT ?1, ?2, ?3, COALESCE(MAX(id), 0) + 1 FROM rank_ids"
        " WHERE platform = ?1 AND season = ?2",
        key);
    const int64_t id = std::get<int64_t>(
        _database
            .Query("SELECT id FROM rank_ids WHERE platform = ? AND season = ? AND uid = ?", key)
            .at(0)
            .at(0));
    return {200, Json::Object({{"id", id}}).Dump()};
}

LocalRanking::Response LocalRanking::GetRanks(const std::string& platform, int season,
                                              const std::string& uid) {
    const DocumentPath zones{"EXPEDITION_RANK_DATA_" + platform, Format("season{0}", season),
                             "ZONES"};
    // Brings the documents of all the season's zones, because the request does not say which zone
    // the caller is in.
    const List<LocalDocuments::Stored> all = LocalDocuments::ListBelow(_database, zones);
    const auto own = std::ranges::find_if(all, [&](const LocalDocuments::Stored& document) {
        return document.id == uid && document.collection.ends_with("/EXP_PLAYERS");
    });
    // A caller with no document this season is answered with rank 0 and no rows, which is a
    // success and not an error.
    Json answer = Json::Object({{"rank", 0}, {"ranks", Json::Array()}});
    if (own == all.end())
        return {200, Brotli::Compress(answer.Dump(), BROTLI_QUALITY, BROTLI_WINDOW)};

    List<LocalDocuments::Stored> zone;
    for (const auto& document : all) {
        // Players are in one zone when their documents lie in the same collection.
        if (document.collection == own->collection) zone.Add(document);
    }
    std::ranges::stable_sort(zone, RanksAbove);
    // The search cannot miss, as the caller's own document passed the filter above. Ranks count
    // from 1.
    const int rank =
        static_cast<int>(std::ranges::find(zone, uid, &LocalDocuments::Stored::id) - zone.begin()) +
        1;
    // Rows start at the top of the zone. In a zone of 100, rank 3 gets max(19, 8) = 19 rows and
    // rank 30 gets 35; rank 40 of 42 gets all 42, not 45.
    const int shown = std::min(zone.Count(), std::max(LEAST_ROWS, rank + ROWS_BELOW_CALLER));
    Json rows = Json::Array();
    for (int i = 0; i < shown; ++i) rows.Add(Row(i + 1, zone[i].fields));
    answer.Set("rank", rank);
    answer.Set("ranks", rows);
    // This body is compressed while that of GetRankId is plain JSON, so a reader has to know which
    // function it called.
    return {200, Brotli::Compress(answer.Dump(), BROTLI_QUALITY, BROTLI_WINDOW)};
}

void LocalCloudFunctions::Get(const std::string& path, const Query& query,
                              Reply<std::string> reply) {
    Map<std::string, std::string> values;
    for (const auto& [name, value] : query) values.Set(name, value);
    // The path and the values are captured as copies, because the work runs after Get has
    // returned.
    _server.Serve(reply, [this, path, values] {
        Database& database = _server.database();
        const LocalRanking::Response response =
            LocalRanking(database, LocalRanking::SharedKey(database)).Handle(path, values);
        if (response.status >= CloudFunctions::BAD_REQUEST) {
            throw ServiceError{response.status, response.body};
        }
        return response.body;
    });
}

// Reads the file at once, outside Serve, so a file that cannot be opened throws to the caller
// here.
std::string LocalCloudFunctions::SigningKey() {
    return LocalRanking::SharedKey(_server.database());
}

}  // namespace tarnwick
