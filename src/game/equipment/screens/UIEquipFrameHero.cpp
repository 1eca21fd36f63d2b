/*
 * Drives the hero and pet half of the character page, the marks on its two roster buttons and the
 * tutorial's pointer. The listeners tie each model event to the refreshes whose data it touches,
 * and a refresh reads the models anew instead of taking values from the event.
 * RefreshBaseAttribute stores the numbers it shows, and ShowAttributeChangeEffect compares them
 * with an earlier copy. RefreshGuide looks for cells in the bag list, so it has to come after a
 * refresh of that list.
 */
#include "engine/animation/Animator.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipTool.h"
#include "game/equipment/screens/UIEquipFrame.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/HeroTool.h"
#include "game/heroes/screens/HeroSelectWindow.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemModel.h"
#include "game/liveops/QuestModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"
#include "game/pets/screens/PetComponents.h"
#include "game/pets/screens/SelectPetWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float HERO_SCALE = 270;
constexpr float HERO_EFFECT_SCALE = 120;
constexpr float HERO_EFFECT_DEPTH = 3000;
constexpr float PET_SCALE = 70;
constexpr float PET_DEPTH = 2000;
// What the bottom bar covers of the page, which leaves as much room below the bag.
constexpr float BOTTOM_BAR_ROOM = 260;
// Visits to the roster are reported in the first battles, and just before this
// section's first.
constexpr int REPORTED_BATTLES = 7;
constexpr int REPORTED_SECTION = 3;
// Row by row as they lie on the page, without the necklace and the ring.
constexpr int UPGRADE_GUIDE_SLOTS[] = {0, 3, 1, 4, 2, 5};

// The pages of `ctrlShowChangeHeroAndPet`.
enum class RosterButtons { NONE, HERO, HERO_AND_PET };

// The selected id must belong to a hero that the model has info on, as the result is dereferenced
// unasked.
const HeroInfo& SelectedHero() {
    return *HeroModel::inst()->GetHeroInfo(HeroModel::inst()->selctedHeroId());
}

void SetEquipBtn1Tip(UIEquipBtn1& button, EquipBtn1Tip tip) {
    button.ctrlTip->SetSelectedIndex(tip);
    Transition& bobbing = *button.frmUpgradeEffect->tCanUpgrade;
    if (tip != EquipBtn1Tip::UPGRADE) {
        // Refreshes come often, with every change of coins for one, so a running animation is left
        // alone; looping it again would make it jump back to its start.
        bobbing.Stop();
    } else if (!bobbing.playing()) {
        bobbing.Loop();
    }
}

// A hero that can be summoned goes before an upgrade, and does not wait for the quest that the
// upgrade mark needs.
EquipBtn1Tip HeroTip() {
    if (HeroTool::HasCanSummonHero()) return EquipBtn1Tip::TIP;
    const bool canUpgrade =
        QuestModel::inst()->IsQuestReceived(HeroDefine::HERO_UPGRADE_TIP_UNLOCK_QUEST_ID) &&
        HeroTool::CanUpgradeOrAwake(SelectedHero(), true);
    return canUpgrade ? EquipBtn1Tip::UPGRADE : EquipBtn1Tip::NONE;
}

bool CanSummon(const Shared<PetInfo>& pet) {
    const std::string& shardId = Must(PetModel::inst()->dicPetData.Find(pet->petId)).petDebrisId;
    // Having exactly the needed number of shards is enough.
    return !pet->unlocked &&
           ItemModel::inst()->GetItemCount(shardId) >= PetDefine::PET_SUMMON_NEED_DEBRIS_COUNT;
}

