/*
 * Keeps player accounts in the local server's database and remembers on the device which one is
 * signed in. Each way of signing in passes Enter a function that finds or creates a user id; Enter
 * has the server run it, reads the whole account back, and makes it current only if that
 * succeeded. Identities are rows that tie a provider and profile to an account.
 */
#include "services/local/LocalAccounts.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/system/Crypto.h"
#include "services/local/LocalSchema.h"

namespace tarnwick {
namespace {

constexpr const char* CURRENT_KEY = "account";
constexpr size_t TOKEN_BYTES = 16;

// The token is left out: each run gets a new one.
std::string Encode(const Account& account) {
    Json providers = Json::Array();
    for (const AccountProvider& each : account.providers) {
        providers.Add(Json::Object({{"id", each.providerId}, {"name", each.displayName}}));
    }
    return Json::Object({{"id", account.userId}, {"providers", providers}}).Dump();
}

Account Decode(const std::string& text) {
    const Json json = Json::Parse(text);
    Account account;
    account.userId = json.At("id").AsText();
    for (const Json& each : json.At("providers").items()) {
        account.providers.Add({each.At("id").AsText(), each.At("name").AsText()});
    }
    return account;
}

}  // namespace

LocalAccounts::LocalAccounts(LocalServer& server) : _server(server) {
    const std::string saved = _server.DeviceValue(CURRENT_KEY);
    if (saved.empty()) return;
    // A saved account that cannot be decoded leaves nobody signed in, instead of stopping the
    // start.
    try {
        SetCurrent(Decode(saved));
    } catch (const Fault& fault) {
        Log::Warning("The device's account cannot be read: {0}", fault.what());
    }
}

void LocalAccounts::SignInAnonymously(SignInReply reply) {
    Enter(reply, [this] { return CreateAccount(); });
}

void LocalAccounts::SignIn(const Credential& credential, SignInReply reply) {
    Enter(reply, [this, credential] {
        // An identity that is already known leads back to its account, so signing in twice with it
        // creates only one.
        if (const auto owner = FindOwner(credential)) return *owner;
        const std::string userId = CreateAccount();
        AddIdentity(credential, userId);
        return userId;
    });
}

void LocalAccounts::Link(const Credential& credential, SignInReply reply) {
    Enter(reply, [this, credential] {
        if (!_current) throw ServiceError{ServiceError::UNKNOWN, "nobody is signed in"};
        // Any owner counts, even the current account, so linking the same identity a second time
        // is refused too.
        if (FindOwner(credential)) {
            throw ServiceError{CREDENTIAL_IN_USE, "the profile already has an account"};
        }
        AddIdentity(credential, _current->userId);
        return _current->userId;
    });
}

void LocalAccounts::SignOut() {
    // Clears the saved value as well, or the next start would sign the player in again. The
    // account's rows stay in the database.
    _current.reset();
    _server.SetDeviceValue(CURRENT_KEY, "");
}

// `find` gives the user id or throws a ServiceError to refuse. Both arguments are copied into the
// lambdas, because the answer comes after this call has returned. On an error the current account
// and the saved one stay as they were, so a failed Link does not sign the player out.
void LocalAccounts::Enter(const SignInReply& reply, const std::function<std::string()>& find) {
    const auto enter = [this, reply](const Answer<Account>& answer) {
        if (!answer.error) {
            SetCurrent(answer.value);
            _server.SetDeviceValue(CURRENT_KEY, Encode(answer.value));
        }
        reply({answer.error});
    };
    _server.Serve(Reply<Account>{&_server, enter}, [this, find] { return ReadAccount(find()); });
}

std::string LocalAccounts::CreateAccount() {
    std::string userId = _server.NewId();
    _server.database().Execute("INSERT INTO accounts VALUES (?, ?)", {userId, LocalServer::Now()});
    return userId;
}

Account LocalAccounts::ReadAccount(const std::string& userId) {
    Account account;
    account.userId = userId;
    // Row order lists the providers as they were linked, the earliest first.
    for (const SqlRow& row : _server.database().Query(
             "SELECT provider, profile FROM identities WHERE account = ? ORDER BY rowid",
             {userId})) {
        account.providers.Add({CellText(row[0]), CellText(row[1])});
    }
    return account;
}

std::optional<std::string> LocalAccounts::FindOwner(const Credential& credential) {
    // Refused before the query, so that no identity without a profile is ever looked up or,
    // through SignIn and Link, stored.
    if (credential.idToken.empty()) throw ServiceError{INVALID_CREDENTIAL, "no profile is named"};
    const auto rows = _server.database().Query(
        "SELECT account FROM identities WHERE provider = ? AND profile = ?",
        {credential.providerId, credential.idToken});
    return rows.empty() ? std::nullopt : std::optional(CellText(rows[0][0]));
}

void LocalAccounts::AddIdentity(const Credential& credential, const std::string& userId) {
    _server.database().Execute("INSERT INTO identities VALUES (?, ?, ?)",
                               {credential.providerId, credential.idToken, userId});
}

void LocalAccounts::SetCurrent(Account account) {
    // Every change of account gets a fresh random token, 16 bytes written as 32 hex digits. The
    // account is taken by value, so the caller's copy does not receive it.
    account.idToken = Crypto::ToHex(Crypto::RandomBytes(TOKEN_BYTES));
    _current = std::move(account);
}

}  // namespace tarnwick
