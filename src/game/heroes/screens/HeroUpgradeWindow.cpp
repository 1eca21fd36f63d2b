/*
 * Runs the popup where one hero gains levels on one page, and ranks and stars on the other.
 * InitModel fetches the hero's record and subscribes to coin, item, rank, star and guide changes;
 * the Refresh methods redraw from that record, whose fields are not set here but changed through
 * HeroModel or HeroAwakeCommond. A level-up is paid and shown within OnUpgradeBtnClick, while an
 * awakening is handed to the command and shown when its event arrives. Close then uses the
 * remembered clicks to choose a purchase offer.
 */
#include "game/heroes/screens/HeroUpgradeWindow.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/HeroWeaponHolder.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/heroes/HeroAwakeCommond.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/HeroTool.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/items/Shortage.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/UIStarFrame.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float MODEL_DEPTH = 2000;
constexpr float MODEL_SCALE = 220;
constexpr float UPGRADE_EFFECT_SCALE = 140;
constexpr Vec3 UPGRADE_EFFECT_POSE{-90, 0, 0};
// The delays grow from row to row, so the three numbers start counting one after another.
constexpr float ATK_COUNT_DELAY = 0.25f;
constexpr float SUPER_SKILL_COUNT_DELAY = 0.5f;
constexpr float HP_COUNT_DELAY = 0.75f;
constexpr float UNLOCK_ROW_DELAY = 0.25f;
constexpr int STAR_COUNT = HeroDefine::HERO_AWAKE_STAR_MAX;

// The three base attributes, cut to whole numbers as they are shown.
struct BaseValues {
    explicit BaseValues(const HeroInfo& hero)
        : atk(static_cast<int>(AttributeTool::GetBaseAtk(hero, false))),
          superSkill(static_cast<int>(AttributeTool::GetBaseSuperSkill(hero, false))),
          hp(static_cast<int>(AttributeTool::GetBaseHp(hero, false))) {}
    BaseValues(int atk, int superSkill, int hp) : atk(atk), superSkill(superSkill), hp(hp) {}

    // Subtracts values that are already cut, so a gain always equals the difference between the
    // numbers on screen: 210.6 and 221.3 become 210 and 221, a gain of 11.
    BaseValues operator-(const BaseValues& other) const {
        return {atk - other.atk, superSkill - other.superSkill, hp - other.hp};
    }

    int atk;
    int superSkill;
    int hp;
};

int Coins() { return GameManager::inst()->GetCoin(); }
int Owned(const std::string& itemId) { return ItemModel::inst()->GetItemCount(itemId); }

std::string NeedLine(const std::string& itemId, int needCount) {
    // Owning exactly the needed count is enough: 5 of 5 takes the normal text, 4 of 5 the one for
    // a lack.
    const SourceText& line =
        Owned(itemId) >= needCount ? GameText::ITEM_NEED_COUNT : GameText::ITEM_NEED_COUNT_LACK;
    return line(ItemModel::inst()->GetItemName(itemId), Owned(itemId), needCount);
}

void ShowEffect(UICanUpgradeEffect& effect, bool shown) {
    effect.SetVisible(shown);
    if (!shown) return effect.tCanUpgrade->Stop();
    // The refreshes call this again and again; a loop that is already running is left alone, so it
    // does not jump back to its start.
    if (!effect.tCanUpgrade->playing()) effect.tCanUpgrade->Loop();
}

}  // namespace

// One attribute row of the level-up page and the level that opens it.
struct HeroUpgradeWindow::LevelBonus {
    Ref<UIHeroUnlockAttrFrame> row;
    int level;
    AttributeType type;
    float value;
    bool forAllHeroes;
};

HeroUpgradeWindow::HeroUpgradeWindow(std::string heroId)
    : WindowOf(POPUP), _heroId(std::move(heroId)) {}