// The button has room for one mark, so the first case that holds wins: a new pet, then one to
// summon, then a free battle place with a pet to fill it, then an upgrade. A new pet hides the
// hint at a possible summon until its tag is cleared.
EquipBtn1Tip PetTip() {
    const PetModel& model = *PetModel::inst();
    const List<Shared<PetInfo>> pets = model.dicPetInfo.Values();
    if (pets.Any([](const auto& pet) { return pet->isNew; })) return EquipBtn1Tip::NEW;
    if (pets.Any(CanSummon)) return EquipBtn1Tip::TIP;
    if (model.HasEmptyBattleGrid() && model.HasUnlockedNotInBattlePet()) {
        return EquipBtn1Tip::GO_TO_BATTLE;
    }
    return PetTool::HasCanUpgradeOrAwakePetInBattle(true) ? EquipBtn1Tip::UPGRADE
                                                          : EquipBtn1Tip::NONE;
}

bool IsCurrGuideAmong(std::initializer_list<const char*> keys) {
    return std::ranges::any_of(keys, GuideTool::IsCurrGuide);
}

using PieceTest = bool (*)(const Shared<EquipInfo>&);

// Which pieces of the bag the tutorial's step asks for; null if it asks for
// none.
PieceTest GuidedBagPieces() {
    using namespace GuideKey;
    if (GuideTool::IsCurrGuide(EQUIP_FIRST_WEAPON)) {
        // The tests capture nothing, which lets them turn into plain function pointers, with null
        // left to mean that no piece is wanted. A white weapon does not pass this one.
        return [](const Shared<EquipInfo>& piece) {
            return piece->part() == EquipPart::WEAPON && piece->quality() > ItemQuality::WHITE;
        };
    }
    if (IsCurrGuideAmong({PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1, PUT_ON_EQUIPMENT_TO_EMPTY_SLOT2})) {
        return [](const Shared<EquipInfo>& piece) {
            return EquipModel::inst()->GetEmptySlotParts().Contains(piece->part());
        };
    }
    if (GuideTool::IsCurrGuide(PUT_ON_NECKLACE_OR_RING)) {
        return [](const Shared<EquipInfo>& piece) {
            return piece->part() == EquipPart::NECKLACE || piece->part() == EquipPart::RING;
        };
    }
    return nullptr;
}

}  // namespace

void UIEquipFrame::InitHeroPanel() {
    heroHolder->SetHeroScale(Vec3(HERO_SCALE));
    // Stays as it is from here on; the refreshes below concern the hero and the pets alone.
    ShowInHolder(heroEffectHolder, Template::Load(HeroDefine::HERO_EFFECT_PATH), HERO_EFFECT_SCALE,
                 HERO_EFFECT_DEPTH);
    RefreshChangeHeroAndPetBtns();
    RefreshSelectedHero();
    RefreshHeroUpgradeTip();
    RefreshBattlePets();
    RefreshChangePetBtnTip();
    RefreshBaseAttribute();
}

void UIEquipFrame::ListenToHeroes() {
    using enum HeroEvent;
    HeroModel& heroes = *HeroModel::inst();
    heroes.AddListener(SELECTED_HERO_CHANGE, this, &UIEquipFrame::RefreshSelectedHero);
    heroes.AddListener(HERO_UNLOCK, this, &UIEquipFrame::RefreshGuide);
    // An unlocked hero can be what makes the button appear, so this event counts as well as the
    // unlocking of the selection itself.
    for (const HeroEvent event : {UNLOCK_HERO_SELECT, HERO_UNLOCK}) {
        heroes.AddListener(event, this, &UIEquipFrame::RefreshChangeHeroAndPetBtns);
    }
    // Each of these can change the numbers and whether a further upgrade is possible, so both are
    // renewed.
    for (const HeroEvent event : {SELECTED_HERO_CHANGE, HERO_UPGRADE, HERO_RANK_UP, HERO_STAR_UP}) {
        heroes.AddListener(event, this, &UIEquipFrame::RefreshBaseAttribute);
        heroes.AddListener(event, this, &UIEquipFrame::RefreshHeroUpgradeTip);
    }
}

