/*
 * Shows the owned and locked heroes in two lists and one viewed hero in detail, and keeps both in
 * step with the model. `_selectedHeroId` drives the view: a click on a list changes it, and
 * ShowViewedHero then redraws the model, texts and buttons from it. The hero in use is a separate
 * choice, held by HeroModel and changed by the select button. Listeners set up in InitModel answer
 * changes of money, items, heroes and the tutorial by refreshing just the parts concerned.
 */
#include "game/heroes/screens/HeroSelectWindow.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/PlatformTool.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/heroes/HeroAssets.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroTool.h"
#include "game/heroes/screens/HeroUpgradeWindow.h"
#include "game/heroes/screens/NewHeroWindow.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemModel.h"
#include "game/ui/ScrollInertiaProxy.h"
#include "game/ui/UIStarFrame.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float BANGS_HEIGHT = 90;
constexpr float MODEL_DEPTH = 2600;
constexpr float MODEL_SCALE = 300;
constexpr Vec3 FACING_VIEWER{0, -180, 0};
constexpr float EFFECT_DEPTH = 2800;
constexpr float EFFECT_SCALE = 120;
constexpr float GUIDE_DELAY = 0.01f;
constexpr int STAR_COUNT = HeroDefine::HERO_AWAKE_STAR_MAX;
// The stars show from the fifth section on, when awakening is near.
constexpr int STARS_AFTER_SECTION = 4;
constexpr int GUIDED_GRID_SECTION = 3;

// The pages of the frame's `ctrlSelected`.
enum class ViewedState { OWNED, IN_USE, LOCKED };

// Without a best section the number is 0, which also keeps the stars hidden.
int CurrentSectionNumber() {
    const SectionData* section = GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE);
    return section ? section->section : 0;
}

template <class F>
void ForEachHero(const ListView& list, F visit) {
    // An index that yields no item is skipped, so a visit reaches just the items that the list can
    // hand out at that moment.
    for (int index = 0; index < list.itemCount(); ++index) {
        if (const auto item = list.ItemAt<UIHeroListItem>(index)) visit(*item);
    }
}

// Sets a pref that counts a first time, and answers whether this was it.
bool FirstTime(const std::string& key) {
    if (Prefs::GetInt(key) != 0) return false;
    Prefs::SetInt(key, 1);
    return true;
}

}  // namespace

HeroSelectWindow::HeroSelectWindow(std::string selectHeroId, HeroPageOpenSource openSource)
    : WindowOf(FULL_SCREEN), _selectedHeroId(std::move(selectHeroId)), _openSource(openSource) {
    // The model carries the source for as long as the window lives; Dispose puts it back to
    // NORMAL.
    HeroModel::inst()->heroPageSource = openSource;
}

void HeroSelectWindow::Dispose() {
    HeroModel::inst()->heroPageSource = HeroPageOpenSource::NORMAL;
    WindowOf::Dispose();
}

const HeroData& HeroSelectWindow::viewedData() const {
    return Must(HeroModel::inst()->GetHeroData(_selectedHeroId));
}

// Locked heroes are looked up here too, so the dictionary needs a record for whichever hero is
// viewed, owned or not.
const HeroInfo& HeroSelectWindow::viewedInfo() const {
    return *HeroModel::inst()->dicHeroInfo.At(_selectedHeroId);
}