// Must run before InitView, which reads both _heroData and _heroInfo. _heroData is a plain pointer
// into what HeroModel returned, so that row has to outlive the window.
void HeroUpgradeWindow::InitModel() {
    _heroData = &Must(HeroModel::inst()->GetHeroData(_heroId));
    _heroInfo = HeroModel::inst()->dicHeroInfo.At(_heroId);
    EventCenter::AddListener(SelfEventType::UPDATECOIN, this, [this](int, bool) {
        RefreshCoinInfo();
        // A change in coins touches the price on both pages, whichever of them is open.
        RefreshAwakeNeedCoin();
    });
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, this,
                                   &HeroUpgradeWindow::OnItemInfoUpdate);
    HeroModel& heroes = *HeroModel::inst();
    heroes.AddListener(HeroEvent::HERO_RANK_UP, this, &HeroUpgradeWindow::ShowHeroRankChange);
    heroes.AddListener(HeroEvent::HERO_STAR_UP, this, &HeroUpgradeWindow::ShowHeroStarChange);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &HeroUpgradeWindow::RefreshGuide);
}

void HeroUpgradeWindow::InitView() {
    ShowHeroModel();
    skin()->txtHeroName->SetText(_heroData->heroName_t());
    ListView& stars = *skin()->lstHeroStar;
    stars.SetItemRenderer<UIStarFrame>(this, [this](int index, UIStarFrame& star) {
        star.ctrlLight->SetSelectedIndex(_heroInfo->heroStar >= index + 1 ? 1 : 0);
    });
    stars.SetItemCount(STAR_COUNT);
    PlaceUpgradeEffect();
    // The effect is loaded but kept hidden, so that opening the window shows no burst;
    // ShowHeroLevelChange reveals it at the first level-up.
    skin()->heroUpgradeEffectHolder->SetVisible(false);
    InitLevelPage();
    InitAwakePage();
    // Comes last because InitLevelPage may hide btnUpgrade, and the hand must not point at a
    // hidden button.
    RefreshGuide();
}

void HeroUpgradeWindow::InitControl() {
    UIHeroUpgradeInfoFrame& frame = *skin();
    frame.btnClose->onClick.Add(this, &HeroUpgradeWindow::OnCloseBtnClick);
    frame.btnPageUpgrade->onClick.Add(this, [this] { ShowPage(Page::UPGRADE); });
    frame.btnPageAwake->onClick.Add(this, &HeroUpgradeWindow::OnAwakePageBtnClick);
    frame.btnUpgrade->onClick.Add(this, &HeroUpgradeWindow::OnUpgradeBtnClick);
    frame.btnAwake->onClick.Add(this, &HeroUpgradeWindow::OnAwakeBtnClick);
    // The gain texts sit on attribute rows shared by both pages, so they must be worked out again
    // when the page changes.
    frame.ctrlPage->onChanged.Add(this, &HeroUpgradeWindow::RefreshAddAttrValue);
}

void HeroUpgradeWindow::ShowHeroModel() {
    const Ref<SceneObject> model = ShowHeroInHolder(
        skin()->heroHolder, _heroId, MODEL_SCALE * _heroData->scaleAction, MODEL_DEPTH);
    // The hero is posed with WeaponType::NONE here, so the component that holds the weapons is
    // switched off first.
    if (const auto hands = model->FindInChildren<HeroWeaponHolder>()) hands->SetEnabled(false);
    if (const auto animator = model->FindInChildren<Animator>()) {
        PoseHeroModel(*animator, _heroId, WeaponType::NONE);
        animator->Update(0);
    }
}

void HeroUpgradeWindow::PlaceUpgradeEffect() {
    ShowInHolder(skin()->heroUpgradeEffectHolder,
                 Template::Load(HeroDefine::HERO_UPGRADE_EFFECT_PATH), UPGRADE_EFFECT_SCALE,
                 MODEL_DEPTH)
        ->SetLocalEulerAngles(UPGRADE_EFFECT_POSE);
}

bool HeroUpgradeWindow::onAwakePage() const {
    // The values of Page must keep the same order as the pages of ctrlPage in the skin, since they
    // are converted straight to and from its index.
    return skin()->ctrlPage->selectedIndex() == static_cast<int>(Page::AWAKE);
}

void HeroUpgradeWindow::ShowPage(Page page) {
    skin()->ctrlPage->SetSelectedIndex(static_cast<int>(page));
    skin()->btnPageUpgrade->SetSelected(page == Page::UPGRADE);
    skin()->btnPageAwake->SetSelected(page == Page::AWAKE);
    RefreshGuide();
}

