/*
 * Follows the ids that join the skill, effect, buff, bullet and shot tables and reports those that
 * lead nowhere. Small helpers check one id each, and ExpectValuesOf picks among them by effect
 * type. Chains are not followed from row to row: each table is walked on its own, so a shot needs
 * its bullet to exist and the bullet's own ids are checked in the bullet loop.
 */
#include <set>

#include "References.h"
#include "engine/audio/AudioClip.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroShootData.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/SectionData.h"
#include "game/heroes/HeroDefine.h"

namespace tarnwick {
namespace {

using namespace SkillDefine;

// The window that presents a section's new skills has room for so many.
constexpr int MOST_NEW_SKILLS = 6;

const SkillModel& Skills() { return *SkillModel::inst(); }
// Effect values are floats even where they hold ids. Truncation drops the fraction, so 1203.7 is
// looked up as 1203 and 0.5 counts as 0.
int Id(float value) { return Math::TruncateToInt(value); }

void ExpectSoundOrNone(const std::string& path) {
    if (!path.empty()) EXPECT_TRUE(AudioClip::Load(path)) << path;
}
void ExpectBuff(int id) { EXPECT_TRUE(BuffModel::inst()->GetBuffData(id)) << "buff " << id; }
void ExpectBullet(int id) {
    EXPECT_TRUE(GameManager::inst()->dicHeroBulletData.Contains(id)) << "bullet " << id;
}
void ExpectShot(int id) {
    EXPECT_TRUE(GameManager::inst()->dicHeroShootData.Contains(id)) << "shot " << id;
}

// The same three value fields mean different things for each type, so the type decides which of
// them is looked up as an id. Types that fall to the default have no value checked.
void ExpectValuesOf(const SkillEffectData& effect) {
    const int first = Id(effect.skillEffectValue1);
    const int second = Id(effect.skillEffectValue2);
    switch (effect.skillEffectType) {
        using enum SkillEffectType;
        case BUFF:
            ExpectBuff(first);
            // The second buff is optional: zero or a negative number stands for none.
            if (second > 0) ExpectBuff(second);
            break;
        case STRENGTHEN_BULLET:
            // Here the bullet id is in the second value, and zero is accepted as naming no bullet.
            if (second != 0) ExpectBullet(second);
            break;
        case CREATE_BULLET: ExpectBullet(first); break;
        case SHOOT: ExpectShot(first); break;
        case STRENGTHEN_SHOOT:
            ExpectShot(first);
            // For this type the second value is a kind of change and not an id. Only when it says
            // the next shot is replaced does the third value hold a shot id.
            if (second == static_cast<int>(SkillStrengthenShootType::REPLACE_NEXT_SHOOT_ID)) {
                ExpectShot(Id(effect.skillEffectValue3));
            }
            break;
        default: break;
    }
}

TEST_F(References, EverySkillHasItsIconEffectsAndGroups) {
    for (const auto& [id, skill] : Skills().dicSkillData) {
        SCOPED_TRACE(id);
        ExpectPicture(Format(SKILL_ICON_PATH, skill.skillIconPath));
        // An effect id without rows shows up as an empty list, which is why emptiness is tested.
        if (skill.effectId != 0) EXPECT_FALSE(Skills().GetSkillEffectData(skill.effectId).empty());
        for (const int group : {skill.filterSkillGroup, skill.preSkillGroup}) {
            if (group != 0) EXPECT_FALSE(Skills().GetSkillGroupDataList(group).empty()) << group;
        }
        if (skill.unlockSection > 0) {
            EXPECT_LE(Skills().GetSectionUnlockSkillList(skill.unlockSection).Count(),
                      MOST_NEW_SKILLS);
        }
        // The checks below are for this stack type alone. A check meant for every skill has to
        // stand above this line, or it is skipped for the others.
        if (skill.stackType != SkillStackType::STACK_MAX_EFFECT) continue;
        // Levels are needed from the second take on: a getCountMax of 3 asks for rows 2 and 3, and
        // a getCountMax of 1 asks for none.
        for (int take = 2; take <= skill.getCountMax; ++take) {
            const SkillStackData& level = Must(Skills().GetSkillStackData(id, take));
            EXPECT_FALSE(Skills().GetSkillEffectData(level.effectId).empty());
        }
    }
    for (const auto& [id, effects] : Skills().dicSkillEffectData) {
        SCOPED_TRACE(id);
        for (const SkillEffectData& effect : effects) {
            // The braces give the enumerator with value zero, which is what a row with no trigger
            // set would hold.
            EXPECT_NE(effect.triggerRandomType, SkillTriggerRandomType{}) << "it would never fire";
            ExpectValuesOf(effect);
        }
    }
    for (const auto& [id, buff] : BuffModel::inst()->dicBuffData) {
        if (!buff.buffEffectResourcePath.empty()) ExpectTemplate(buff.buffEffectResourcePath);
        ExpectSoundOrNone(buff.buffSound);
    }
}

TEST_F(References, EverySkillGroupHasSomethingToOfferANewPlayer) {
    // A set, so a group that several sections share is examined once.
    std::set<int> drawnFrom{NORMAL_UPGRADE_SKILL_GROUP, NORMAL_ANGEL_SKILL_GROUP,
                            NORMAL_DEVIL_SKILL_GROUP,   LUCKT_STAR_SKILL_GROUP,
                            ALL_BUILD_SKILL_GROUP,      ASSISTANT_HERO_UPGRADE_SKILL_GROUP};
    drawnFrom.insert(LST_PRIORITY_UPGRADE_SKILL_GROUP.begin(),
                     LST_PRIORITY_UPGRADE_SKILL_GROUP.end());
    // Zero is not filtered out, so every section's devil group has to pass the test below.
    for (const auto& [id, section] : game().dicSectionData)
        drawnFrom.insert(section.devilSkillGroup);
    for (const int group : drawnFrom) {
        // A new player has cleared no section and owns no skill, so an entry counts only if it has
        // a positive weight, needs no section and asks for no earlier skill.
        const auto isOpen = [](const SkillGroupData& entry) {
            const SkillData& skill = Must(Skills().GetSkillData(entry.skillId));
            return entry.weight > 0 && skill.unlockSection == 0 && skill.preSkillGroup == 0;
        };
        // Of five entries, one with weight 0 and two tied to a section leave 2, and the group
        // fails.
        EXPECT_GE(Skills().GetSkillGroupDataList(group).Where(isOpen).Count(), 3) << group;
    }
    // Covers all groups in the table, including those the set above leaves out.
    for (const auto& [group, entries] : Skills().dicSkillGroupData) {
        for (const SkillGroupData& entry : entries) {
            EXPECT_TRUE(Skills().GetSkillData(entry.skillId)) << entry.skillId;
        }
    }
}

TEST_F(References, EverySkillBulletAndShotLeadsToWhatExists) {
    for (const auto& [element, id] : BattleDefine::DIC_MISSILE_BULLET_ID) ExpectBullet(id);
    for (const auto& [id, bullet] : game().dicHeroBulletData) {
        SCOPED_TRACE(id);
        const char* folder = bullet.bulletType == HeroBulletType::PET_PASSIVE_SKILL_BULLET
                                 ? BattleDefine::PET_BULLET_PREFAB_PATH
                                 : BattleDefine::HERO_BULLET_PREFAB_PATH;
        ExpectTemplate(Format(folder, bullet.resourceName));
        if (!bullet.explosionName.empty()) {
            // The explosion is looked up in the hero folder even when the bullet itself comes from
            // the pet folder.
            ExpectTemplate(Format(BattleDefine::HERO_BULLET_PREFAB_PATH, bullet.explosionName));
        }
        for (const std::string& sound : bullet.lstSoundName) ExpectSoundOrNone(sound);
        ExpectSoundOrNone(bullet.explosionSoundName);
        for (const int buff : bullet.hitBuffIds) ExpectBuff(buff);
        for (const int shot : {bullet.hitShootId, bullet.removeSelfShootId}) {
            if (shot != 0) ExpectShot(shot);
        }
        EXPECT_NE(bullet.bulletScale, 0) << "it would be invisible";
        EXPECT_GT(bullet.activeTimeMax, 0);
    }
    for (const auto& [id, shot] : game().dicHeroShootData) {
        SCOPED_TRACE(id);
        // There is no exemption for zero here: each shot must name a real bullet, while a next
        // shot of 0 ends the chain.
        ExpectBullet(shot.bulletId);
        if (shot.nextShootId != 0) ExpectShot(shot.nextShootId);
        ExpectSoundOrNone(shot.shootAudioPath);
    }
    for (const SuperSkillData& skill : game().lstSuperSkillData) {
        ExpectShot(skill.shootId);
        ExpectPicture(Format(HeroDefine::HERO_SUPER_SKILL_ICON, skill.rectResName));
        if (skill.hideSelf == 1)
            EXPECT_EQ(skill.hasSkillOverAnimation, 1) << "it would stay hidden";
    }
}

}  // namespace
}  // namespace tarnwick
