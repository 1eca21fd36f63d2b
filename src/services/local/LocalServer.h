#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Shared.h"
#include "engine/data/Database.h"
#include "services/Answer.h"
#include "services/local/LocalConditions.h"

namespace tarnwick {

// What the local services share: the file that stands for a server, which several games may use at
// once; a second file for what a kit would keep on the device; and the way to answer later.
class LocalServer : public Owner {
public:
    static constexpr int UNAVAILABLE = 14;

    // `deviceFolder` is the save's. The server's folder is the setting SERVER_DIR, or "server" in
    // it.
    LocalServer(std::filesystem::path deviceFolder, Shared<LocalConditions> conditions);

    const std::filesystem::path& deviceFolder() const { return _deviceFolder; }
    const std::filesystem::path& serverFolder() const { return _serverFolder; }
    LocalConditions& conditions() const { return *_conditions; }

    // Opened on first use, with its tables; throws if that fails.
    Database& database();

    // Texts that belong to this device but not to the save, so a cloud restore leaves them alone.
    // A file that cannot be used is logged, and reads as empty.
    std::string DeviceValue(const std::string& key);
    void SetDeviceValue(const std::string& key, const std::string& value);

    // Seconds since 1970.
    static int64_t Now();
    // Letters and digits that this server has never handed out before.
    std::string NewId();

    // Runs after the delay of the conditions, and never inside this call.
    void Later(std::function<void()> action);

    // A request over the network: later runs `work` as one transaction, and replies with what it
    // gives. The network being down, a thrown ServiceError or a failing file are replied as errors.
    template <class T, class Work>
    void Serve(Reply<T> reply, Work work) {
        Later([this, reply, work] {
            Answer<T> answer;
            answer.error = Attempt([&] {
                if constexpr (std::is_void_v<decltype(work())>) {
                    work();
                } else {
                    answer.value = work();
                }
            });
            reply(answer);
        });
    }

    // The same at once: nothing if the work was committed.
    std::optional<ServiceError> Attempt(const std::function<void()>& work);

private:
    Database& deviceDatabase();

    std::filesystem::path _deviceFolder;
    std::filesystem::path _serverFolder;
    Shared<LocalConditions> _conditions;
    std::unique_ptr<Database> _database;
    std::unique_ptr<Database> _deviceDatabase;
};

}  // namespace tarnwick
