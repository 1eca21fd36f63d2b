/*
 * Draws one pet from its shared record and keeps the view in step with the models. InitModel has
 * to come first, because it fetches the record and table entry that InitView reads, and it
 * registers the listeners. Clicks on summon, upgrade and awaken run commands and draw nothing
 * themselves; the redraw comes from the pet, item and coin events, whose handlers read `_petInfo`
 * again. The next-step gain and the guide pointer also depend on the open page, so ShowPage
 * recomputes both.
 */
#include "game/pets/screens/PetInfoWindow.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/hero/SkillModel.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/pets/PetAttributeTool.h"
#include "game/pets/PetCommonds.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"
#include "game/pets/screens/PetResetWindow.h"
#include "game/pets/screens/SelectPetWindow.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/UIStarFrame.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float MODEL_SCALE = 140;
constexpr float MODEL_DEPTH = 2000;
constexpr const char* UPGRADE_EFFECT = "Effect/EffectBriths/EffectOfBirthThree/LifeMuzzleBig";
constexpr Vec3 UPGRADE_EFFECT_TURN{-90, 0, 0};
constexpr const char* UPGRADE_SOUND = "Sound/Common/Upgrade";
// Ascending thresholds in the order of levelBonuses() and of the type and value arrays in
// InitView. The same index is used in all of them, so a change of order here has to be made there
// too.
constexpr int BONUS_LEVELS[] = {PetDefine::PET_LV_EXTRA_ATTRIBUTE1_UNLOCK_LEVEL,
                                PetDefine::PET_LV_EXTRA_ATTRIBUTE2_UNLOCK_LEVEL,
                                PetDefine::PET_LV_EXTRA_ATTRIBUTE3_UNLOCK_LEVEL,
                                PetDefine::PET_LV_EXTRA_ATTRIBUTE4_UNLOCK_LEVEL};

PetModel& pets() { return *PetModel::inst(); }
int ItemCount(const std::string& itemId) { return ItemModel::inst()->GetItemCount(itemId); }
// Drops the fraction, so every attack shown and every gain computed in this window comes from the
// same whole numbers.
int Attack(const PetInfo& pet) { return static_cast<int>(PetAttributeTool::GetBaseAtk(pet)); }

// Owning exactly the needed count is enough: 5 of 5 takes the normal line, 4 of 5 the lacking one.
std::string NeedCountText(const std::string& itemId, int needCount) {
    const int owned = ItemCount(itemId);
    const SourceText& line =
        owned >= needCount ? GameText::ITEM_NEED_COUNT : GameText::ITEM_NEED_COUNT_LACK;
    return line(ItemModel::inst()->GetItemName(itemId), owned, needCount);
}

void ShowCoins(UIUpgradeBtn& button, int coinCount) {
    button.txtNeedCoin->SetText(GameTool::CountText(coinCount));
    // The comparison serves as the page index: 1 when the player has fewer coins than the price, 0
    // when the coins just cover it.
    button.ctrlCoinTxtColor->SetSelectedIndex(GameManager::inst()->GetCoin() < coinCount);
}

// The material refreshes call this again and again, so an arrow that is already playing is left
// alone; looping it anew would restart it at each item update. A hidden arrow is stopped as well.
void Loop(UICanUpgradeEffect& effect, bool shown) {
    effect.SetVisible(shown);
    Transition& arrow = *effect.tCanUpgrade;
    if (!shown) {
        arrow.Stop();
    } else if (!arrow.playing()) {
        arrow.Loop();
    }
}

// `star` counts from 1, as the star whose bonus is described. The two config tables are keyed by
// star and decide which scope the description names.
std::string AwakeBonusText(int petId, int star) {
    const PetAwakeAttributeData& bonus = pets().GetAwakeAttributeData(petId, star);
    const GameConfig& config = *GameConfig::inst();
    return PetAttributeTool::GetAttributeDesc(bonus.starUpAttributeType, bonus.starUpAttributeValue,
                                              config.dicAllPetAttributePetStar.Contains(star),
                                              config.dicAddHeroAttributePetStar.Contains(star));
}

}  // namespace

PetInfoWindow::PetInfoWindow(int petId) : WindowOf(POPUP), _petId(petId) {}

