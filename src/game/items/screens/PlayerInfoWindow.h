#pragma once

#include <optional>

#include "game/items/screens/PlayerInfoComponents.h"
#include "game/modes/RemoteExpeditionRankData.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The player's own profile: name, account code, avatar, the hero with its pets and stats, and a
// page on which to wear another head or frame.
class PlayerInfoWindow : public WindowOf<UIPlayerInfoFrame> {
public:
    PlayerInfoWindow() : WindowOf(POPUP) {}

    // The selected hero as the profile shows it; name, head and frame are left empty.
    static PlayerBasicInfo OwnBasicInfo();

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void RefreshNewMark();
    void RefreshProfile();
};

// Another player's profile from the ranking, to look at only.
class OtherPlayerInfoWindow : public WindowOf<UIPlayerInfoFrame> {
public:
    // With a row, the window shows it as soon as it opens.
    explicit OtherPlayerInfoWindow(std::optional<ExpeditionRankPlayerInfo> info = std::nullopt);

    void SetExpeditionRankPlayerInfo(const ExpeditionRankPlayerInfo& info);

private:
    void InitView() override;

    std::optional<ExpeditionRankPlayerInfo> _info;
};

// Takes a new name: the first change is free, later ones cost diamonds.
class PlayerNameChangeWindow : public WindowOf<UIPlayerNameChangeFrame> {
public:
    PlayerNameChangeWindow() : WindowOf(DIALOG) {}

private:
    void InitView() override;
    void InitControl() override;
    void OnChangeBtnClick();

    bool freeChange = false;
};

}  // namespace tarnwick
