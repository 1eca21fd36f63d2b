/*
 * Turns the texts stored beside a cloud save into typed fields, and builds the texts for the next
 * upload. Both directions share the META_ keys, so RemoteSyncTool::UploadData can read back what
 * GenerateCustomMeta has just made and record the same id and session.
 */
#include "game/online/RemoteSyncCustomMeta.h"

#include "engine/data/Prefs.h"
#include "engine/system/Crypto.h"
#include "game/core/GameManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "game/online/DeviceUtils.h"
#include "game/online/ThirdSDK.h"
#include "game/store/IAPCenter.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

// A missing key counts as 0.
int NumberOf(const RemoteSyncCustomMeta::Texts& texts, const char* key) {
    return ParseInt(texts.Get(key, "0"));
}

// A random GUID, with the digits that mark it as one.
std::string NewSession() {
    // A byte makes two hex digits, so count bytes are more than enough: 8 bytes give 16 digits,
    // cut to 8.
    const auto digits = [](size_t count) {
        return Crypto::ToHex(Crypto::RandomBytes(count)).substr(0, count);
    };
    return Format("{0}-{1}-4{2}-8{3}-{4}", digits(8), digits(4), digits(3), digits(3), digits(12));
}

}  // namespace

// Metadata without a Compress entry gives 0 here, not the member's default of 1, and DownloadData
// then takes the content as plain text.
RemoteSyncCustomMeta::RemoteSyncCustomMeta(const Texts& customMeta)
    : syncSession(customMeta.Get(META_SYNC_SESSION)),
      syncId(NumberOf(customMeta, META_SYNC_ID)),
      gameVersion(customMeta.Get(META_GAME_VERSION)),
      platform(customMeta.Get(META_PLATFORM)),
      dataVersion(NumberOf(customMeta, META_DATA_VERSION)),
      syncTimestamp(NumberOf(customMeta, META_SYNC_TIMESTAMP)),
      svnVersion(NumberOf(customMeta, META_SVN_VERSION)),
      iapCount(NumberOf(customMeta, META_IAP_COUNT)),
      iapMoney(ParseFloat(customMeta.Get(META_IAP_MONEY, "0"))),
      firebaseUserId(customMeta.Get(META_FIREBASE_USERID)),
      charLv(NumberOf(customMeta, META_CHAR_LEVEL)),
      compress(NumberOf(customMeta, META_COMPRESS)) {}

RemoteSyncCustomMeta::Texts RemoteSyncCustomMeta::GenerateCustomMeta(
    const RemoteSyncCustomMeta& oldCustomMeta) {
    // The new id must pass both this device's last and the cloud's: 7 here and 9 there give 10. At
    // the largest int it stays put instead of wrapping to a negative id, which would look older.
    const int lastId =
        std::max(Prefs::GetInt(PrefsKey::FIRE_BASE_REMOTE_SYNC_ID), oldCustomMeta.syncId);
    // Compress is fixed at 1 because BuildBlob always compresses.
    return {
        {META_SYNC_SESSION, NewSession()},
        {META_SYNC_ID, ToText(Math::SaturatingAdd(lastId, 1))},
        {META_GAME_VERSION, Device::appVersion()},
        {META_PLATFORM, Capabilities::Os},
        {META_DATA_VERSION, ToText(Prefs::GetInt(PrefsKey::DATA_UPDATE_VERSION))},
        {META_SYNC_TIMESTAMP, ToText(Math::Saturate(TimeTool::GetUtcSecond()))},
        {META_SVN_VERSION, ToText(GameConfig::inst()->svnVersion)},
        {META_IAP_COUNT, ToText(LocalPurchaseCount())},
        {META_IAP_MONEY, ToText(LocalPaidAmount())},
        {META_FIREBASE_USERID, ThirdSDK::GetAuthInterface()->GetUserId()},
        {META_CHAR_LEVEL, ToText(GameManager::inst()->GetPlayerLv())},
        {META_COMPRESS, "1"},
    };
}

int RemoteSyncCustomMeta::LocalPurchaseCount() { return IAPCenter::inst()->iapPurchaseCount(); }

float RemoteSyncCustomMeta::LocalPaidAmount() { return IAPCenter::inst()->totalPayAmount(); }

}  // namespace tarnwick