void UIEquipFrame::ListenToPets() {
    using enum PetEvent;
    PetModel& pets = *PetModel::inst();
    for (const PetEvent event : {UNLOCK_PET_FUNCTION, UNLOCK_PET}) {
        pets.AddListener(event, this, &UIEquipFrame::RefreshChangeHeroAndPetBtns);
    }
    // A pet just unlocked may bring the mark for new ones, and clearing the tags has to take it
    // away again.
    for (const PetEvent event : {UNLOCK_PET, CLEAR_NEW_TAG}) {
        pets.AddListener(event, this, &UIEquipFrame::RefreshChangePetBtnTip);
    }
    for (const PetEvent event :
         {PET_GO_TO_BATTLE, PET_CANCEL_BATTLE, PET_UPGRADE, PET_STAR_UP, PET_RESET}) {
        pets.AddListener(event, this, [this] {
            // Upgrades need no new model on show, but RefreshBattlePets skips holders whose pet is
            // the same, so one handler can serve all five events.
            RefreshBattlePets();
            RefreshBaseAttribute();
            RefreshChangePetBtnTip();
        });
    }
}

void UIEquipFrame::RefreshSelectedHero() {
    const HeroModel& heroes = *HeroModel::inst();
    txtHeroName->SetText(Must(heroes.GetHeroData(heroes.selctedHeroId())).heroName_t());
}

void UIEquipFrame::RefreshBaseAttribute() {
    const HeroInfo& hero = SelectedHero();
    // Fractions are cut before the values are stored, so the effect compares what the player sees:
    // going from 99.2 to 99.8 counts as no change.
    _currBase = {static_cast<int>(AttributeTool::GetBaseAtk(hero, false)),
                 static_cast<int>(AttributeTool::GetBaseSuperSkill(hero, false)),
                 static_cast<int>(AttributeTool::GetBaseHp(hero, false))};
    const auto [attack, superSkill, hp] = _currBase;
    txtAtk->SetText(std::to_string(attack));
    txtSuperSkill->SetText(std::to_string(superSkill));
    txtHp->SetText(std::to_string(hp));
}

// Only the first attribute that has changed is told.
void UIEquipFrame::ShowAttributeChangeEffect(const BaseAttributes& before) {
    constexpr SourceText NAMES[] = {GameText::ATTRIBUTE_ATK, GameText::ATTRIBUTE_SUPER_SKILL,
                                    GameText::ATTRIBUTE_HP};
    // From {100, 20, 500} to {112, 20, 540} the text tells of +12 attack and says nothing of the
    // hit points. If nothing differs, no animation plays.
    for (size_t index = 0; index < before.size(); ++index) {
        const int change = _currBase[index] - before[index];
        if (change == 0) continue;
        ctrlAttributeChangeType->SetSelectedPage(change > 0 ? "rise" : "fall");
        // A falling value brings its own minus sign, so just the rising one needs a plus.
        txtAttributeChange->SetText(NAMES[index]() + (change > 0 ? " +" : "  ") +
                                    std::to_string(change));
        return tAttributeChange->Play();
    }
}

void UIEquipFrame::RefreshChangeHeroAndPetBtns() {
    RosterButtons buttons = RosterButtons::NONE;
    // Pets are asked first, because their page shows the hero button too. Owning a pet is enough,
    // even if the function itself is not unlocked.
    if (PetModel::inst()->petFunctionUnlocked() || PetModel::inst()->GetUnlockedPetCount() > 0) {
        buttons = RosterButtons::HERO_AND_PET;
    } else if (HeroModel::inst()->heroSelectUnlocked() ||
               HeroModel::inst()->GetHeroUnlockNum() > 1) {
        buttons = RosterButtons::HERO;
    }
    ctrlShowChangeHeroAndPet->SetSelectedIndex(buttons);
}

void UIEquipFrame::RefreshHeroUpgradeTip() { SetEquipBtn1Tip(*btnChangeHero, HeroTip()); }

void UIEquipFrame::RefreshChangePetBtnTip() { SetEquipBtn1Tip(*btnChangePet, PetTip()); }