void HeroSelectWindow::InitModel() {
    HeroModel& heroes = *HeroModel::inst();
    // This comes first because viewedData and viewedInfo look the hero up by this id.
    if (_selectedHeroId.empty()) _selectedHeroId = heroes.selctedHeroId();
    // Read once on opening, because the guide can be completed while the window is open.
    // RefreshGuide still needs to know afterwards that it led the player here.
    _showCloseGuide = GuideTool::IsCurrGuide(GuideKey::HERO_CHANGE) ||
                      GuideTool::IsCurrGuide(GuideKey::HERO_UPGRADE);

    // A change of money can alter what the player can afford, so the arrows and the upgrade button
    // are worked out again; the event's own values aren't needed.
    for (const SelfEventType money : {SelfEventType::UPDATECOIN, SelfEventType::UPDATE_DIAMOND}) {
        EventCenter::AddListener(money, this, [this](int, bool) { RefreshGrowthHints(); });
    }
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, this,
                                   &HeroSelectWindow::OnItemInfoUpdate);
    using enum HeroEvent;
    // An unlocked hero moves from one list to the other, so both are fetched anew. The viewed
    // hero's buttons and the tutorial's target may change with it.
    heroes.AddListener(HERO_UNLOCK, this, [this] {
        RefreshHeroLists();
        RefreshSelectState();
        RefreshGuide();
    });
    // The lists keep their members on an upgrade, so the heads are updated in place and only the
    // viewed hero is redrawn in full.
    heroes.AddListener(HERO_UPGRADE, this, [this] {
        ShowViewedHero();
        ForEachHero(*page().frmHeroList->lstUnlockedHero, [&](UIHeroListItem& item) {
            item.frmHeroHead->RefreshUpArrow();
            item.frmHeroHead->SetHeroLevel(
                HeroModel::inst()->dicHeroInfo.At(item.frmHeroHead->heroId())->heroLv);
        });
    });
    // An awakening raises the attack, super skill and health of the hero on view, so they are
    // written again here; left alone, the roster would go on showing the numbers from before it.
    heroes.AddListener(HERO_RANK_UP, this, [this] {
        RefreshGrowthHints();
        RefreshHeroValues();
    });
    heroes.AddListener(HERO_STAR_UP, this, [this] {
        RefreshGrowthHints();
        RefreshHeroValues();
        // The star renderer reads heroStar from the viewed record, so a refresh is enough to light
        // the new star.
        page().lstHeroStar->Refresh();
    });
    heroes.AddListener(SELECTED_HERO_CHANGE, this, [this] {
        page().tlSelectHeroTag->Play();
        const std::string& inUse = HeroModel::inst()->selctedHeroId();
        ForEachHero(*page().frmHeroList->lstUnlockedHero, [&](UIHeroListItem& item) {
            item.ctrlSelected->SetSelectedIndex(item.frmHeroHead->heroId() == inUse ? 1 : 0);
        });
        RefreshSelectState();
    });
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &HeroSelectWindow::RefreshGuide);
}

void HeroSelectWindow::InitView() {
    UIHeroSelectScrollableFrame& frame = page();
    frame.imgBangs->SetHeight(PlatformTool::hasBangs ? BANGS_HEIGHT : 0);
    UIHeroListFrame& lists = *frame.frmHeroList;
    // The renderers must be in place before RefreshHeroLists sets the item counts. They index the
    // record lists directly, so each list's count has to match its records.
    for (const bool unlocked : {true, false}) {
        ListView& list = unlocked ? *lists.lstUnlockedHero : *lists.lstLockedHero;
        list.SetItemRenderer<UIHeroListItem>(this, [this, unlocked](int index,
                                                                    UIHeroListItem& item) {
            RenderHeroItem(*(unlocked ? _lstUnlockedHeroInfo : _lstLockedHeroInfo)[index], item);
        });
    }
    RefreshHeroLists();

    frame.lstHeroStar->SetVisible(CurrentSectionNumber() > STARS_AFTER_SECTION);
    frame.lstHeroStar->SetItemRenderer<UIStarFrame2>(this, [this](int index, UIStarFrame2& star) {
        // With heroStar at 2, the stars at index 0 and 1 are lit and the rest stay dark.
        star.ctrlLight->SetSelectedIndex(index < viewedInfo().heroStar ? 1 : 0);
    });
    ShowViewedHero();
    const Ref<SceneObject> effect =
        ShowInHolder(frame.heroEffectHolder, Template::Load(HeroDefine::HERO_EFFECT_PATH),
                     EFFECT_SCALE, EFFECT_DEPTH);
    effect->SetLocalEulerAngles({0, 0, 0});
    // The first guide pass waits 0.01 seconds instead of running inside InitView, since it looks
    // up list items and the scroll pane.
    TimeManager::Add(GUIDE_DELAY, {this, &HeroSelectWindow::RefreshGuide}, false);
    ScrollInertiaProxy::Attach(skin()->frmScrollable);
    AnalysticsUtil::CollectSelectHeroWindowUIShowEvent(_openSource);
}

void HeroSelectWindow::InitControl() {
    UIHeroSelectScrollableFrame& frame = page();
    skin()->btnClose->onClick.Add(this, &HeroSelectWindow::OnCloseBtnClick);
    frame.btnSelect->onClick.Add(this, &HeroSelectWindow::OnSelectBtnClick);
    // The id is read at the click, not when the handler is added, so the button follows the viewed
    // hero.
    frame.btnUpgrade->onClick.Add(
        this, [this] { WindowManager::Open<HeroUpgradeWindow>(_selectedHeroId); });
    frame.btnUnlockHero->onClick.Add(this, &HeroSelectWindow::OnUnlockBtnClick);
    frame.btnDebrisUnlockHero->onClick.Add(this, &HeroSelectWindow::OnDebrisUnlockBtnClick);
    UIHeroListFrame& lists = *frame.frmHeroList;
    for (const bool unlocked : {true, false}) {
        const Ref<ListView> list = unlocked ? lists.lstUnlockedHero : lists.lstLockedHero;
        list->onClickItem.Add(this, [this, unlocked](int index) {
            const auto& records = unlocked ? _lstUnlockedHeroInfo : _lstLockedHeroInfo;
            OnHeroListClickItem(records[index]->heroId);
        });
    }
    skin()->btnTmp->onClick.Add(
        this, [this] { WindowManager::Open<NewHeroWindow>(_selectedHeroId, false); });
}