void HeroUpgradeWindow::OnAwakePageBtnClick() {
    const int section = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    if (section >= HeroDefine::HERO_AWAKE_UNLOCK_SECTION) return ShowPage(Page::AWAKE);
    GameTool::ShowGameTip(GameText::PASS_SECTION_UNLOCK2(HeroDefine::HERO_AWAKE_UNLOCK_SECTION));
    // The page has not changed, so the tab must not stay selected after a refused press.
    skin()->btnPageAwake->SetSelected(false);
}

// Each item redraws just the page that spends it: level medals the first, the hero's shards and
// rank medals the second. An update without an id matches neither branch.
void HeroUpgradeWindow::OnItemInfoUpdate(const std::optional<std::string>& itemId) {
    if (itemId == HeroDefine::HERO_UP_MEDAL_ID) {
        RefreshMedalInfo();
    } else if (itemId == _heroData->debrisItemId || itemId == HeroDefine::HERO_RANK_UP_MEDAL_ID) {
        RefreshAwakeItemCount();
    }
}

// Runs after a change, counting from the numbers on screen to the new ones; ShowValues is its
// counterpart that sets them without a count.
void HeroUpgradeWindow::CountUpAttributes() {
    const BaseValues now(*_heroInfo);
    skin()->frmAtk->CountTo(now.atk, ATK_COUNT_DELAY);
    skin()->frmSuperSkill->CountTo(now.superSkill, SUPER_SKILL_COUNT_DELAY);
    skin()->frmHp->CountTo(now.hp, HP_COUNT_DELAY);
}

void HeroUpgradeWindow::ShowValues() {
    const BaseValues now(*_heroInfo);
    skin()->frmAtk->ShowValue(now.atk);
    skin()->frmSuperSkill->ShowValue(now.superSkill);
    skin()->frmHp->ShowValue(now.hp);
}

// Shows what the next step on the open page would add: a level, a rank or a star. When there is no
// gain to show, gains stays empty and the texts are blanked, so none is left over from the other
// page.
void HeroUpgradeWindow::RefreshAddAttrValue() {
    std::optional<BaseValues> gains;
    if (!onAwakePage()) {
        if (_heroInfo->heroLv + 1 < HeroModel::inst()->HeroUpgradeMaxLevelLimit()) {
            // The step is tried on a copy, so the preview never alters the live record.
            HeroInfo next = *_heroInfo;
            ++next.heroLv;
            gains = BaseValues(next) - BaseValues(*_heroInfo);
        }
    } else if (isRankUpNext()) {
        // A rank's gain is read from the row of the present star, while level and star gains come
        // from comparing two computed states.
        const HeroAwakeAttributeData& row =
            HeroModel::inst()->GetHeroAwakeAttributeData(_heroId, _heroInfo->heroStar);
        gains = BaseValues(row.rankUpAddAtk, row.rankUpAddSuperSkill, row.rankUpAddHp);
    } else if (!isFullyAwake()) {
        HeroInfo next = *_heroInfo;
        // The preview takes the new star at rank 0. The gain is therefore measured against the
        // present star with the ranks already earned on it.
        next.heroRank = 0;
        ++next.heroStar;
        gains = BaseValues(next) - BaseValues(*_heroInfo);
    }
    const auto show = [&gains](UIHeroAttributeFrame& row, int gain) {
        row.txtNextLvAddValue->SetText(gains ? GameText::NEXT_LEVEL_UPGRADE_ADD_ATTR(gain) : "");
    };
    show(*skin()->frmAtk, gains ? gains->atk : 0);
    show(*skin()->frmSuperSkill, gains ? gains->superSkill : 0);
    show(*skin()->frmHp, gains ? gains->hp : 0);
}

void HeroUpgradeWindow::RefreshCoinInfo() {
    skin()->btnUpgrade->ShowPrice(
        HeroModel::inst()->GetUpgradeData(_heroInfo->heroLv).needCoinCount, Coins());
}

