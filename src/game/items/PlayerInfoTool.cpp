/*
 * Checks a wished name, reserves it in the online database and only then changes the player's name
 * and takes the price. ChangeName runs the local checks, blocks the screen and calls
 * TryChangeName, which creates a document under the new name. If that document is new, the old
 * name's reservation is released. The result comes back through the main thread to ChangeName's
 * finish step, which unblocks the screen, applies the change on success and shows a tip.
 */
#include "game/items/PlayerInfoTool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/data/DirtyWord.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/items/PlayerNameDocData.h"
#include "game/online/FirestoreModel.h"
#include "game/online/RmtCfg.h"
#include "services/Device.h"
#include "widgets/UiRoot.h"

namespace tarnwick {

namespace {

using ChangeNameResult = PlayerInfoTool::ChangeNameResult;

constexpr int UUID_LENGTH = 12;
constexpr int USER_ID_LENGTH_IN_NAME = 6;

bool IsLoggedIn() { return ThirdSDK::GetAuthInterface()->LoggedIn(); }

std::string UserId() { return ThirdSDK::GetAuthInterface()->GetUserId(); }

// Blocks touches and shows the connecting window together; each call with true needs a later one
// with false, or the screen stays blocked.
void SetWaiting(bool waiting) {
    UiRoot::inst()->SetTouchable(!waiting);
    waiting ? GameTool::ShowConnectingWindow() : GameTool::HideConnectingWindow();
}

// Plain ranges keep the test independent of the locale, and each byte of a non-ASCII UTF-8
// character fails it.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string TipFor(ChangeNameResult result) {
    switch (result) {
        case ChangeNameResult::OK: return GameText::OPERATION_SUCCEED();
        case ChangeNameResult::NO_LOGIN: return GameText::LOGIN_AUTHENTIC_FAIL();
        case ChangeNameResult::NAME_ALREADY_EXIST: return GameText::PLAYER_NAME_CHANGE_EXIST();
        default: return GameText::OPERATION_FAILED();
    }
}

// Depends on the count that TakeName raises: at 0 the change is free, from 1 on it costs the fixed
// price.
int NameChangeCost() {
    const bool isFirst = GameManager::inst()->GetPlayerNameChangeCount() == 0;
    return isFirst ? 0 : GlobalDef::PLAYER_NAME_CHANGE_COST_DIAMOND;
}

// Tells the player what stands in the way, if anything does.
bool MayChangeNameTo(const std::string& newName, int cost) {
    // The checks stop at the first obstacle, so one attempt brings up one message. Those that need
    // no connection come first.
    if (const std::string refusal = PlayerInfoTool::GetNameRefusal(newName); !refusal.empty()) {
        GameTool::ShowGameTip(refusal);
    } else if (cost > 0 && GameManager::inst()->GetDiamond() < cost) {
        GameTool::DiamondNotEnoughPopupStoreWindow(0);
    } else if (!Device::Current().IsNetworkReachable()) {
        GameTool::ShowGameTip(GameText::NET_NOT_CONNECTED());
    } else if (!IsLoggedIn()) {
        GameTool::ShowGameTip(GameText::LOGIN_AUTHENTIC_FAIL());
    } else {
        return true;
    }
    return false;
}

// Runs only once the name is reserved, so a failed attempt neither uses up the free change nor
// costs diamonds.
void TakeName(const std::string& name, int cost) {
    GameManager& game = *GameManager::inst();
    game.SetPlayerName(name);
    game.SetPlayerNameChangeCount(Math::SaturatingAdd(game.GetPlayerNameChangeCount(), 1));
    if (cost == 0) return;
    game.ChangeDiamond(-cost);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, cost,
                                        USE_GOLD_USAGE::USAGE_CHANGE_PLAYER_NAME);
}

// Deletes the name's reservation if it is this account's. A failure goes unreported.
void FreeName(const std::string& name) {
    // The name comes from the save, and is about to be used as a document's id.
    if (name.empty() || PlayerInfoTool::ExistBadChar(name)) return;
    // Deleting needs a read first, because the saved name may be reserved by another account.
    const auto deleteIfOurs = [name](const FirebaseFirestoreGetDataResult& read) {
        PlayerNameDocData reservation;
        reservation.Init(read.dicData);
        // The test for an empty holder matters: a missing document gives an empty userId, which
        // would equal UserId() while nobody is signed in.
        if (!read.succeed || reservation.userId.empty() || reservation.userId != UserId()) return;
        ThirdSDK::GetFirebaseFirestoreInterface()->DeleteFile(FirestoreModel::PLAYER_NAME_COLLECT,
                                                              name, nullptr);
    };
    ThirdSDK::GetFirebaseFirestoreInterface()->GetData(FirestoreModel::PLAYER_NAME_COLLECT, name,
                                                       {GameLifetime(), deleteIfOurs});
}

}  // namespace

