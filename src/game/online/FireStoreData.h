#pragma once

#include <variant>

#include "engine/core/Map.h"
#include "engine/data/Json.h"

namespace tarnwick {

enum FIRESTORE_DATA_TYPE : int { FSDT_SERVERTIME };

// A field whose value the server fills in.
struct FireStoreData {
    FireStoreData(FIRESTORE_DATA_TYPE type, int64_t value) : DataType(type), DataValue(value) {}

    FIRESTORE_DATA_TYPE DataType;
    int64_t DataValue;
};

// The fields of a document that is to be written.
using FirestoreFields = Map<std::string, std::variant<Json, FireStoreData>>;

}  // namespace tarnwick