// The hand points first at the page that holds the step's button, and then at the button.
void HeroUpgradeWindow::RefreshGuide() {
    UIHeroUpgradeInfoFrame& frame = *skin();
    UIGuideFrame& hand = *frame.frmGuide;
    Ref<Widget> target;
    if (GuideTool::IsCurrGuide(GuideKey::HERO_UPGRADE)) {
        target = onAwakePage() ? Ref<Widget>(frame.btnPageUpgrade) : frame.btnUpgrade;
    } else if (GuideTool::IsCurrGuide(GuideKey::HERO_AWAKE)) {
        target = onAwakePage() ? Ref<Widget>(frame.btnAwake) : frame.btnPageAwake;
    }
    // Covers a step that belongs elsewhere, where no target was set, and a button that is not
    // shown, such as btnUpgrade after the level limit has hidden it.
    if (!target || !target->shown()) return hand.Hide();
    hand.PointAt(target, hand.tArrowAndLight);
}

void HeroUpgradeWindow::Close() {
    // A second call does nothing, so the purchase offer cannot come up twice.
    if (std::exchange(_closed, true)) return;
    // Closing the window finishes the level-up step even if no level was bought.
    GuideTool::CompleteIfCurrent(GuideKey::HERO_UPGRADE);
    // Goes before the base class closes, because the offer depends on the page still selected in
    // the skin.
    ShowPurchaseWindow();
    WindowOf::Close();
}

// Who tried to grow the hero and lacked something is offered it, coins first.
void HeroUpgradeWindow::ShowPurchaseWindow() {
    // Items get their turn when coins suffice, or when the gold popup reports that it did not
    // open. Lacking both, the player sees the item offer only in that second case.
    const auto offerFor = [](const Price& price, const std::function<bool()>& itemOffer) {
        if (!price.HasCoins() && PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow()) return;
        if (!price.HasItems()) itemOffer();
    };
    if (onAwakePage()) {
        // Only the click that belongs to the page open at closing counts: pressing awaken and then
        // going back to the level page brings no awakening offer.
        if (!_clickedAwake || isFullyAwake()) return;
        const Price price = HeroTool::GetAwakePrice(*_heroInfo);
        if (isRankUpNext()) {
            return offerFor(price, [this] {
                return PurchaseWindowTool::ShowPurchaseHeroAwakeAutoPopupWindow(*_heroInfo);
            });
        }
        // For a star the shards come before the coins.
        if (!price.HasItems() &&
            PurchaseWindowTool::ShowPurchaseHeroAwakeAutoPopupWindow(*_heroInfo)) {
            return;
        }
        if (!price.HasCoins()) PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow();
        return;
    }
    // At the current maximum level the price is not what holds the hero back, so nothing is
    // offered.
    if (!_bClickUpgrade || _heroInfo->heroLv >= HeroModel::inst()->CurHeroUpgradeMaxLevel()) return;
    if (isAtLevelLimit()) return;
    offerFor(HeroTool::GetUpgradePrice(*_heroInfo), [this] {
        return PurchaseWindowTool::ShowPurchaseHeroUpgradeAutoPopupWindow(*_heroInfo);
    });
}

// The level-up page.

bool HeroUpgradeWindow::isAtLevelLimit() const {
    // There are two ceilings: HeroUpgradeMaxLevelLimit, which ends levelling and hides the button,
    // and CurHeroUpgradeMaxLevel, which the bar shows and which answers a press with a tip.
    return _heroInfo->heroLv >= HeroModel::inst()->HeroUpgradeMaxLevelLimit();
}

// Pairs each skin row with its level and bonus in one place, so that the text, the state and the
// unlock animation agree. The list is built anew at each call and nothing in it is kept.
List<HeroUpgradeWindow::LevelBonus> HeroUpgradeWindow::GetLevelBonuses() const {
    const HeroData& hero = *_heroData;
    UIHeroUpgradeInfoFrame& frame = *skin();
    return {
        {frame.frmUnlockAttr1, HeroDefine::HERO_ATTRIBUTE1_UNLOCK_LEVEL, hero.attributeType1,
         hero.attributeValue1, true},
        {frame.frmUnlockAttr2, HeroDefine::HERO_ATTRIBUTE2_UNLOCK_LEVEL, hero.attributeType2,
         hero.attributeValue2, false},
        {frame.frmUnlockAttr3, HeroDefine::HERO_ATTRIBUTE3_UNLOCK_LEVEL, hero.attributeType3,
         hero.attributeValue3, true},
        {frame.frmUnlockAttr4, HeroDefine::HERO_ATTRIBUTE4_UNLOCK_LEVEL, hero.attributeType4,
         hero.attributeValue4, false},
    };
}

