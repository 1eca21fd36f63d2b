/*
 * Draws the pieces that pet screens are built from: models, grids with stars and tips, skill
 * icons, and attribute numbers that count up. A grid keeps the shared record of its pet, so after
 * a change in PetModel its Refresh methods show the new state without another SetPet. An attribute
 * frame queues its targets and plays one transition for each, whose hooks write the numbers; the
 * end of one starts the next.
 */
#include "game/pets/screens/PetComponents.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/hero/SkillModel.h"
#include "game/items/ItemModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"
#include "game/ui/UIStarFrame.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float GRID_SCALE = 100;
constexpr float GRID_DEPTH = 2500;
constexpr float OFFSET_SCALE = 100;
constexpr float ANIMATION_SPEED = 0.5f;

void RenderStars(ListView& stars, int litCount) {
    stars.SetItemRenderer<UIStarFrame2>(stars, [litCount](int index, UIStarFrame2& star) {
        // With 3 stars, positions 0 to 2 are lit and 3 and 4 stay dark.
        star.ctrlLight->SetSelectedIndex(index < litCount);
    });
    stars.SetItemCount(PetDefine::PET_STAR_MAX);
}

}  // namespace

const Template* LoadPetUiModel(const PetData& pet) {
    return Template::Load(Format("Perfabs/Pets/{0}_UI", pet.resourceName));
}

PetModelSource LoadedPetUiModels() {
    Map<int, const Template*> models;
    // Loads the model of every pet up front. The returned function holds its own copy of the map,
    // so it can outlive this call, but it knows only ids from the pet table.
    for (const PetData& pet : PetModel::inst()->dicPetData.Values()) {
        models.Set(pet.petId, LoadPetUiModel(pet));
    }
    return [models](int petId) { return models.At(petId); };
}

Ref<SceneObject> ShowPetModel(const Ref<Graph>& holder, const PetData& pet, const Template* model,
                              float scale, float depth) {
    // The row's factor evens out models of different size, and the caller's scale fits the screen:
    // 1.2 in the table at a scale of 100 gives 120.
    const Ref<SceneObject> copy = ShowInHolder(holder, model, pet.modelScaleOnUI * scale);
    copy->SetLocalPosition({0, pet.posYOffsetOnUI * OFFSET_SCALE, depth});
    copy->SetLocalEulerAngles({0, 180, 0});
    if (const Ref<SceneObject> body = copy->ChildAt(0)) {
        if (const auto animator = body->Get<Animator>()) animator->speed = ANIMATION_SPEED;
    }
    return copy;
}

// No pet is set yet, so this draws a full row of dark stars.
void UIPetGridFrame::OnConstructed() { RefreshPetStar(); }

void UIPetGridFrame::SetPet(int petId, const PetModelSource& source) {
    // NO_PET has no record, so passing the content of an empty battle slot hides the grid.
    const Shared<PetInfo>* record = PetModel::inst()->dicPetInfo.Find(petId);
    SetPet(record ? *record : nullptr, source);
}

void UIPetGridFrame::SetPet(Shared<PetInfo> petInfo, const PetModelSource& source) {
    if (!petInfo) {
        // Forgetting the record makes the next SetPet draw everything again, even for the same
        // pet.
        _petInfo = nullptr;
        return SetVisible(false);
    }
    SetVisible(true);
    // The same record keeps its model, and nothing else is redrawn either: after a change to the
    // pet, the caller has to use the Refresh methods.
    if (petInfo == _petInfo) return;
    _petInfo = std::move(petInfo);
    const PetData& pet = PetModel::inst()->dicPetData.At(_petInfo->petId);
    ShowPetModel(petHolder, pet, source(pet.petId), GRID_SCALE, GRID_DEPTH);
    ctrlQuality->SetSelectedIndex(pet.petQuality);
    ctrlUnlocked->SetSelectedIndex(_petInfo->unlocked);
    RefreshDebris();
    RefreshPetLv();
    RefreshPetStar();
    RefreshGridTip();
}

void UIPetGridFrame::RefreshDebris() {
    if (!_petInfo) {
        imgDebrisIcon->SetUrl("");
        return txtDebrisCount->SetText("");
    }
    const std::string& shard = PetModel::inst()->dicPetData.At(_petInfo->petId).petDebrisId;
    imgDebrisIcon->SetUrl(ItemModel::inst()->GetItemIcon(shard));
    txtDebrisCount->SetText(Format("{0}/{1}", ItemModel::inst()->GetItemCount(shard),
                                   PetDefine::PET_SUMMON_NEED_DEBRIS_COUNT));
}

void UIPetGridFrame::RefreshPetLv() {
    txtLv->SetVar("Lv", std::to_string(_petInfo ? _petInfo->petLv : 1));
}

void UIPetGridFrame::RefreshPetStar() { RenderStars(*lstStar, _petInfo ? _petInfo->petStar : 0); }

