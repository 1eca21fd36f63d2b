#pragma once

#include <string>

#include "engine/core/Map.h"

namespace tarnwick {

// What is stored beside a cloud save, so that a device can judge it without downloading it.
struct RemoteSyncCustomMeta {
    using Texts = Map<std::string, std::string>;

    static constexpr const char* META_SYNC_SESSION = "SyncSession";
    static constexpr const char* META_SYNC_ID = "SyncId";
    static constexpr const char* META_GAME_VERSION = "GameVersion";
    static constexpr const char* META_PLATFORM = "Platform";
    static constexpr const char* META_DATA_VERSION = "DataVersion";
    static constexpr const char* META_SYNC_TIMESTAMP = "SyncTimestamp";
    static constexpr const char* META_SVN_VERSION = "SvnVersion";
    static constexpr const char* META_IAP_COUNT = "IAPCount";
    static constexpr const char* META_IAP_MONEY = "IAPMoney";
    static constexpr const char* META_FIREBASE_USERID = "FirebaseUserId";
    static constexpr const char* META_CHAR_LEVEL = "CharLv";
    static constexpr const char* META_COMPRESS = "Compress";

    // Of an account that has no cloud save yet.
    RemoteSyncCustomMeta() = default;
    // Throws at a number that does not parse: a default in its place could let an older save
    // overwrite the cloud's.
    explicit RemoteSyncCustomMeta(const Texts& customMeta);

    // For this device's next upload.
    static Texts GenerateCustomMeta(const RemoteSyncCustomMeta& oldCustomMeta);
    // The real-money purchases of this device's save.
    static int LocalPurchaseCount();
    static float LocalPaidAmount();

    std::string syncSession;
    int syncId = 0;
    std::string gameVersion;
    std::string platform;
    int dataVersion = 0;
    int syncTimestamp = 0;
    int svnVersion = 0;
    int iapCount = 0;
    float iapMoney = 0;
    std::string firebaseUserId;
    int charLv = 0;
    int compress = 1;
};

}  // namespace tarnwick