void HeroUpgradeWindow::InitLevelPage() {
    for (const LevelBonus& bonus : GetLevelBonuses()) {
        bonus.row->txtUnlockLevel->SetText(GameText::UPGRADE_UNLOCK_ATTR_LEVEL(bonus.level));
        bonus.row->txtAttrDesc->SetText(
            AttributeTool::GetAttributeDesc(bonus.type, bonus.value, bonus.forAllHeroes));
    }
    RefreshHeroUpgradeData();
}

// Sets everything at once, without animation, for the opening of the window; after a level-up
// ShowHeroLevelChange does the animated version.
void HeroUpgradeWindow::RefreshHeroUpgradeData() {
    const int level = _heroInfo->heroLv;
    skin()->pgbHeroLevel->ShowLevel(level, HeroModel::inst()->CurHeroUpgradeMaxLevel());
    ShowValues();
    for (const LevelBonus& bonus : GetLevelBonuses()) {
        bonus.row->ctrlUnlockState->SetSelectedIndex(level >= bonus.level ? 1 : 0);
    }
    RefreshLevelPageState();
}

void HeroUpgradeWindow::RefreshLevelPageState() {
    RefreshAddAttrValue();
    RefreshCoinInfo();
    RefreshMedalInfo();
    // Once at the limit the button goes for the rest of the visit.
    if (isAtLevelLimit()) skin()->btnUpgrade->SetVisible(false);
}

void HeroUpgradeWindow::RefreshMedalInfo() {
    const std::string& medal = HeroDefine::HERO_UP_MEDAL_ID;
    // The limit is tested first, so no upgrade price is asked for a hero that has no further level
    // to buy.
    skin()->txtMedalCount->SetText(
        isAtLevelLimit() ? GameText::ITEM_NEED_MAXLEVEL(ItemModel::inst()->GetItemName(medal))
                         : NeedLine(medal, HeroTool::GetUpgradePrice(*_heroInfo).itemCount));
    ShowEffect(*skin()->frmCanUpgradeEffect, HeroTool::CanUpgrade(*_heroInfo, false));
}

void HeroUpgradeWindow::OnUpgradeBtnClick() {
    const int level = _heroInfo->heroLv;
    if (isAtLevelLimit()) return Log::Info("OnUpgradeBtnClick hero level is already max");
    if (level >= HeroModel::inst()->CurHeroUpgradeMaxLevel()) {
        return GameTool::ShowGameTip(GameText::REACH_MAX_HERO_LEVEL_LIMIT(), GameTipBgStyle::Dark);
    }
    // Set after both level checks, so a press refused because of the level does not count as
    // wanting to buy, while one that fails for medals or coins does.
    _bClickUpgrade = true;
    // This row and level belong to the level being left, and the analytics below rely on that:
    // going from 7 to 8 reports level 7 and the cost of its row.
    const HeroUpgradeData& row = HeroModel::inst()->GetUpgradeData(level);
    const auto medalOffer = [this] {
        return PurchaseWindowTool::ShowPurchaseHeroUpgradeAutoPopupWindow(*_heroInfo);
    };
    // Medals and then coins are checked before either is spent, so a lack of one never uses up the
    // other.
    if (Shortage::OfItem(HeroDefine::HERO_UP_MEDAL_ID, row.needMedalCount, medalOffer)) return;
    if (Shortage::OfCoins(row.needCoinCount)) return;

    GameManager::inst()->ChangeCoin(-row.needCoinCount);
    ItemModel::inst()->UseItem(HeroDefine::HERO_UP_MEDAL_ID, row.needMedalCount);
    HeroModel::inst()->UpdateHeroLevel(_heroId, level + 1);
    // Reads the new level from _heroInfo, so it has to follow UpdateHeroLevel.
    ShowHeroLevelChange();
    SoundTool::inst()->PlaySoundEffect(AudioClip::Load("Sound/Common/Upgrade"));
    GuideTool::SetGuideComplete(GuideKey::HERO_UPGRADE);
    RefreshGuide();

    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_GOLD, row.needCoinCount,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_HERO_UPGRADE);
    AnalysticsUtil::CollectUseMaterialEvent(USE_MATERIAL_TYPE::MATERIAL_USE_HERO_UPGRADE,
                                            HeroDefine::HERO_UP_MEDAL_ID, row.needMedalCount);
    AnalysticsUtil::CollectHeroUpgrade(_heroId, level);
}

