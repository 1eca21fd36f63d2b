#pragma once

#include "services/SocialService.h"
#include "services/local/EventJournal.h"

namespace tarnwick {

// Keeps the social network's events in "social.jsonl" of a folder. Nobody logs in to it.
class LocalSocial : public SocialService {
public:
    explicit LocalSocial(const std::filesystem::path& folder) : _journal(folder, "social") {}

    void Init(Action done) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    void FetchDeferredAppLink(Callback<std::string> done) override;
    void LogAppEvent(const std::string& name,
                     const Map<std::string, std::string>& parameters) override;
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}

    bool failsToStart = false;
    // Handed out once, as an install has only one.
    std::string deferredAppLink;

private:
    Owner _lifetime;
    EventJournal _journal;
    bool _initialized = false;
};

}  // namespace tarnwick