// The handlers redraw from `_petInfo` without fetching it again, so they rely on the model
// changing this same record in place. `_petData` points into the model's table and is not owned
// here.
void PetInfoWindow::InitModel() {
    _petInfo = pets().dicPetInfo.At(_petId);
    _petData = &pets().dicPetData.At(_petId);
    _upgradeSound = AudioClip::Load(UPGRADE_SOUND);

    EventCenter::AddListener(SelfEventType::UPDATECOIN, this,
                             [this](int, bool) { RefreshCoins(); });
    // An update without an item id may concern any item, so all three counts are redrawn; with an
    // id, just the matching ones are.
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, this,
                                   [this](std::optional<std::string> itemId) {
                                       if (!itemId || *itemId == _petData->petDebrisId)
                                           RefreshDebris();
                                       if (!itemId || *itemId == PetDefine::PET_UPGRADE_MATERIAL_ID)
                                           RefreshUpgradeMaterial();
                                       if (!itemId || *itemId == PetDefine::PET_AWAKE_MATERIAL_ID)
                                           RefreshAwakeMaterial();
                                   });
    // Wraps a reaction so that it runs only when the event carries this window's pet; the pet
    // events are raised for other pets too.
    const auto ofThisPet = [this](auto react) {
        return [this, react](int petId) {
            if (petId == _petId) react();
        };
    };
    // Both upgrade arrows require an unlocked pet, so their materials are checked again although
    // no item count need have changed. RefreshLevelPage covers the upgrade arrow, and the awaken
    // one is refreshed separately.
    pets().AddListener(PetEvent::UNLOCK_PET, this, ofThisPet([this] {
                           skin()->ctrlUnlocked->SetSelectedIndex(1);
                           RefreshLevelPage(false);
                           RefreshAwakeMaterial();
                           RefreshGuide();
                       }));
    pets().AddListener(PetEvent::PET_UPGRADE, this, ofThisPet([this] {
                           RefreshLevelPage(true);
                           SoundTool::inst()->PlaySoundEffect(_upgradeSound);
                       }));
    pets().AddListener(PetEvent::PET_STAR_UP, this, ofThisPet([this] { OnStarUp(); }));
    // Not filtered by pet: OnReset just redraws from this window's own record, whichever pet the
    // event was for.
    pets().AddListener(PetEvent::PET_RESET, this, &PetInfoWindow::OnReset);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &PetInfoWindow::RefreshGuide);
}

// Fills the parts that stay fixed while the window is open, such as name, quality and skills, and
// then runs the same refreshes that the listeners use later. ShowPage comes last because it
// settles the page on which the gain text and the guide pointer depend.
void PetInfoWindow::InitView() {
    UIPetInfoFrame& frame = *skin();
    ShowModel();
    const ItemQuality quality = _petData->petQuality;
    frame.ctrlQuality->SetSelectedIndex(quality);
    frame.txtPetName->SetText(_petData->petName_t());
    frame.txtPetQuality->SetText(ItemTool::GetItemQualityDesc(quality, false));
    for (TextField* text : {&*frame.txtPetName, &*frame.txtPetQuality}) {
        text->SetColor(ItemTool::GetItemQualityTextColor(quality));
    }
    RenderStars();

    const int skills[] = {_petData->passiveSkill1, _petData->passiveSkill2, _petData->passiveSkill3,
                          _petData->passiveSkill4};
    const List<Ref<UIPetSkillGridFrame>> grids = skillGrids();
    // Grid and skill are paired by index, so `skills` must have at least as many entries as
    // skillGrids() returns.
    for (int index = 0; index < grids.Count(); ++index) grids[index]->SetSkill(skills[index]);

    const AttributeType types[] = {_petData->lvExtraAttributeType1, _petData->lvExtraAttributeType2,
                                   _petData->lvExtraAttributeType3,
                                   _petData->lvExtraAttributeType4};
    const float values[] = {_petData->lvExtraAttributeValue1, _petData->lvExtraAttributeValue2,
                            _petData->lvExtraAttributeValue3, _petData->lvExtraAttributeValue4};
    const List<Ref<UIPetUnlockAttrFrame>> bonuses = levelBonuses();
    for (int index = 0; index < bonuses.Count(); ++index) {
        bonuses[index]->txtUnlockLevel->SetText(
            GameText::UPGRADE_UNLOCK_ATTR_LEVEL(BONUS_LEVELS[index]));
        // The first and the third serve every pet.
        bonuses[index]->txtAttrDesc->SetText(
            PetAttributeTool::GetAttributeDesc(types[index], values[index], index % 2 == 0, false));
    }
    RefreshLevelPage(false);

    frame.frmPetDebrisGrid->UpdateMaterialInfo(_petData->petDebrisId, 0);
    RefreshDebris();
    frame.frmUpgradeItemGrid->UpdateMaterialInfo(PetDefine::PET_UPGRADE_MATERIAL_ID, 0);

    // The renderer is set before the count, so that it is in place when the rows are filled.
    // OnReset sets the same count again to have the rows redrawn.
    frame.lstAwakeAttribute->SetItemRenderer(this, &PetInfoWindow::RenderAwakeAttribute);
    frame.lstAwakeAttribute->SetItemCount(PetDefine::PET_STAR_MAX);
    frame.frmAwakeItemGrid->UpdateMaterialInfo(PetDefine::PET_AWAKE_MATERIAL_ID, 0);
    RefreshAwakeMaterial();
    RefreshCoins();

    // Set once, with no later refresh: both battle buttons close the window.
    frame.ctrlBattle->SetSelectedIndex(pets().lstBattlePet.Contains(_petId));
    frame.ctrlUnlocked->SetSelectedIndex(_petInfo->unlocked);
    // Only the roster puts a pet into a slot: opened from another window, the button would close
    // this one and finish its lesson step with the pet still out of the team.
    frame.btnBattle->SetVisible(WindowManager::IsOpenedOrOpening<SelectPetWindow>());
    ShowPage(Page::UPGRADE);
}