void HeroUpgradeWindow::ShowHeroLevelChange() {
    const int level = _heroInfo->heroLv;
    // A fresh copy plays its burst from the start.
    PlaceUpgradeEffect();
    skin()->heroUpgradeEffectHolder->SetVisible(true);
    skin()->pgbHeroLevel->ExtendTo(level, HeroModel::inst()->CurHeroUpgradeMaxLevel());
    CountUpAttributes();
    for (const LevelBonus& bonus : GetLevelBonuses()) {
        // Equality plays the animation just once, on the level that opens the row. It relies on
        // levels rising one at a time; a jump past bonus.level would not play it.
        if (level == bonus.level) bonus.row->PlayUnlock(UNLOCK_ROW_DELAY);
    }
    // RefreshHeroUpgradeData would not do here: its ShowValues would put the final numbers up at
    // once, over the count that has just begun.
    RefreshLevelPageState();
}

// The awaken page.

const HeroAwakeCostData& HeroUpgradeWindow::awakeCost() const {
    // Picks the row by the star the hero has now. It is asked for at the highest star too, so
    // HeroModel must have an answer for that one as well.
    return HeroModel::inst()->GetHeroAwakeCostData(_heroInfo->heroStar);
}

bool HeroUpgradeWindow::isRankUpNext() const {
    // Ranks are climbed within a star; when this turns false, the next step is the star-up, and
    // the button, item and price all switch with it.
    return awakeCost().IsRankUpNext(_heroInfo->heroRank);
}

bool HeroUpgradeWindow::isFullyAwake() const {
    return _heroInfo->heroStar >= HeroDefine::HERO_AWAKE_STAR_MAX;
}

void HeroUpgradeWindow::InitAwakePage() {
    ListView& rows = *skin()->lstAwakeAttribute;
    rows.SetItemRenderer<UIHeroAwakekAttributeFrame>(
        this, [this](int index, UIHeroAwakekAttributeFrame& row) {
            // Stars count from 1 and list rows from 0, so the first row describes star 1.
            const int star = index + 1;
            row.ctrlStar->SetSelectedIndex(star);
            row.ctrlUnlockState->SetSelectedIndex(_heroInfo->heroStar >= star ? 1 : 0);
            const HeroAwakeAttributeData& data =
                HeroModel::inst()->GetHeroAwakeAttributeData(_heroId, star);
            row.txtAttrDesc->SetText(AttributeTool::GetAttributeDesc(
                data.starUpAttributeType, data.starUpAttributeValue,
                GameConfig::inst()->dicAllHeroAttributeStar.Contains(star)));
        });
    rows.SetItemCount(STAR_COUNT);
    RefreshAwakeState();
    RefreshAwakeItemCount();
    RefreshAwakeNeedCoin();
}

// Switches the page between its two steps: rank medals and a visible bar for a rank, the hero's
// shards and no bar for a star.
void HeroUpgradeWindow::RefreshAwakeState() {
    UIHeroUpgradeInfoFrame& frame = *skin();
    const bool rankUpNext = isRankUpNext();
    frame.pgbHeroRank->SetVisible(rankUpNext);
    if (rankUpNext) frame.pgbHeroRank->ShowRank(_heroInfo->heroRank, awakeCost().rankCount);
    frame.frmAwakeItemGrid->UpdateMaterialInfo(
        rankUpNext ? HeroDefine::HERO_RANK_UP_MEDAL_ID : _heroData->debrisItemId, 0);
    frame.btnAwake->SetText(rankUpNext ? GameText::RANK_UP() : GameText::STAR_UP());
}

