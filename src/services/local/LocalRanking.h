#pragma once

#include <string>

#include "engine/core/Map.h"
#include "engine/data/Database.h"
#include "services/CloudFunctions.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// The ranking's two functions over the players' documents in the server file: "/getRankId" hands
// out a rank id for each player and season, and "/getExpeditionRanks" ranks the caller's zone.
// Every request is signed with the key that the game and the functions share.
class LocalRanking {
public:
    struct Response {
        int status = 200;
        std::string body;
    };

    // Rows ranked below the caller that an answer also carries.
    static constexpr int ROWS_BELOW_CALLER = 5;
    // The fewest ranks that an answer carries, when there are so many players.
    static constexpr int LEAST_ROWS = 19;

    LocalRanking(Database& database, std::string key) : _database(database), _key(std::move(key)) {}

    Response Handle(const std::string& path, const Map<std::string, std::string>& query);

    // URL-safe Base64 of the HMAC-SHA1 of the four values, without padding.
    static std::string Sign(const std::string& key, const std::string& message);
    // The setting RANK_KEY, or else one made at random on first use and kept in the file.
    static std::string SharedKey(Database& database);

private:
    Response GetRankId(const std::string& platform, int season, const std::string& uid);
    Response GetRanks(const std::string& platform, int season, const std::string& uid);

    Database& _database;
    std::string _key;
};

// The functions in this process, as the network would bring them.
class LocalCloudFunctions : public CloudFunctions {
public:
    explicit LocalCloudFunctions(LocalServer& server) : _server(server) {}

    void Get(const std::string& path, const Query& query, Reply<std::string> reply) override;
    std::string SigningKey() override;

private:
    LocalServer& _server;
};

}  // namespace tarnwick
