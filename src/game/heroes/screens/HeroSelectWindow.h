#pragma once

#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/UIHeroSelectFrame.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The roster. The player views one hero at a time, and may unlock it, raise it, or make it the one
// in use. Without `selectHeroId` it opens on the hero in use.
class HeroSelectWindow : public WindowOf<UIHeroSelectFrame> {
public:
    explicit HeroSelectWindow(std::string selectHeroId = {},
                              HeroPageOpenSource openSource = HeroPageOpenSource::NORMAL);

    void Dispose() override;

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    UIHeroSelectScrollableFrame& page() const { return *skin()->frmScrollable; }
    const HeroData& viewedData() const;
    const HeroInfo& viewedInfo() const;

    void RefreshHeroLists();
    void RenderHeroItem(const HeroInfo& heroInfo, UIHeroListItem& item) const;
    void ShowViewedHero();
    void ShowHeroModel(const HeroData& hero, const HeroInfo& info);
    void RefreshHeroValues();
    void RefreshSelectState();
    void OnHeroListClickItem(std::string heroId);
    void OnSelectBtnClick();
    void OnItemInfoUpdate(const std::optional<std::string>& itemId);
    void RefreshGrowthHints();

    // HeroSelectWindowUnlock.cpp
    static HeroUnlockType GetHeroUnlockType(const HeroData& hero);
    void RefreshUnlockButton();
    void RefreshDebrisButton();
    void OnUnlockBtnClick();
    bool TryMeetUnlockCondition();
    void OnDebrisUnlockBtnClick();
    void PresentViewedHero();

    // HeroSelectWindowGuide.cpp
    void RefreshGuide();
    void ScrollToGuidedList();
    void GuideToUnlock();
    void GuideToChange();
    void GuideToGrow(bool (*canGrow)(const HeroInfo&));
    void PointAtButton(const Ref<Widget>& button);
    void PointAtHero(const Ref<ListView>& list, const std::string& heroId);

    // The hero that is viewed, which need not be the one in use.
    std::string _selectedHeroId;
    HeroPageOpenSource _openSource;
    List<Shared<HeroInfo>> _lstUnlockedHeroInfo;
    List<Shared<HeroInfo>> _lstLockedHeroInfo;
    // The tutorial led the player in here, and so leads out again.
    bool _showCloseGuide = false;
    bool _firstGuideClickHero = false;
};

}  // namespace tarnwick