void HeroUpgradeWindow::RefreshAwakeItemCount() {
    UIHeroUpgradeInfoFrame& frame = *skin();
    const std::string& shards = _heroData->debrisItemId;
    // Must return before GetAwakePrice is called, since a hero with all stars and no rank ahead
    // has no next step to price.
    if (!isRankUpNext() && isFullyAwake()) {
        frame.txtAwakeItemCount->SetText(
            GameText::ITEM_NEED_MAX_STAR(ItemModel::inst()->GetItemName(shards)));
        return ShowEffect(*frame.frmCanAwakeEffect, false);
    }
    const Price price = HeroTool::GetAwakePrice(*_heroInfo);
    frame.txtAwakeItemCount->SetText(NeedLine(price.itemId, price.itemCount));
    ShowEffect(*frame.frmCanAwakeEffect, price.HasItems());
}

void HeroUpgradeWindow::RefreshAwakeNeedCoin() {
    const HeroAwakeCostData& cost = awakeCost();
    skin()->btnAwake->ShowPrice(isRankUpNext() ? cost.rankUpNeedCoin : cost.starUpNeedCoin,
                                Coins());
}

void HeroUpgradeWindow::OnAwakeBtnClick() {
    _clickedAwake = true;
    // Nothing is redrawn here. The window learns the outcome through its HERO_RANK_UP and
    // HERO_STAR_UP listeners.
    HeroAwakeCommond(_heroId).Excute();
}

void HeroUpgradeWindow::ShowHeroRankChange(const std::string& heroId) {
    // The event is not limited to this window's hero, so changes to others are passed over.
    if (heroId != _heroId) return;
    CountUpAttributes();
    const int rankCount = awakeCost().rankCount;
    // The last rank of a star has moved the hero on to the star-up: the bar fills up first.
    const float share = isRankUpNext() ? static_cast<float>(_heroInfo->heroRank) / rankCount : 1;
    skin()->pgbHeroRank->ExtendTo(share, {this, [this] {
                                              // Waits for the bar to finish, because
                                              // RefreshAwakeState hides the bar when a star-up
                                              // comes next and would cut off its last stretch.
                                              RefreshAwakeState();
                                              RefreshAwakeItemCount();
                                              RefreshAwakeNeedCoin();
                                          }});
    RefreshAddAttrValue();
}

void HeroUpgradeWindow::ShowHeroStarChange(const std::string& heroId) {
    if (heroId != _heroId) return;
    CountUpAttributes();
    const int star = _heroInfo->heroStar;
    ListView& stars = *skin()->lstHeroStar;
    // Goes over all stars earned rather than just the newest, and skips those already lit. From
    // star 2 to 3, indexes 0 and 1 are skipped and index 2 plays. The min keeps the index inside
    // the list.
    for (int index = 0; index < std::min(star, STAR_COUNT); ++index) {
        UIStarFrame& item = *stars.ItemAt<UIStarFrame>(index);
        if (item.ctrlLight->selectedIndex() == 1) continue;
        item.ctrlLight->SetSelectedIndex(1);
        item.tLight->Play();
    }
    ListView& rows = *skin()->lstAwakeAttribute;
    int lastPlayed = -1;
    for (int index = 0; index < std::min(star, STAR_COUNT); ++index) {
        UIHeroAwakekAttributeFrame& row = *rows.ItemAt<UIHeroAwakekAttributeFrame>(index);
        if (row.unlocked()) continue;
        row.PlayUnlock();
        lastPlayed = index;
    }
    // Scrolls to the last row that was opened, so its animation is in view; at -1 no row was
    // opened and the list stays put.
    if (lastPlayed >= 0) rows.ScrollToItem(lastPlayed, true);
    RefreshAddAttrValue();
    // A new star can make a rank the next step again, so the bar, item, count and price are all
    // redrawn.
    RefreshAwakeState();
    RefreshAwakeItemCount();
    RefreshAwakeNeedCoin();
}

}  // namespace tarnwick
