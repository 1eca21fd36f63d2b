#pragma once

#include <string>

#include "game/online/FireStoreData.h"

namespace tarnwick {

// The reservation of one player name in the online database. The name is the document's id.
struct PlayerNameDocData {
    static constexpr const char* USER_ID = "uid";
    static constexpr const char* CREATE_TIME = "ctime";

    FirestoreFields ToFirestoreData() const {
        return {{USER_ID, Json(userId)}, {CREATE_TIME, FireStoreData(FSDT_SERVERTIME, 0)}};
    }

    // A document that is missing, or names no holder, belongs to nobody.
    void Init(const Json& firestoreData) {
        const Json* holder = firestoreData.IsObject() ? firestoreData.Find(USER_ID) : nullptr;
        userId = holder && holder->IsText() ? holder->AsText() : "";
    }

    std::string userId;
};

}  // namespace tarnwick
