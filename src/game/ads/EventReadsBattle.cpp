#include "engine/core/Text.h"
#include "game/ads/EventReads.h"
#include "game/ads/EventSending.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "game/heroes/HeroModel.h"
#include "game/pets/PetAttributeTool.h"
#include "game/pets/PetModel.h"

namespace tarnwick::analytics {
namespace {

BattleModel& Battle() { return *BattleModel::inst(); }

Shared<HeroInfo> Hero() { return HeroModel::inst()->GetHeroInfo(Battle().mainHeroInfo->heroId); }

// The main hero's values outside battle, cut to whole numbers.
struct BaseValues {
    int hp = 0;
    int attack = 0;
    int superSkill = 0;
    int defence = 0;
};

BaseValues HeroBaseValues() {
    const auto whole = [](auto read) { return static_cast<int>(read(*Hero(), false)); };
    return {whole(AttributeTool::GetBaseHp), whole(AttributeTool::GetBaseAtk),
            whole(AttributeTool::GetBaseSuperSkill), whole(AttributeTool::GetBaseDef)};
}

std::string PetKey(int slot) { return Format("petInfo{0}", slot + 1); }

// The pet of each battle slot, by the slot's number: an empty first slot leaves "petInfo1" out.
List<std::pair<int, int>> PetsBySlot() {
    List<std::pair<int, int>> pets;
    const List<int>& slots = PetModel::inst()->lstBattlePet;
    for (int slot = 0; slot < slots.Count(); ++slot) {
        if (slots[slot] > 0) pets.Add({slot, slots[slot]});
    }
    return pets;
}

std::string PetSummary(int id) {
    const PetModel& pets = *PetModel::inst();
    const PetInfo& pet = *pets.dicPetInfo.At(id);
    return Format("id:{0},qa:{1},lv:{2},star:{3},atk:{4}", id, pets.dicPetData.At(id).petQuality,
                  pet.petLv, pet.petStar, static_cast<int>(PetAttributeTool::GetBaseAtk(pet)));
}

// The damage lies at the pet's place among the battle's pets, which leaves out empty slots; read
// at the slot's number, a pet alone in the second slot would report the damage of none (or, with
// more slots, of another pet).
int64_t PetDamage(int id) {
    const BattleModel& battle = Battle();
    const int place =
        battle.lstBattlePetInfo.FindIndex([id](const auto& pet) { return pet->petId == id; });
    const List<float>& damage = battle.lstPetTotalDamage;
    return place >= 0 && damage.HasIndex(place) ? static_cast<int64_t>(damage[place]) : 0;
}

}  // namespace

int BattlesEntered() { return Battle().enterBattleCount; }
// A battle of the second expedition is of no section, and was never entered as one.
int EnterCount(int section) {
    const SectionInfo* info = Battle().dicSectionInfo.Find(std::to_string(section));
    return info ? info->enterCount : 0;
}

bool InSectionBattle() {
    return GameManager::inst()->IsBattling() && Battle().battleType == BattleType::SECTION_BATTLE;
}

int Section() { return GameManager::inst()->Section; }
int SectionEnterCount() { return EnterCount(Section()); }
int SectionWins() {
    const SectionInfo* info = Battle().dicSectionInfo.Find(std::to_string(Section()));
    return info ? info->successCount : 0;
}
int SectionEnergyCost() { return Must(GameManager::inst()->GetSectionData(Section())).cosrPower; }
int MapNumber() { return Battle().GetCurMapNumber(); }
float MapDuration() { return Battle().currMapDuration(); }
bool IsBossMap() { return Battle().IsBossNow(); }
int BossesPassed() { return Battle().GetPassBossCount(); }

int HeroId() { return ParseInt(Battle().mainHeroInfo->heroId); }
int HeroLevel() { return Hero()->heroLv; }
int HeroSkillValue() { return HeroBaseValues().superSkill; }

int HeroRankUps() {
    return HeroModel::inst()->GetHeroAwakeTotalRankUpCount(Hero()->heroStar) + Hero()->heroRank;
}

std::string SkillList() {
    List<int> ids;
    for (const auto& skill : Battle().mainHeroInfo->lstBattleSkill) ids.Add(skill->skillId);
    return Text::Join(ids, " ");
}

void HeroAttributes(EventParams& params) {
    const BaseValues base = HeroBaseValues();
    Add(params, {{"hp", base.hp}, {"attack", base.attack}});
    Add(params, {{"skillAttack", base.superSkill}, {"armor", base.defence}});
}

void Team(EventParams& params) {
    params.Set("talentLevel", TalentLevel());
    if (const Shared<HeroInfo> hero = Hero()) {
        params.Set("unit", Format("{0} {1} {2} {3}", hero->heroId, hero->heroLv, hero->heroStar,
                                  hero->heroRank));
    }
    params.Set("source", EquipBrief());
    for (const auto& [slot, id] : PetsBySlot()) {
        params.Set(PetKey(slot), Format("{0},dmg:{1}", PetSummary(id), PetDamage(id)));
    }
}

void Pets(EventParams& params) {
    for (const auto& [slot, id] : PetsBySlot()) params.Set(PetKey(slot), PetSummary(id));
}

}  // namespace tarnwick::analytics
