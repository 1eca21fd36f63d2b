#pragma once

#include <string>

namespace tarnwick {

// The reservation of one player name in the online database. The name is the document's id.
struct PlayerNameDocData {
    static constexpr const char* USER_ID = "uid";
    static constexpr const char* CREATE_TIME = "ctime";

    // PENDING(FireStoreData): ToFirestoreData() const gives the field map
    // {USER_ID: userId, CREATE_TIME: a FireStoreData of type FSDT_SERVERTIME}.
    // Init(fields) sets userId from USER_ID, or to "" when the map or that field is absent.

    std::string userId;
};

}  // namespace tarnwick