void PetInfoWindow::InitControl() {
    UIPetInfoFrame& frame = *skin();
    frame.btnClose->onClick.Add(this, &PetInfoWindow::OnCloseBtnClick);
    frame.btnSummon->onClick.Add(this, [this] { PetSummonCommond(_petId).Excute(); });
    frame.btnUpgrade->onClick.Add(this, [this] {
        PetUpgradeCommond(_petId).Excute();
        // Marks that the player tried, whatever the command achieved. Close reads this flag and
        // the one for awakening to decide whether to look for something the player lacked.
        _bClickUpgrade = true;
        GuideTool::SetGuideComplete(GuideKey::PET_UPGRADE);
    });
    frame.btnAwake->onClick.Add(this, [this] {
        PetAwakeCommond(_petId).Excute();
        _bClickAwake = true;
        GuideTool::SetGuideComplete(GuideKey::PET_AWAKE);
    });
    frame.btnBattle->onClick.Add(this, &PetInfoWindow::OnBattleBtnClick);
    frame.btnCancelBattle->onClick.Add(this, &PetInfoWindow::OnCancelBattleBtnClick);
    frame.btnReset->onClick.Add(this, &PetInfoWindow::OnResetBtnClick);
    frame.btnPageUpgrade->onClick.Add(this, [this] { ShowPage(Page::UPGRADE); });
    frame.btnPageAwake->onClick.Add(this, [this] { ShowPage(Page::AWAKE); });
    for (const Ref<UIPetSkillGridFrame>& grid : skillGrids()) {
        grid->onClick.Add(this, [this, grid](UiEvent& event) { OnSkillClick(*grid, event); });
    }
    // A click that bubbles up to the frame hides the tooltip. OnSkillClick stops its own click
    // from getting here, or the tip would vanish as soon as it was shown.
    frame.onClick.Add(this, [this] { skin()->frmToolTip->SetVisible(false); });
}

void PetInfoWindow::Close() {
    // A second call returns here, so the lesson step and the purchase offers run at most once per
    // window.
    if (std::exchange(_closed, true)) return;
    GuideTool::CompleteIfCurrent(GuideKey::HERO_UPGRADE);
    if (_bClickUpgrade || _bClickAwake) {
        using enum PetUpCheckResult;
        const PetUpCheckResult upgrade = PetTool::CanUpgrade(*_petInfo, true);
        const PetUpCheckResult awake = PetTool::CanAwake(*_petInfo, true);
        // Coins are offered before materials. If the upgrade lacks coins and the awakening lacks
        // materials, the gold popup is tried first, and the material popup follows only if the
        // first call reports that it showed nothing.
        const bool offered = (upgrade == COIN_NOT_ENOUGH || awake == COIN_NOT_ENOUGH) &&
                             PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow();
        if (!offered && (upgrade == MATERIAL_NOT_ENOUGH || awake == MATERIAL_NOT_ENOUGH)) {
            PurchaseWindowTool::ShowPurchasePetUpAutoPopupWindow(*_petInfo);
        }
    }
    WindowOf::Close();
}

