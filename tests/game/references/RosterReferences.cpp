/*
 * Checks that heroes, pieces of equipment and pets have the items, skills, prices, templates and
 * sounds that their rows name. Each kind has its own range of skill ids, which the tests hand down
 * through ExpectStars and ExpectBonus to ExpectSkill, so that a pet cannot carry a hero's skill.
 * Several lists are indexed by a level or a star, and the tests check that they reach the highest
 * one.
 */
#include "References.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"

namespace tarnwick {
namespace {

// The first ids of three ranges of a hundred.
constexpr int HERO_SKILLS = 2000;
constexpr int EQUIP_SKILLS = 2100;
constexpr int PET_SKILLS = 2200;

// Integer division drops the last two digits, so 2137 becomes 2100 and belongs to the range of
// equipment. The skill must also exist in the table.
void ExpectSkill(int skillId, int range) {
    EXPECT_EQ(skillId / 100 * 100, range) << "skill " << skillId;
    EXPECT_TRUE(SkillModel::inst()->GetSkillData(skillId)) << "skill " << skillId;
}

void ExpectBonus(AttributeType type, float value, int skillRange) {
    EXPECT_NE(type, AttributeType::NONE);
    EXPECT_GT(value, 0);
    // For a passive skill the value is not an amount but the skill's id, kept as a float: 2105.0
    // is cast to 2105 and must lie in the caller's range.
    if (type == AttributeType::PASSIVE_SKILL) ExpectSkill(static_cast<int>(value), skillRange);
}

// A pet's or a hero's rows: one for each star in order, with a bonus from the first star on.
template <class Row>
void ExpectStars(const List<Row>& rows, int starMax, int skillRange) {
    // Rows are indexed by star and row 0 stands for no star, so 5 stars need 6 rows. The assertion
    // keeps the loop from indexing past the end; it leaves this function but not the calling test,
    // which goes on.
    ASSERT_EQ(rows.Count(), starMax + 1);
    for (int star = 1; star <= starMax; ++star) {
        EXPECT_EQ(rows[star].star, star);
        ExpectBonus(rows[star].starUpAttributeType, rows[star].starUpAttributeValue, skillRange);
    }
}

TEST_F(References, EveryHeroHasItsItemsSkillsAndStars) {
    const HeroModel& model = *HeroModel::inst();
    for (const auto& [heroId, hero] : model.dicHeroData) {
        SCOPED_TRACE("hero " + heroId);
        EXPECT_EQ(hero.heroId, heroId);
        // The equality works both ways: the default hero must have this unlock type, and no other
        // hero may have it.
        EXPECT_EQ(hero.heroUnlockType == HeroUnlockType::DEFALULT,
                  heroId == HeroDefine::DEFAULT_HERO_ID);
        EXPECT_GE(hero.unlockNeedDebrisCount, 1);
        ExpectItem(hero.debrisItemId, ItemType::HERO_DEBRIS);
        ExpectItem(hero.unlockHeroGetPlayerHeadId, ItemType::PLAYER_HEAD);
        // What unlockCondition means depends on the unlock type: here it is a section's id, and
        // for the purchases below it is the id of the goods.
        if (hero.heroUnlockType == HeroUnlockType::PASS_SECTION) {
            EXPECT_TRUE(game().GetSectionData(hero.unlockCondition));
        }
        if (hero.heroUnlockType == HeroUnlockType::IN_APP_PURCHASE ||
            hero.heroUnlockType == HeroUnlockType::PASS_SECTION_OPEN_APP_PURCHASE) {
            const auto& goods = StoreModel::inst()->dicGoodsData.At(ToText(hero.unlockCondition));
            // The goods must point back to the same hero, or the purchase would name another one.
            EXPECT_EQ(goods.unlockHero, heroId);
        }
        // The id is used as an index into the list, so it has to lie within its bounds.
        EXPECT_TRUE(game().lstSuperSkillData.HasIndex(hero.superSkillId));
        const std::string body = Format(HeroDefine::HERO_MODELS_PATH, hero.resourceName);
        for (const char* form : {"", "_UI", "_show"}) ExpectTemplate(body + form);
        // Runs over the numbers from 0 to LONG_GUN inclusive; every hero needs a controller for
        // each, named after its body with _0, _1 and so on.
        for (int weaponType = 0; weaponType <= static_cast<int>(WeaponType::LONG_GUN);
             ++weaponType) {
            EXPECT_TRUE(AnimatorController::Load(Format("{0}_{1}", body, weaponType)));
        }
        for (const int skillId : {hero.passiveSkill1, hero.passiveSkill2})
            ExpectSkill(skillId, HERO_SKILLS);
        ExpectBonus(hero.attributeType1, hero.attributeValue1, HERO_SKILLS);
        ExpectBonus(hero.attributeType2, hero.attributeValue2, HERO_SKILLS);
        ExpectBonus(hero.attributeType3, hero.attributeValue3, HERO_SKILLS);
        ExpectBonus(hero.attributeType4, hero.attributeValue4, HERO_SKILLS);
        // The awakening rows go through the same check as a pet's, with the range of the heroes'
        // skills.
        ExpectStars(model.dicHeroAwakeAttributeData.Get(heroId), HeroDefine::HERO_AWAKE_STAR_MAX,
                    HERO_SKILLS);
    }
    for (const HeroFetterData& bond : model.lstHeroFetterData) {
        for (const auto& heroId : bond.lstHeroId) EXPECT_TRUE(model.GetHeroData(heroId)) << heroId;
    }
}

TEST_F(References, HeroPricesCoverEveryLevelAndStar) {
    const HeroModel& model = *HeroModel::inst();
    ExpectItem(HeroDefine::HERO_UP_MEDAL_ID, ItemType::MATERIAL);
    ExpectItem(HeroDefine::HERO_RANK_UP_MEDAL_ID, ItemType::MATERIAL);
    EXPECT_TRUE(model.GetHeroData(HeroDefine::UNLOCK_NEW_HERO_GUIDE_HERO_ID));
    // The level cap must reach the level that opens the fourth attribute, or no hero could ever
    // get it.
    EXPECT_GE(game().GetPlayerMaxLv(), HeroDefine::HERO_ATTRIBUTE4_UNLOCK_LEVEL);
    // Rows are looked up by level itself, so a cap of 60 needs an index 60, which means at least
    // 61 rows.
    EXPECT_TRUE(model.lstHeroUpgradeData.HasIndex(game().GetPlayerMaxLv()));

    // The last row must not hide the tip that the stars are full behind ranks or a level.
    const HeroAwakeCostData& top = model.GetHeroAwakeCostData(HeroDefine::HERO_AWAKE_STAR_MAX);
    EXPECT_EQ(top.rankCount, 0);
    // If the row before asks for level 40, the last one may ask for 40 or less.
    EXPECT_LE(top.needHeroLv, model.GetHeroAwakeCostData(top.heroStar - 1).needHeroLv);
}

TEST_F(References, EveryPieceIsAnItemAndMergesUpItsOwnLine) {
    const EquipModel& model = *EquipModel::inst();
    const auto items = ItemModel::inst()->GetItemDataList(ItemType::EQUIP);
    // The loop finds a piece for each item; the equal counts then rule out a piece that no item
    // stands for.
    EXPECT_EQ(items.Count(), model.dicEquipData.Count());
    for (const ItemData* item : items) {
        SCOPED_TRACE("piece " + item->itemId);
        const EquipData& piece = model.dicEquipData.At(item->itemId);
        EXPECT_EQ(piece.equipId, item->equipId());
        ExpectItem(model.GetEquipUpgradeMaterialId(piece.equipPart), ItemType::MATERIAL);
        // The highest level depends on the item's quality, and the upgrade list must have a row at
        // that index.
        EXPECT_TRUE(model.lstEquipUpgradeData.HasIndex(
            EquipDefine::DIC_EQUIP_LEVEL_MAX.At(item->itemQuality)));
        // A weapon type and the weapon part go together in both directions, and so do bullet names
        // and the weapon part on the next line.
        EXPECT_EQ(piece.weaponType != WeaponType::NONE, piece.equipPart == EquipPart::WEAPON);
        EXPECT_EQ(piece.arrWeaponBulletName.empty(), piece.equipPart != EquipPart::WEAPON);
        if (piece.equipPart == EquipPart::WEAPON) {
            ExpectTemplate("Perfabs/Equip/" + item->itemIcon);
            // The list is a copy, so adding the strengthened bullet and the explosion leaves the
            // table's own row as it is.
            List<std::string> shots = piece.arrWeaponBulletName;
            shots.AddRange({piece.strengtheningBulletName, piece.weaponBulletExplosionName});
            for (const auto& name : shots)
                ExpectTemplate(Format(BattleDefine::HERO_BULLET_PREFAB_PATH, name));
            for (const auto& name : piece.lstWeaponFireAudioName) {
                EXPECT_TRUE(AudioClip::Load(Format(BattleDefine::HERO_SHOOT_AUDIO_PATH, name)))
                    << name;
            }
        }
        // The comparison rests on the order of the enum: GOLDEN and every quality after it must
        // fill all three extra attributes.
        if (item->itemQuality >= ItemQuality::GOLDEN) {
            ExpectBonus(piece.extraAttributeType1, piece.extraAttributeValue1, EQUIP_SKILLS);
            ExpectBonus(piece.extraAttributeType2, piece.extraAttributeValue2, EQUIP_SKILLS);
            ExpectBonus(piece.extraAttributeType3, piece.extraAttributeValue3, EQUIP_SKILLS);
        }
        // The highest quality ends the line. Its compoundId names no piece, so the lookup below
        // must be skipped.
        if (item->itemQuality == ItemQuality::MAX) {
            EXPECT_EQ(piece.compoundId, EquipData::NO_COMPOUND_ID);
            continue;
        }
        const EquipData& next = model.dicEquipData.At(piece.compoundId);
        // Merging leads to the next number: an item with itemParam 105 must turn into piece 106,
        // of the same part and with a strictly higher base attribute.
        EXPECT_EQ(ParseInt(next.equipId), item->itemParam + 1);
        EXPECT_EQ(next.equipPart, piece.equipPart);
        EXPECT_GT(next.baseAttributeValue, piece.baseAttributeValue);
    }
}

// Nothing was spent on a fresh weapon, so a reset must give back neither coins nor material;
// anything above 0 would be a gain from nothing.
TEST_F(References, ResettingAFreshPieceEarnsNothing) {
    const EquipInfo& weapon = *EquipModel::inst()->GetEquipedEquipInfo(EquipPart::WEAPON);
    EXPECT_EQ(EquipTool::GetEquipLevelReturnCoinCount(weapon), 0);
    EXPECT_EQ(EquipTool::GetEquipLevelReturnMaterialCount(weapon), 0);
}

TEST_F(References, EveryPetHasItsItemsSkillsAndStars) {
    const PetModel& model = *PetModel::inst();
    ExpectItem(PetDefine::PET_UPGRADE_MATERIAL_ID, ItemType::MATERIAL);
    ExpectItem(PetDefine::PET_AWAKE_MATERIAL_ID, ItemType::MATERIAL);
    // As with the heroes, the highest level must reach the one that opens the fourth extra
    // attribute.
    EXPECT_GE(model.GetPetLvMax(), PetDefine::PET_LV_EXTRA_ATTRIBUTE4_UNLOCK_LEVEL);
    for (const ItemData* item : ItemModel::inst()->GetItemDataList(ItemType::PET)) {
        // The item's itemParam is the key of the pet's row. Quality is held in both tables, and
        // the two must agree.
        EXPECT_EQ(model.dicPetData.At(item->itemParam).petQuality, item->itemQuality)
            << item->itemId;
    }
    for (const auto& [petId, pet] : model.dicPetData) {
        SCOPED_TRACE("pet " + pet.resourceName);
        EXPECT_EQ(pet.petId, petId);
        ExpectItem(pet.petDebrisId, ItemType::PET_DEBRIS);
        // A pet needs two templates, one under its plain name and one with the _UI suffix.
        for (const char* use : {"", "_UI"})
            ExpectTemplate("Perfabs/Pets/" + pet.resourceName + use);
        ExpectTemplate("Perfabs/PetBullets/" + pet.bulletResourceName);
        ExpectTemplate("Perfabs/PetBullets/" + pet.bulletExplosionResourceName);
        for (const int skillId : {pet.passiveSkill1, pet.passiveSkill2})
            ExpectSkill(skillId, PET_SKILLS);
        ExpectBonus(pet.lvExtraAttributeType1, pet.lvExtraAttributeValue1, PET_SKILLS);
        ExpectBonus(pet.lvExtraAttributeType2, pet.lvExtraAttributeValue2, PET_SKILLS);
        ExpectBonus(pet.lvExtraAttributeType3, pet.lvExtraAttributeValue3, PET_SKILLS);
        ExpectBonus(pet.lvExtraAttributeType4, pet.lvExtraAttributeValue4, PET_SKILLS);
        // Stars are checked last, so that if the row count is wrong the pet's other references
        // have already been reported.
        ExpectStars(model.dicPetAwakeAttributeData.Get(petId), PetDefine::PET_STAR_MAX, PET_SKILLS);
    }
}

}  // namespace
}  // namespace tarnwick