// The records are replaced before the counts are set, so a renderer never indexes an old list.
// With no locked hero left, the divider and its title go too.
void HeroSelectWindow::RefreshHeroLists() {
    _lstUnlockedHeroInfo = HeroModel::inst()->GetHeroInfoList(true);
    _lstLockedHeroInfo = HeroModel::inst()->GetHeroInfoList(false);
    UIHeroListFrame& lists = *page().frmHeroList;
    lists.lstUnlockedHero->SetItemCount(_lstUnlockedHeroInfo.Count());
    const bool anyLocked = !_lstLockedHeroInfo.empty();
    lists.imgSplitLineLock->SetVisible(anyLocked);
    lists.txtLockTitle->SetVisible(anyLocked);
    lists.lstLockedHero->SetItemCount(_lstLockedHeroInfo.Count());
}

// Two marks are set here: the item's own shows the hero in use, and the one on its head shows the
// viewed hero. They can sit on different items.
void HeroSelectWindow::RenderHeroItem(const HeroInfo& heroInfo, UIHeroListItem& item) const {
    item.ctrlSelected->SetSelectedIndex(heroInfo.heroId == HeroModel::inst()->selctedHeroId());
    item.frmHeroHead->InitView(heroInfo);
    item.frmHeroHead->frmHeroHead->ctrlSelected->SetSelectedIndex(heroInfo.heroId ==
                                                                  _selectedHeroId);
}

// Redraws what depends on the viewed hero. It runs on opening, after a click on another hero and
// after an upgrade, and it doesn't touch the lists.
void HeroSelectWindow::ShowViewedHero() {
    const HeroData& hero = viewedData();
    const HeroInfo& info = viewedInfo();
    UIHeroSelectScrollableFrame& frame = page();
    ShowHeroModel(hero, info);

    frame.txtHeroName->SetText(hero.heroName_t());
    frame.pgbHeroLevel->ShowLevel(info.heroLv, HeroModel::inst()->CurHeroUpgradeMaxLevel());
    frame.lstHeroStar->SetItemCount(STAR_COUNT);
    RefreshHeroValues();
    // The skill id is used directly as a position in the list, so it has to be within its range.
    const SuperSkillData& skill = GameManager::inst()->lstSuperSkillData[hero.superSkillId];
    frame.imgSkillIcon->SetUrl(Format(HeroDefine::HERO_SUPER_SKILL_ICON, skill.rectResName));
    frame.frmSkillDesc->txtDesc->SetText(skill.skillDesc_t());
    RefreshSelectState();
}

// An owned hero shows off in its show model; a locked one stands in its menu model.
void HeroSelectWindow::ShowHeroModel(const HeroData& hero, const HeroInfo& info) {
    const Template* prefab =
        info.unlocked
            ? Template::Load(Format(HeroDefine::NEW_HERO_SHOW_MODEL_PATH, hero.resourceName))
            : Must(HeroAssets::inst()->dicHeroModel.Find(hero.heroId));
    // The hero's own factor multiplies the common scale: a scaleAction of 1.2 gives 360.
    const Ref<SceneObject> model =
        ShowInHolder(page().heroHolder, prefab, MODEL_SCALE * hero.scaleAction, MODEL_DEPTH);
    model->SetLocalEulerAngles(FACING_VIEWER);
    const auto animator = model->FindInChildren<Animator>();
    // A model without an animator stays as it was loaded, already scaled and turned.
    if (!animator) return;
    if (info.unlocked) {
        animator->SetController(AnimatorController::Load(
            Format(HeroDefine::NEW_HERO_SHOW_ANIMATOR_CONTROLLER, hero.resourceName)));
    } else {
        PoseHeroModel(*animator, hero.heroId, WeaponType::NONE);
    }
    // A step of zero applies the controller or pose at once without moving time on.
    animator->Update(0);
}

void HeroSelectWindow::RefreshHeroValues() {
    const HeroInfo& info = viewedInfo();
    UIHeroSelectScrollableFrame& frame = page();
    // The casts cut off the fraction, so 120.9 is shown as 120.
    frame.txtAtk->SetText(std::to_string(static_cast<int>(AttributeTool::GetBaseAtk(info, false))));
    frame.txtSuperSkill->SetText(
        std::to_string(static_cast<int>(AttributeTool::GetBaseSuperSkill(info, false))));
    frame.txtHp->SetText(std::to_string(static_cast<int>(AttributeTool::GetBaseHp(info, false))));
}