// In the order of BONUS_LEVELS, on which the index loops in InitView and RefreshLevelPage depend.
List<Ref<UIPetUnlockAttrFrame>> PetInfoWindow::levelBonuses() const {
    return {skin()->frmUnlockAttr1, skin()->frmUnlockAttr2, skin()->frmUnlockAttr3,
            skin()->frmUnlockAttr4};
}

List<Ref<UIPetSkillGridFrame>> PetInfoWindow::skillGrids() const {
    return {skin()->frmSkill1, skin()->frmSkill2, skin()->frmSkill3, skin()->frmSkill4};
}

void PetInfoWindow::ShowModel() {
    ShowPetModel(skin()->petHolder, *_petData, LoadPetUiModel(*_petData), MODEL_SCALE, MODEL_DEPTH);
    // The holder stays hidden until the first animated level-up makes it visible.
    skin()->petUpgradeEffectHolder->SetVisible(false);
}

void PetInfoWindow::RenderStars() {
    ListView& stars = *skin()->lstStar;
    stars.SetItemRenderer<UIStarFrame>(this, [this](int index, UIStarFrame& star) {
        // `index` counts from 0 and stars from 1: with petStar 2, items 0 and 1 are lit and item 2
        // is dark. This sets the state without animation; OnStarUp plays it for stars newly
        // gained.
        star.ctrlLight->SetSelectedIndex(_petInfo->petStar >= index + 1);
    });
    stars.SetItemCount(PetDefine::PET_STAR_MAX);
}

void PetInfoWindow::RenderAwakeAttribute(int index, UIPetAwakekAttributeFrame& row) {
    const int star = index + 1;
    row.ctrlStar->SetSelectedIndex(star);
    row.SetUnlocked(_petInfo->petStar >= star);
    row.txtAttrDesc->SetText(AwakeBonusText(_petId, star));
}

// With `animated`, the attack counts up and a bonus plays its unlocking if the new level is
// exactly its threshold. Without it, values and locks are set at once and in both directions, so a
// reset pet gets its bonuses locked again.
void PetInfoWindow::RefreshLevelPage(bool animated) {
    UIPetInfoFrame& frame = *skin();
    const int level = _petInfo->petLv;
    frame.txtLv->SetVar("Lv", std::to_string(level));
    const List<Ref<UIPetUnlockAttrFrame>> bonuses = levelBonuses();
    if (animated) {
        frame.petUpgradeEffectHolder->SetVisible(true);
        ShowInHolder(frame.petUpgradeEffectHolder, Template::Load(UPGRADE_EFFECT), MODEL_SCALE,
                     MODEL_DEPTH)
            ->SetLocalEulerAngles(UPGRADE_EFFECT_TURN);
        frame.frmAttack->CountTo(Attack(*_petInfo));
        for (int index = 0; index < bonuses.Count(); ++index) {
            if (level == BONUS_LEVELS[index]) bonuses[index]->PlayUnlock();
        }
    } else {
        frame.frmAttack->ShowValue(Attack(*_petInfo));
        for (int index = 0; index < bonuses.Count(); ++index) {
            bonuses[index]->SetUnlocked(level >= BONUS_LEVELS[index]);
        }
    }
    RefreshNextStepGain();
    RefreshCoins();
    RefreshUpgradeMaterial();
    // At the level cap there is no next step to buy, so the button goes away; after a reset the
    // same line brings it back.
    frame.btnUpgrade->SetVisible(level < pets().GetPetLvMax());
}

// Works out the gain by raising a clone by one step and comparing attacks, so the live record is
// never touched. Attacks of 10.6 now and 12.2 next show a gain of 12 - 10 = 2, which matches the
// whole numbers on display. At the top level or star the text is cleared.
void PetInfoWindow::RefreshNextStepGain() {
    const bool awakePage = skin()->ctrlPage->selectedIndex() == static_cast<int>(Page::AWAKE);
    std::string gainText;
    if (!awakePage && _petInfo->petLv < pets().GetPetLvMax()) {
        const Shared<PetInfo> next = _petInfo->Clone();
        ++next->petLv;
        gainText = GameText::NEXT_LEVEL_UPGRADE_ADD_ATTR(Attack(*next) - Attack(*_petInfo));
    } else if (awakePage && _petInfo->petStar < PetDefine::PET_STAR_MAX) {
        const Shared<PetInfo> next = _petInfo->Clone();
        ++next->petStar;
        const int gain = Attack(*next) - Attack(*_petInfo);
        // A star may leave the whole-number attack unchanged; the text then stays empty instead of
        // announcing a gain of 0.
        if (gain >= 1) gainText = GameText::NEXT_LEVEL_UPGRADE_ADD_ATTR(gain);
    }
    skin()->frmAttack->txtNextLvAddValue->SetText(gainText);
}

