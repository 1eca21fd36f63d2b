#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace tarnwick {

// The rules of the player's name. Names are unique among all players: each one in use is reserved
// by a document of that id in the online database.
class PlayerInfoTool {
public:
    enum class ChangeNameResult { OK, UNKNOWN_ERROR, NAME_ALREADY_EXIST, NO_LOGIN };

    // In UTF-16 code units.
    static constexpr int MAX_NAME_LENGTH = 16;
    static constexpr const char* DEFAULT_OFFLINE_PLAYER_NAME = "Player0001";

    // Both are empty while no account is signed in.
    static std::string GetPlayerUUID();
    static std::string GetInitNameByFirebaseUid();

    // Anything but ASCII letters and digits is bad.
    static bool ExistBadChar(std::string_view name);
    // Whole names only, in any letter case.
    static bool ExistDirtyName(std::string_view name);
    // The tip that says why the player cannot take this name; empty if the name will do.
    static std::string GetNameRefusal(const std::string& newName);

    // The whole change, with its tips. Only the first is free, and a failed one costs nothing.
    static void ChangeName(const std::string& newName, Action onChanged);
    // Reserves the new name and frees the old one.
    static void TryChangeName(const std::string& oldName, const std::string& newName,
                              Callback<ChangeNameResult> callback);
};

}  // namespace tarnwick