void HeroSelectWindow::RefreshSelectState() {
    UIHeroSelectScrollableFrame& frame = page();
    const HeroInfo& info = viewedInfo();
    UIHeroBtn1& upgrade = *frame.btnUpgrade;
    // Refreshes come often, so a loop that already plays is left alone; starting it again would
    // make the button jump back to its first frame.
    if (HeroTool::CanUpgradeOrAwake(info, false)) {
        if (!upgrade.tlScaleBtn->playing()) upgrade.tlScaleBtn->Loop();
        if (!upgrade.frmFlashEffect->tlFlashLight->playing()) {
            upgrade.frmFlashEffect->tlFlashLight->Loop();
        }
    } else {
        upgrade.tlScaleBtn->Stop();
        upgrade.frmFlashEffect->tlFlashLight->Stop();
    }
    if (info.unlocked) {
        const bool inUse = info.heroId == HeroModel::inst()->selctedHeroId();
        // The pages follow the order of ViewedState: OWNED is 0, IN_USE is 1 and LOCKED is 2. An
        // owned hero needs no unlock buttons, so the method ends here.
        frame.ctrlSelected->SetSelectedIndex(
            static_cast<int>(inUse ? ViewedState::IN_USE : ViewedState::OWNED));
        return;
    }
    frame.ctrlSelected->SetSelectedIndex(static_cast<int>(ViewedState::LOCKED));
    RefreshUnlockButton();
    RefreshDebrisButton();
}

void HeroSelectWindow::OnHeroListClickItem(std::string heroId) {
    // A click on the hero already viewed skips the redraw and the sound, but still reaches the
    // click counts below.
    if (heroId != _selectedHeroId) {
        UIHeroListFrame& lists = *page().frmHeroList;
        for (const Ref<ListView>& list : {lists.lstUnlockedHero, lists.lstLockedHero}) {
            ForEachHero(*list, [&](UIHeroListItem& item) {
                const std::string& shown = item.frmHeroHead->heroId();
                // Only the old and the new hero's heads change. This has to run while
                // `_selectedHeroId` still holds the old one, or its mark would stay on.
                if (shown == heroId || shown == _selectedHeroId) {
                    item.frmHeroHead->frmHeroHead->ctrlSelected->SetSelectedIndex(shown == heroId);
                }
            });
        }
        // From here on viewedData gives the new hero, so the sound and the redraw must follow this
        // line.
        _selectedHeroId = std::move(heroId);
        SoundTool::inst()->PlaySoundEffect(
            Format(HeroDefine::HERO_SOUND_PATH, viewedData().resourceName), false, true);
        ShowViewedHero();
        RefreshGuide();
    }
    BattleModel& battles = *BattleModel::inst();
    const int section = CurrentSectionNumber();
    if (FirstTime("FirstClickHeroGrid")) AnalysticsUtil::CollectFirstClickHeroGrid();
    // FirstTime comes last because it writes the pref. Placed earlier, a click in another section
    // would use up the one time.
    if (section == GUIDED_GRID_SECTION && battles.GetSectionEnterCount(section) == 0 &&
        FirstTime("ClickHeroGrid")) {
        AnalysticsUtil::CollectClickHeroGrid();
    }
}

void HeroSelectWindow::OnSelectBtnClick() {
    // The marks in the list aren't changed here; the SELECTED_HERO_CHANGE listener does that.
    HeroModel::inst()->SetSelctedHeroId(_selectedHeroId);
    GuideTool::SetGuideComplete(GuideKey::HERO_CHANGE);
    RefreshGuide();
    if (FirstTime("FirstClickSelectHero")) AnalysticsUtil::CollectFirstChangeHero();
}

void HeroSelectWindow::OnItemInfoUpdate(const std::optional<std::string>& itemId) {
    // An update without an id doesn't equal the medal's id, so it refreshes the locked list alone.
    // That list is refreshed whichever item changed.
    if (itemId == HeroDefine::HERO_UP_MEDAL_ID) RefreshGrowthHints();
    page().frmHeroList->lstLockedHero->Refresh();
}

// Updates the arrows and buttons but not the attribute numbers, which is why the rank and star
// listeners also call RefreshHeroValues.
void HeroSelectWindow::RefreshGrowthHints() {
    ForEachHero(*page().frmHeroList->lstUnlockedHero,
                [&](UIHeroListItem& item) { item.frmHeroHead->RefreshUpArrow(); });
    RefreshSelectState();
}

}  // namespace tarnwick