void PetInfoWindow::RefreshUpgradeMaterial() {
    const std::string materialId = PetDefine::PET_UPGRADE_MATERIAL_ID;
    const int level = _petInfo->petLv;
    // Returning here also keeps the table lookup below from being made with the top level.
    if (level >= pets().GetPetLvMax()) {
        skin()->txtMedalCount->SetText(
            GameText::ITEM_NEED_MAXLEVEL(ItemModel::inst()->GetItemName(materialId)));
        return Loop(*skin()->frmCanUpgradeEffect, false);
    }
    // The row at the current level holds the cost of leaving it: a pet at level 3 reads row 3 to
    // reach level 4.
    const int needCount = pets().lstPetUpgradeData[level].needMaterialCount;
    skin()->txtMedalCount->SetText(NeedCountText(materialId, needCount));
    // The pet's level must be below the player's: at level 10 with a level 10 player the arrow
    // stays off, however many materials are owned. Coins are not part of this check; the button's
    // price colour shows a lack of them.
    Loop(*skin()->frmCanUpgradeEffect, _petInfo->unlocked &&
                                           level < GameManager::inst()->GetPlayerLv() &&
                                           ItemCount(materialId) >= needCount);
}

void PetInfoWindow::RefreshDebris() {
    skin()->txtPetDebrisCount->SetText(
        NeedCountText(_petData->petDebrisId, PetDefine::PET_SUMMON_NEED_DEBRIS_COUNT));
}

void PetInfoWindow::RefreshAwakeMaterial() {
    const std::string materialId = PetDefine::PET_AWAKE_MATERIAL_ID;
    const int star = _petInfo->petStar;
    if (star >= PetDefine::PET_STAR_MAX) {
        skin()->txtAwakeItemCount->SetText(
            GameText::ITEM_NEED_MAX_STAR(ItemModel::inst()->GetItemName(materialId)));
        return Loop(*skin()->frmCanAwakeEffect, false);
    }
    // Costs are indexed by the stars already held, so row 0 pays for the first star. The bonuses,
    // in contrast, are looked up by the star gained, starting at 1.
    const PetAwakeCostData& cost = pets().lstPetAwakeCostData[star];
    skin()->txtAwakeItemCount->SetText(NeedCountText(materialId, cost.starUpNeedMaterialCount));
    Loop(*skin()->frmCanAwakeEffect, _petInfo->unlocked && _petInfo->petLv >= cost.needPetLv &&
                                         ItemCount(materialId) >= cost.starUpNeedMaterialCount);
}

void PetInfoWindow::RefreshCoins() {
    const PetModel& model = pets();
    ShowCoins(*skin()->btnUpgrade, model.lstPetUpgradeData[_petInfo->petLv].needCoinCount);
    // A fully awakened pet has no next cost, so the index is held at the last row. With five rows,
    // a pet at star 5 reads row 4.
    const int star = std::min(_petInfo->petStar, model.lstPetAwakeCostData.Count() - 1);
    ShowCoins(*skin()->btnAwake, model.lstPetAwakeCostData[star].starUpNeedCoin);
}