void UIEquipFrame::RefreshBattlePets() {
    const List<Ref<Graph>> holders = {pet1Holder, pet2Holder};
    const List<int>& pets = PetModel::inst()->lstBattlePet;
    // The shorter of the two lists sets the limit, so neither a missing entry nor a surplus one
    // leads outside.
    for (int slot = 0; slot < std::min(pets.Count(), holders.Count()); ++slot) {
        // Stores the new pet and compares it with the old one in one step. If 3 is on show and the
        // model says 5, then 5 is stored and drawn; on the next call both are 5 and the holder is
        // left alone.
        if (std::exchange(_lstCurrShowBattlePet[slot], pets[slot]) == pets[slot]) continue;
        ShowPetInHolder(holders[slot], pets[slot], PET_SCALE, PET_DEPTH);
    }
}

// A step that finds no piece to point at leaves the pointer as it is.
void UIEquipFrame::RefreshGuide() {
    using namespace GuideKey;
    const EquipModel& model = *EquipModel::inst();
    if (const PieceTest isWanted = GuidedBagPieces()) {
        // The first match in the current order of the bag, so the sort way decides which of
        // several fitting pieces is pointed at.
        const Ref<Widget> cell = BagCellOf(model.lstUnequippedEquipInfo.FindOrEmpty(isWanted));
        if (!cell) return;
        // A piece far down the bag would lie under the bottom bar, finger and all: the page
        // scrolls it up into the open first.
        Rect open = cell->RectIn(this);
        // A cell 100 high is thus scrolled into view as if it were 360 high, which leaves the
        // bar's share free below it.
        open.height += BOTTOM_BAR_ROOM;
        scrollPane()->ScrollToView(open);
        frmGuide->PointAt(cell, frmGuide->tFingerAndLight);
    } else if (GuideTool::IsCurrGuide(EQUIP_UPGRADE)) {
        // Points at the first slot in page order whose piece can be upgraded.
        for (const int slot : UPGRADE_GUIDE_SLOTS) {
            if (!EquipTool::CanUpgrade(model.lstEquippedEquipInfo[slot], true)) continue;
            return frmGuide->PointAt(frmSlots[slot], frmGuide->tFingerAndLight);
        }
    } else if (GuideTool::IsCurrGuide(EQUIP_COMPOUND)) {
        frmGuide->PointAt(btnEquipCompound, frmGuide->tFingerAndLight);
    } else if (IsCurrGuideAmong({HERO_UPGRADE, HERO_CHANGE, UNLOCK_NEW_HERO, HERO_AWAKE})) {
        frmGuide->PointAt(btnChangeHero, frmGuide->tArrowAndLight);
    } else if (IsCurrGuideAmong({PET_UPGRADE, PET_AWAKE, PET_GO_TO_BATTLE})) {
        frmGuide->PointAt(btnChangePet, frmGuide->tArrowAndLight);
    } else {
        // Other tutorial steps, or none at all, have nothing to point at on this page.
        frmGuide->Hide();
    }
}

void UIEquipFrame::OnChangeHeroBtnClick() {
    WindowManager::Open<HeroSelectWindow>("", HeroPageOpenSource::NORMAL);
    const int section =
        Must(GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE)).section;
    BattleModel& battles = *BattleModel::inst();
    // Counts of 0 to 6 battles are reported. After that, section 3 is reported only while it is
    // the best section and has not been entered yet.
    if (battles.enterBattleCount < REPORTED_BATTLES ||
        (section == REPORTED_SECTION && battles.GetSectionEnterCount(section) == 0)) {
        AnalysticsUtil::CollectEnterChangeHeroPage();
    }
}

void UIEquipFrame::OnChangePetBtnClick() {
    // The tags are cleared before the window opens, so opening the roster is what counts as having
    // seen the new pets.
    PetModel::inst()->ClearAllNewTag();
    WindowManager::Open<SelectPetWindow>();
}

}  // namespace tarnwick