PetGridTip UIPetGridFrame::ChooseTip() const {
    if (!_petInfo) return PetGridTip::NONE;
    const PetModel& model = *PetModel::inst();
    // The order of the tests is the priority of the tips, so an unviewed pet shows NEW whatever
    // else applies to it.
    if (!_petInfo->isViewed) return PetGridTip::NEW;
    if (!_petInfo->unlocked) {
        const std::string& shard = model.dicPetData.At(_petInfo->petId).petDebrisId;
        const bool canSummon =
            ItemModel::inst()->GetItemCount(shard) >= PetDefine::PET_SUMMON_NEED_DEBRIS_COUNT;
        return canSummon ? PetGridTip::TIP : PetGridTip::NONE;
    }
    // Filling an empty slot goes before growing. For a pet that is already in battle this fails,
    // and the upgrade test below decides.
    if (model.HasEmptyBattleGrid() && !model.lstBattlePet.Contains(_petInfo->petId)) {
        return PetGridTip::GO_TO_BATTLE;
    }
    return PetTool::CanUpgradeOrAwake(*_petInfo, true) ? PetGridTip::UPGRADE : PetGridTip::NONE;
}

void UIPetGridFrame::RefreshGridTip() {
    const PetGridTip tip = ChooseTip();
    ctrlTip->SetSelectedIndex(tip);
    Transition& arrow = *frmCanUp->tCanUpgrade;
    // The arrow is started only when it stands still, so that repeated refreshes do not throw it
    // back to its beginning.
    if (tip != PetGridTip::UPGRADE) {
        arrow.Stop();
    } else if (!arrow.playing()) {
        arrow.Loop();
    }
}

void UIPetSkillGridFrame::SetSkill(int skillId) {
    _skillId = skillId;
    const SkillData* skill = SkillModel::inst()->GetSkillData(skillId);
    ctrlHasSkill->SetSelectedIndex(skill != nullptr);
    // Without a skill the icon keeps its former picture, and only the controller's page tells that
    // there is none.
    if (skill) imgSkillIcon->SetUrl("ui://BattleSkillIcon/" + skill->skillIconPath);
}

void UIPetAttributeFrame::ShowValue(int value) {
    // Emptied before the stop, so that even a completion call caused by stopping finds nothing
    // more to play.
    _queue.clear();
    tlAddAttribute->Stop(false);
    _shownValue = value;
    txtValue->SetText(std::to_string(value));
    txtAddValue->SetText("");
}

void UIPetAttributeFrame::CountTo(int value, float delay) {
    // When the queue is full, the newest target replaces the last one. Values between are skipped,
    // but the count still ends at the newest. If the limit were 3, with 10, 20 and 30 queued, a
    // call with 40 would leave 10, 20 and 40.
    if (_queue.Count() < QUEUE_MAX) {
        _queue.Add(value);
    } else {
        _queue[QUEUE_MAX - 1] = value;
    }
    if (!tlAddAttribute->playing()) PlayNextStep(delay);
}

// The transition shows four values between the one shown and the target, and the gains beside.
void UIPetAttributeFrame::PlayNextStep(float delay) {
    if (_queue.Count() == 0 || tlAddAttribute->playing()) return;
    const int current = _shownValue;
    // The target stays at the head of the queue while it plays; OnStepComplete removes it.
    const int target = _queue[0];
    const int diff = target - current;
    List<int> values;
    List<int> gains;
    // The last value is the target itself and takes up the rounding. With five steps, 100 to 123
    // gives a step of 4 and shows 104, 108, 112, 116 and 123. A gain too small to split, as from
    // 100 to 103, shows 100 once and then 103 four times.
    if (diff > STEPS - 1) {
        const int step = diff / STEPS;
        for (int i = 1; i < STEPS; ++i) {
            values.Add(current + i * step);
            gains.Add(i * step);
        }
    } else {
        values.Add(current);
        gains.Add(0);
        for (int i = 2; i < STEPS; ++i) {
            values.Add(target);
            gains.Add(diff);
        }
    }
    values.Add(target);
    gains.Add(diff);
    for (int i = 0; i < STEPS; ++i) {
        // Each hook holds copies of its two numbers, since the lists are gone by the time it runs.
        // It also moves _shownValue along, which is where the next count starts.
        tlAddAttribute->SetHook(Format("value{0}", i + 1),
                                {this, [this, value = values[i], gain = gains[i]] {
                                     _shownValue = value;
                                     txtValue->SetText(std::to_string(value));
                                     txtAddValue->SetText("+" + std::to_string(gain));
                                 }});
    }
    tlAddAttribute->Play(1, delay, {this, &UIPetAttributeFrame::OnStepComplete});
}

void UIPetAttributeFrame::OnStepComplete() {
    // The queue may have been emptied by ShowValue in the meantime.
    if (_queue.Count() > 0) _queue.RemoveAt(0);
    PlayNextStep(0);
}

void PetBonusRow::PlayUnlock() {
    // Runs when the transition completes, so the row keeps its former state while it plays.
    tlUnlockAttr->Play({this, [this] { SetUnlocked(true); }});
}

}  // namespace tarnwick