// Points at the next thing to tap for the current lesson. If the lesson's button is on the other
// page, the target is that page's tab; tapping it runs ShowPage, which calls this again and moves
// the pointer to the button itself.
void PetInfoWindow::RefreshGuide() {
    UIPetInfoFrame& frame = *skin();
    const bool awakePage = frame.ctrlPage->selectedIndex() == static_cast<int>(Page::AWAKE);
    Ref<Widget> target;
    if (GuideTool::IsCurrGuide(GuideKey::PET_GO_TO_BATTLE)) {
        target = frame.btnBattle;
    } else if (GuideTool::IsCurrGuide(GuideKey::PET_UPGRADE)) {
        target = awakePage ? Ref<Widget>(frame.btnPageUpgrade) : Ref<Widget>(frame.btnUpgrade);
    } else if (GuideTool::IsCurrGuide(GuideKey::PET_AWAKE)) {
        target = awakePage ? Ref<Widget>(frame.btnAwake) : Ref<Widget>(frame.btnPageAwake);
    }
    // Without a matching lesson there is no target, and a target may be hidden, as the battle
    // button is when the roster is not open. Either way the pointer is hidden.
    if (target && target->shown()) {
        frame.frmGuide->PointAt(target, frame.frmGuide->tArrowAndLight);
    } else {
        frame.frmGuide->Hide();
    }
}

// Animates only what is new by skipping stars already lit and rows already unlocked. Going from 2
// to 3 stars passes over items 0 and 1 and plays item 2. Redrawing the lists through their
// renderers first would mark the new items as done, and nothing would play.
void PetInfoWindow::OnStarUp() {
    UIPetInfoFrame& frame = *skin();
    frame.frmAttack->CountTo(Attack(*_petInfo));
    const int star = _petInfo->petStar;
    for (int index = 0; index < star; ++index) {
        UIStarFrame& item = *frame.lstStar->ItemAt<UIStarFrame>(index);
        if (item.ctrlLight->selectedIndex() == 1) continue;
        item.ctrlLight->SetSelectedIndex(1);
        item.tLight->Play();
    }
    // Stays -1 when no row was newly unlocked, and the list then keeps its scroll position.
    int lastUnlocked = -1;
    for (int index = 0; index < star; ++index) {
        UIPetAwakekAttributeFrame& row =
            *frame.lstAwakeAttribute->ItemAt<UIPetAwakekAttributeFrame>(index);
        if (row.unlocked()) continue;
        row.PlayUnlock();
        lastUnlocked = index;
    }
    if (lastUnlocked >= 0) frame.lstAwakeAttribute->ScrollToItem(lastUnlocked, true);
    RefreshNextStepGain();
    RefreshAwakeMaterial();
    RefreshCoins();
    SoundTool::inst()->PlaySoundEffect(_upgradeSound);
}

// Redraws without animation. Stars and awakening rows go through their renderers again, because
// OnStarUp can light and unlock them but not undo it.
void PetInfoWindow::OnReset() {
    RefreshLevelPage(false);
    RenderStars();
    skin()->lstAwakeAttribute->SetItemCount(PetDefine::PET_STAR_MAX);
    RefreshAwakeMaterial();
    RefreshCoins();
}

void PetInfoWindow::ShowPage(Page page) {
    // The page has to be switched first, since both refreshes below read it back from the
    // controller.
    skin()->ctrlPage->SetSelectedIndex(page);
    RefreshNextStepGain();
    RefreshGuide();
}

void PetInfoWindow::OnSkillClick(const UIPetSkillGridFrame& grid, UiEvent& event) {
    const SkillData* skill = SkillModel::inst()->GetSkillData(grid.skillId());
    // An empty slot returns before the click is stopped, so the click still reaches the frame and
    // hides a tip that is open.
    if (!skill) return;
    event.StopPropagation();
    GameTool::ShowToolTip(skin()->frmToolTip, skin()->StageToLocal(event.position),
                          skill->skillName_t(), skill->skillDesc_t());
}

void PetInfoWindow::OnResetBtnClick() {
    // A pet at level 1 without stars has nothing to reset. A single star at level 1 is enough to
    // open the window.
    if (_petInfo->petLv == 1 && _petInfo->petStar == 0) {
        return GameTool::ShowGameTip(GameText::CANT_RESET_TIP());
    }
    WindowManager::Open<PetResetWindow>(_petId);
}

void PetInfoWindow::OnBattleBtnClick() {
    Message::Send(MsgType::READY_SET_PET_GO_TO_BATTLE, _petId);
    GuideTool::SetGuideComplete(GuideKey::PET_GO_TO_BATTLE);
    Close();
}

void PetInfoWindow::OnCancelBattleBtnClick() {
    // The model takes a pet out by its slot, not its id, so the slot is looked up first; a
    // negative index means that the pet is not in the team.
    const int slot = pets().lstBattlePet.IndexOf(_petId);
    if (slot >= 0) pets().SetPetCancelBattle(slot);
    Close();
}

}  // namespace tarnwick
