#pragma once

#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/screens/MatchTokenSkins.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

enum class OpenBuyMatchTokenType;

// The season pass: its season and time left, the level and its points, the ladder of rewards,
// the bonus chests after the last level, and buy and claim-all below.
class MatchTokenWindow : public WindowOf<UIMatchTokenFrame> {
public:
    MatchTokenWindow() : WindowOf(FULL_SCREEN) {}

    // Over nothing else: every other window closes first.
    static void GoTo();
    // Builds the pass once out of sight, its ladder filled, so that its first opening finds its
    // package, pictures and texts ready. The game's chance is left as it was.
    static void Prepare();

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    void RefreshSeasonInfo();
    void RefreshRemainTime();
    void RefreshProcess();
    void RefreshRewardList();
    void RenderRow(int index, UIMatchTokenRewardGrid& row);
    void RefreshExtraReward();
    void RefreshBuyButtons();
    void RefreshOnceRewardBtn();
    void ShowDropPreview(Vec2 stagePoint, const List<PreviewDropInfo>& drops);
    void ScrollToStart();
    void ScrollToTarget();
    void RefreshGuide();
    void OnDrawReward(bool all);
    void OnEnterNextSeason();
    void OnExtraRewardClick();
    void OnOnceRewardClick();

    List<MatchTokenRewardData> lstRewardData;
    bool showCloseGuide = false;
};

// What the two sales of the paid track share: the season's time left over the show effect, and
// the close, buy and tip buttons. Buying closes the window at once; `autoReward` says whether the
// rewards reached are taken as soon as the purchase is made.
template <class Frame>
class PassSaleWindow : public WindowOf<Frame> {
protected:
    explicit PassSaleWindow(bool autoReward)
        : WindowOf<Frame>(WindowExtend::POPUP), _autoReward(autoReward) {}

    void InitView() override;
    void InitControl() override;

private:
    void RefreshRemainTime();

    bool _autoReward;
};

// Sells the paid track and lists what it adds.
class BuyMatchTokenWindow : public PassSaleWindow<UIBuyMatchTokenFrame> {
public:
    static constexpr int MATCH_TOKEN_PRIVILEGE_COUNT = 5;

    explicit BuyMatchTokenWindow(OpenBuyMatchTokenType openType);

private:
    void InitView() override;
};

// Sells the paid track as a catch-up: all the rewards reached and not claimed, taken at once on
// purchase.
class BuyMatchToken2Window : public PassSaleWindow<UIBuyMatchToken2Frame> {
public:
    BuyMatchToken2Window() : PassSaleWindow(/*autoReward=*/true) {}

    // Of the season's rows up to the level reached, best first.
    static DropList UnclaimedRewardsByQuality();

private:
    void InitModel() override;
    void InitView() override;

    DropList lstItemInfo;
};

// How the pass and its subscription work, with a one-time gift for reading it.
class MatchTokenSubscribeTipWindow : public WindowOf<UIMatchTokenSubscribeTipFrame> {
public:
    MatchTokenSubscribeTipWindow() : WindowOf(POPUP) {}

private:
    void InitView() override;
    void InitControl() override;
    void RefreshScrollEnd();
    void OnRewardClick();
};

}  // namespace tarnwick