std::string PlayerInfoTool::GetPlayerUUID() { return Text::Left(UserId(), UUID_LENGTH); }

std::string PlayerInfoTool::GetInitNameByFirebaseUid() {
    const std::string userId = UserId();
    // A user id starting with "abcdefgh" gives "Playerabcdef", 12 characters and so within
    // MAX_NAME_LENGTH.
    return userId.empty() ? "" : Format("Player{0}", Text::Left(userId, USER_ID_LENGTH_IN_NAME));
}

bool PlayerInfoTool::ExistBadChar(std::string_view name) {
    // An empty name passes, since it has no character to fail, so callers test for emptiness
    // themselves.
    return !std::ranges::all_of(name, IsAsciiLetterOrDigit);
}

bool PlayerInfoTool::ExistDirtyName(std::string_view name) {
    const std::string lowered = Text::ToLower(name);
    const std::string remoteList = RmtCfg::FetchRmtValue("dirtyword");
    // A remote list that is not empty replaces the built-in one entirely. Its entries are compared
    // with the lowered name as they stand, so they must be in lower case: "foo,bar" refuses "Foo"
    // but not "foobar".
    if (!remoteList.empty()) return Text::Split(remoteList, ',').Contains(lowered);
    return DirtyWord::DEFAULT_DIRTY_NAMES().contains(lowered);
}

std::string PlayerInfoTool::GetNameRefusal(const std::string& newName) {
    if (newName.empty()) return GameText::PLAYER_NAME_CHANGE_TIP1();
    // The name is too long exactly when truncating would change it.
    if (Extensions::Truncate(newName, MAX_NAME_LENGTH) != newName) {
        return GameText::PLAYER_NAME_TOO_LONG(MAX_NAME_LENGTH);
    }
    // This also keeps the old and new names different for TryChangeName, which releases the old
    // one after reserving the new.
    if (newName == GameManager::inst()->GetPlayerName()) return GameText::PLAYER_NAME_CHANGE_TIP2();
    if (ExistBadChar(newName)) return GameText::PLAYER_NAME_EXIST_BAD_CHAR();
    if (ExistDirtyName(newName)) return GameText::PLAYER_NAME_EXIST_DIRTY_WORD();
    return "";
}

void PlayerInfoTool::ChangeName(const std::string& newName, Action onChanged) {
    // Worked out once and captured by finish, so the amount checked is the amount charged.
    const int cost = NameChangeCost();
    if (!MayChangeNameTo(newName, cost)) return;
    const auto finish = [=](ChangeNameResult result) {
        SetWaiting(false);
        // The name is set before onChanged runs, so that callback already sees the new one.
        if (result == ChangeNameResult::OK) TakeName(newName, cost);
        GameTool::ShowGameTip(TipFor(result));
        if (result == ChangeNameResult::OK) onChanged();
    };
    SetWaiting(true);
    // A name that was reserved is taken even if the window has gone.
    TryChangeName(GameManager::inst()->GetPlayerName(), newName, {GameLifetime(), finish});
}

void PlayerInfoTool::TryChangeName(const std::string& oldName, const std::string& newName,
                                   Callback<ChangeNameResult> callback) {
    // Tested again because this method can be called without ChangeName's checks. Here the
    // callback runs before the method returns.
    if (!IsLoggedIn()) {
        callback(ChangeNameResult::NO_LOGIN);
        return;
    }
    const auto answer = [=](const FirebaseFirestoreTryCreateFileResult& created) {
        ChangeNameResult result = ChangeNameResult::OK;
        if (!created.succeed) {
            Log::Warning("TryChangeName failed, code={0}, msg={1}", created.errCode,
                         created.errMsg);
            result = ChangeNameResult::UNKNOWN_ERROR;
        } else if (!created.isCreate) {
            result = ChangeNameResult::NAME_ALREADY_EXIST;
        } else {
            // Released only after the new name is reserved, so a failed attempt leaves the old
            // reservation in place. The result does not wait for the release.
            FreeName(oldName);
        }
        // ChangeName's callback touches windows and GameManager, so it is handed to the main
        // thread.
        ThirdThread::MainThreadRun(callback, result);
    };
    ThirdSDK::GetFirebaseFirestoreInterface()->TryCreateFile(
        FirestoreModel::PLAYER_NAME_COLLECT, newName, PlayerNameDocData{UserId()}.ToFirestoreData(),
        {GameLifetime(), answer});
}

}  // namespace tarnwick
