// Each kind that the battle code can play is used by some row that a player can meet: a skill that
// a level-up, angel, devil, lucky star, hero, pet or piece of equipment gives; a weapon or a pet;
// an attack of an enemy that a map places, or that such an enemy calls. A kind left out of a list
// below is one that nothing in the game could make a player notice.
#include <map>
#include <set>

#include "References.h"
#include "engine/core/Text.h"
#include "engine/draw/Template.h"
#include "engine/trees/TreeAsset.h"
#include "game/battle/enemies/AttackAlarmData.h"
#include "game/battle/enemies/AttackChargeData.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/AttackSummonData.h"
#include "game/battle/enemies/BulletData.h"
#include "game/battle/enemies/EGA_Laser.h"
#include "game/battle/enemies/Enemy20001CreateTransfer.h"
#include "game/battle/enemies/EnemyActionAttack.h"
#include "game/battle/enemies/EnemyConditionalEnterAttack.h"
#include "game/battle/enemies/TurretTraps.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/BulletAddOns.h"
#include "game/battle/hero/EGA_Laser_Player.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroShootData.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/battle/runtime/SectionData.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/pets/PetModel.h"

namespace tarnwick {
namespace {

// The kinds that the rows of one column use, and a failure that names those that none uses.
class Usage {
public:
    // Enum kinds are recorded by their number, so the lists in the tests can be written as plain
    // integers. An enumerator of value 3 is stored as "3".
    template <class Kind>
        requires std::is_enum_v<Kind>
    void Add(const std::string& column, Kind kind) {
        Add(column, static_cast<int>(kind));
    }
    void Add(const std::string& column, int kind) { Add(column, ToText(kind)); }
    // The column comes into being on its first use, and a kind added many times is kept once.
    void Add(const std::string& column, const std::string& kind) { _used[column].insert(kind); }
    // Records a trait that a row either has or lacks. When no row has it, the kind stays absent
    // and Expect names it as missing.
    void AddIf(bool used, const std::string& column, const std::string& kind) {
        if (used) Add(column, kind);
    }

    // Numbers become the same text that Add stores, so both forms of Expect compare strings.
    void Expect(const std::string& column, std::initializer_list<int> kinds) const {
        List<std::string> names;
        for (const int kind : kinds) names.Add(ToText(kind));
        Expect(column, names);
    }
    // The comparison runs one way: each listed kind must have been used, while used kinds that are
    // not listed pass unnoticed. A weapon column holding 1, 2 and 3 but no beam fails with "weapon
    // lacks beam".
    void Expect(const std::string& column, const List<std::string>& kinds) const {
        const std::set<std::string> none;
        const auto found = _used.find(column);
        // A column that nothing was added to counts as empty, so all its kinds are reported.
        // Looking it up with find also keeps the method const, since indexing the map would insert
        // the column.
        const std::set<std::string>& used = found == _used.end() ? none : found->second;
        const List<std::string> missing =
            kinds.Where([&](const std::string& kind) { return !used.contains(kind); });
        EXPECT_TRUE(missing.empty()) << column << " lacks " << Text::Join(missing, ", ");
    }

private:
    // Maps each column name to the texts of the kinds seen in it.
    std::map<std::string, std::set<std::string>> _used;
};

GameManager& Game() { return *GameManager::inst(); }
const SkillModel& Skills() { return *SkillModel::inst(); }
// Bonus and effect values are floats even where they hold an id or a kind number; this turns them
// back into integers for lookups.
int Whole(float value) { return Math::TruncateToInt(value); }

template <class Found>
bool Has(const std::string& path) {
    // A prefab that fails to load answers false, so a wrong path shows up as a kind that nobody
    // uses. The search runs on the template's prototype and creates no instance.
    const Template* prefab = Template::Load(path);
    return prefab && prefab->prototype().FindInChildren<Found>();
}

// --- Skills ---

// The skills that heroes, pets or equipment bring through their bonuses.
void AddBonuses(std::set<int>& skills,
                std::initializer_list<std::pair<AttributeType, float>> bonuses) {
    // Only a PASSIVE_SKILL bonus has a skill id as its value; for other attribute types the number
    // is an amount and must not enter the set.
    for (const auto& [type, value] : bonuses) {
        if (type == AttributeType::PASSIVE_SKILL) skills.insert(Whole(value));
    }
}

// Gathers a pet's skills from three places: its four passive slots, its four level bonuses and its
// awakening stars. Both the usage test and KindOf rely on the result.
std::set<int> SkillsOf(const PetData& pet) {
    std::set<int> skills{pet.passiveSkill1, pet.passiveSkill2, pet.passiveSkill3,
                         pet.passiveSkill4};
    AddBonuses(skills, {{pet.lvExtraAttributeType1, pet.lvExtraAttributeValue1},
                        {pet.lvExtraAttributeType2, pet.lvExtraAttributeValue2},
                        {pet.lvExtraAttributeType3, pet.lvExtraAttributeValue3},
                        {pet.lvExtraAttributeType4, pet.lvExtraAttributeValue4}});
    for (const auto& star : PetModel::inst()->dicPetAwakeAttributeData.Get(pet.petId))
        AddBonuses(skills, {{star.starUpAttributeType, star.starUpAttributeValue}});
    // An empty slot holds 0. Left in the set, it would reach EffectsOf, which expects a row for
    // every id it is given.
    skills.erase(0);
    return skills;
}

std::set<int> PetSkills() {
    std::set<int> skills;
    // Merging moves over only the ids not yet present, so a skill shared by several pets appears
    // once.
    for (const auto& [id, pet] : PetModel::inst()->dicPetData) skills.merge(SkillsOf(pet));
    return skills;
}

// Despite its name this covers more than heroes: it adds the bonuses of all equipment and the
// skills offered by the upgrade, angel, devil, lucky star and other listed groups. Everything that
// is not a pet's own skill is counted from here.
std::set<int> HeroSkills() {
    std::set<int> skills;
    const HeroModel& heroes = *HeroModel::inst();
    for (const auto& [id, hero] : heroes.dicHeroData) {
        skills.insert({hero.passiveSkill1, hero.passiveSkill2});
        AddBonuses(skills, {{hero.attributeType1, hero.attributeValue1},
                            {hero.attributeType2, hero.attributeValue2},
                            {hero.attributeType3, hero.attributeValue3},
                            {hero.attributeType4, hero.attributeValue4}});
        for (const auto& star : heroes.dicHeroAwakeAttributeData.Get(id))
            AddBonuses(skills, {{star.starUpAttributeType, star.starUpAttributeValue}});
    }
    for (const auto& [id, piece] : EquipModel::inst()->dicEquipData) {
        AddBonuses(skills, {{piece.baseAttributeType, piece.baseAttributeValue},
                            {piece.extraAttributeType1, piece.extraAttributeValue1},
                            {piece.extraAttributeType2, piece.extraAttributeValue2},
                            {piece.extraAttributeType3, piece.extraAttributeValue3}});
    }
    using namespace SkillDefine;
    // A set is used because sections may name the same devil group as each other or as the
    // constants, and each group needs reading only once.
    std::set<int> groups{NORMAL_UPGRADE_SKILL_GROUP,         NORMAL_ANGEL_SKILL_GROUP,
                         NORMAL_DEVIL_SKILL_GROUP,           LUCKT_STAR_SKILL_GROUP,
                         ASSISTANT_HERO_UPGRADE_SKILL_GROUP, ALL_BUILD_SKILL_GROUP};
    groups.insert(LST_PRIORITY_UPGRADE_SKILL_GROUP.begin(), LST_PRIORITY_UPGRADE_SKILL_GROUP.end());
    for (const auto& [id, section] : Game().dicSectionData) groups.insert(section.devilSkillGroup);
    for (const int group : groups) {
        for (const SkillGroupData& entry : Skills().GetSkillGroupDataList(group)) {
            // An entry with no weight does not count as something a player can be given, so a kind
            // found only there is reported as unused.
            if (entry.weight > 0) skills.insert(entry.skillId);
        }
    }
    skills.erase(0);
    return skills;
}

// All that one take or another of the skill does.
List<SkillEffectData> EffectsOf(int skillId) {
    const SkillData& skill = Must(Skills().GetSkillData(skillId));
    List<SkillEffectData> effects = Skills().GetSkillEffectData(skill.effectId);
    // Only skills of this stack type switch to other effects on later takes; for the rest the base
    // effects are the whole answer.
    if (skill.stackType != SkillStackType::STACK_MAX_EFFECT) return effects;
    // The first take uses the skill's own effectId, so levels are read from 2 up to and including
    // the maximum. With getCountMax at 3, levels 2 and 3 are added; with 1, none are. A take
    // without a stack row is passed over.
    for (int take = 2; take <= skill.getCountMax; ++take) {
        if (const SkillStackData* level = Skills().GetSkillStackData(skillId, take))
            effects.AddRange(Skills().GetSkillEffectData(level->effectId));
    }
    return effects;
}

// Records one skill under all the columns it touches. The flag ofPet does not change which effects
// are read, only the columns they are counted in.
void AddSkill(Usage& usage, int skillId, bool ofPet) {
    usage.Add("skill stack type", Must(Skills().GetSkillData(skillId)).stackType);
    for (const SkillEffectData& effect : EffectsOf(skillId)) {
        using enum SkillEffectType;
        // A pet's trigger goes into both columns: its own, which proves that pets use it, and the
        // general one below, which it may satisfy for everybody.
        if (ofPet) usage.Add("pet skill trigger", effect.triggerType);
        usage.Add("skill trigger", effect.triggerType);
        usage.Add("skill target", effect.skillRangeType);
        usage.Add("skill effect", effect.skillEffectType);
        usage.Add("skill random type", effect.triggerRandomType);
        // What this number means depends on the effect type: an upgrade kind, a ball, a ray or a
        // missile element. It is therefore recorded only inside the matching branches.
        const int value = Whole(effect.skillEffectValue1);
        if (effect.skillEffectType == STRENGTHEN_BULLET) {
            const bool ofSuper = effect.skillEffectValue2 != 0;
            // Pets are tested first, so their second value plays no part in the choice. For other
            // skills, an upgrade of kind 10 with a second value of 0 counts as a normal attack
            // upgrade, and with any other second value as a super skill one.
            usage.Add(ofPet     ? "pet bullet upgrade"
                      : ofSuper ? "super skill bullet upgrade"
                                : "normal attack upgrade",
                      value);
        }
        // Balls and rays share a column, and the word in front keeps ball 2 apart from ray 2.
        if (effect.skillEffectType == CALL_SKILL_BALL)
            usage.Add("orbit", Format("ball {0}", value));
        if (effect.skillEffectType == CALL_SURROUND_LASER)
            usage.Add("orbit", Format("ray {0}", value));
        if (effect.skillEffectType == ADD_MISSILE_ELEMENT) usage.Add("missile element", value);
    }
}

TEST_F(References, SkillsThatCanBeHadUseEveryTriggerTargetAndEffect) {
    Usage usage;
    // A skill that both sides can have is added twice, which is needed for it to count in the pet
    // columns as well.
    for (const int skillId : HeroSkills()) AddSkill(usage, skillId, false);
    for (const int skillId : PetSkills()) AddSkill(usage, skillId, true);

    // These lists are kept by hand. A number added here needs a row that HeroSkills or PetSkills
    // can reach; a row that merely exists in the skill table is not enough.
    usage.Expect("skill trigger",
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    // The crit trigger is a pet's alone.
    usage.Expect("pet skill trigger", {0, 1, 6, 7, 15, 17, 20});
    // Nothing acts on a skill ball or on the enemies round the target (2 and 5).
    usage.Expect("skill target", {1, 3, 4, 6, 7, 8, 9, 10, 11});
    // Nothing acts on 9, and 7, 10, 11 and 17 are no effects at all.
    usage.Expect("skill effect",
                 {1, 2, 3, 4, 5, 6, 8, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27});
    usage.Expect("skill random type", {1, 2});
    usage.Expect("skill stack type", {0, 1});
    usage.Expect("normal attack upgrade", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Kind 10 is also in the normal attack list. The columns are judged separately, so it must be
    // used in both ways.
    usage.Expect("super skill bullet upgrade", {10, 11, 12, 15});
    usage.Expect("pet bullet upgrade", {13, 14});
    usage.Expect("orbit",
                 {"ball 1", "ball 2", "ball 3", "ball 4", "ray 1", "ray 2", "ray 3", "ray 4"});
    usage.Expect("missile element", {1, 2, 3, 4});
}

// --- Weapons and pets ---

// A pet's shots go straight, unless its skills lob them, it fires a beam, or it stands in the way.
std::string KindOf(const PetData& pet) {
    // The first match decides, so every pet has exactly one kind: a pet that blocks bullets and
    // also fires a beam counts as a blocker.
    if (pet.canBlockEnemyBullet) return "blocker";
    if (Has<EGA_Laser_Player>(Format(BattleDefine::PET_BULLET_PREFAB_PATH, pet.bulletResourceName)))
        return "beam";
    for (const int skillId : SkillsOf(pet)) {
        for (const SkillEffectData& effect : EffectsOf(skillId)) {
            // Both halves are needed, because the value names a bullet upgrade only for
            // STRENGTHEN_BULLET; in other effects the same number means something else.
            if (effect.skillEffectType == SkillEffectType::STRENGTHEN_BULLET &&
                Whole(effect.skillEffectValue1) ==
                    static_cast<int>(SkillStrengthenBulletType::PARABOLIC))
                return "arc";
        }
    }
    return "straight";
}

TEST_F(References, WeaponsAndPetsComeInEveryKind) {
    Usage usage;
    for (const auto& [id, piece] : EquipModel::inst()->dicEquipData) {
        if (piece.equipPart != EquipPart::WEAPON) continue;
        usage.Add("weapon", piece.weaponType);
        for (const std::string& name : piece.arrWeaponBulletName) {
            // The beam is recognized by a component in the bullet's prefab, not by the weapon
            // type, so one weapon can add both its type number and "beam".
            usage.AddIf(Has<EGA_Laser_Player>(Format(BattleDefine::HERO_BULLET_PREFAB_PATH, name)),
                        "weapon", "beam");
        }
    }
    for (const auto& [id, pet] : PetModel::inst()->dicPetData) usage.Add("pet", KindOf(pet));

    // The list mixes type numbers with a word, so the numbers are written as the text that Add
    // stores.
    usage.Expect("weapon", {"1", "2", "3", "beam"});
    usage.Expect("pet", {"straight", "arc", "beam", "blocker"});
}

// --- Buffs, shots and skill bullets ---

// The shots and bullets that skills, super skills and the code itself fire, each with what it
// fires in turn.
class HeroFire {
public:
    // The constructor does the whole walk, so the three sets are complete once the object exists.
    // It starts from everything that can fire, and the Follow methods call each other until no new
    // shot or bullet turns up.
    HeroFire() {
        for (const int skillId : HeroSkills()) FollowSkill(skillId);
        for (const int skillId : PetSkills()) FollowSkill(skillId);
        for (const SuperSkillData& skill : Game().lstSuperSkillData) FollowShot(skill.shootId);
        // Missile bullets and the revive blast are started from constants, so they count even if
        // no skill row names them.
        for (const auto& [element, id] : BattleDefine::DIC_MISSILE_BULLET_ID) FollowBullet(id);
        FollowBullet(REVIVE_BLAST_BULLET_ID);
        // These are the same seven buffs that BuffsThatTheCodeAdds checks. No skill or bullet row
        // has to mention them.
        buffs.insert({BuffDefine::GET_DAMAGE_BUFF_ID, BuffDefine::INVINCIBLE_BUFF_ID,
                      BuffDefine::REVIVE_INVINCIBLE_BUFF_ID,
                      BuffDefine::SUPER_SKILL_INVINCIBLE_BUFF_ID, BuffDefine::ENEMY_IMMUNE_FROZE,
                      BuffDefine::ENEMY_IMMUNE_PARALYSIS, BuffDefine::ENEMY_HITTED_CHANGE_COLOR});
    }

    // Shots and bullets also serve as the record of what has been visited, and they hold only ids
    // that have a row, so the test can read each one back with At.
    std::set<int> shots;
    std::set<int> bullets;
    // Buff ids are taken as found, without a lookup, so this set may hold 0 or ids that have no
    // row.
    std::set<int> buffs;

private:
    static constexpr int REVIVE_BLAST_BULLET_ID = 2018;

    void FollowSkill(int skillId) {
        for (const SkillEffectData& effect : EffectsOf(skillId)) {
            using enum SkillEffectType;
            const int first = Whole(effect.skillEffectValue1);
            const int second = Whole(effect.skillEffectValue2);
            // The effect type decides which values are ids. BUFF has up to two buffs,
            // STRENGTHEN_BULLET keeps its bullet in the second value because the first is the
            // upgrade kind, and STRENGTHEN_SHOOT names shots in the first and third.
            switch (effect.skillEffectType) {
                case BUFF: buffs.insert({first, second}); break;
                case STRENGTHEN_BULLET: FollowBullet(second); break;
                case CREATE_BULLET: FollowBullet(first); break;
                case SHOOT: FollowShot(first); break;
                case STRENGTHEN_SHOOT:
                    FollowShot(first);
                    FollowShot(Whole(effect.skillEffectValue3));
                    break;
                default: break;
            }
        }
    }

    void FollowShot(int id) {
        const HeroShootData* shot = Game().dicHeroShootData.Find(id);
        // The id is marked before its links are followed, and a second visit stops here. Without
        // that, a shot whose bullet fires the same shot again on a hit would recurse without end.
        // An id with no row also ends the chain.
        if (!shot || !shots.insert(id).second) return;
        FollowBullet(shot->bulletId);
        FollowShot(shot->nextShootId);
    }

    void FollowBullet(int id) {
        const HeroBulletData* bullet = Game().dicHeroBulletData.Find(id);
        if (!bullet || !bullets.insert(id).second) return;
        // Bosses can receive different buffs from other enemies, so both lists count.
        buffs.insert(bullet->hitBuffIds.begin(), bullet->hitBuffIds.end());
        buffs.insert(bullet->hitBossBuffIds.begin(), bullet->hitBossBuffIds.end());
        // A bullet can fire a shot when it hits and another when it is removed, which leads back
        // into FollowShot.
        FollowShot(bullet->hitShootId);
        FollowShot(bullet->removeSelfShootId);
    }
};

TEST_F(References, BuffsShotsAndSkillBulletsUseEveryKind) {
    const HeroFire fire;
    Usage usage;
    for (const int id : fire.buffs) {
        const BuffData* buff = BuffModel::inst()->GetBuffData(id);
        // Passes over the ids in the set that are not buffs, such as the 0 of an unused second
        // value.
        if (!buff) continue;
        usage.Add("buff stack type", buff->buffStackType);
        usage.Add("buff removal", buff->buffRemoveType);
        usage.Add("buff type", buff->buffType);
    }
    for (const int id : fire.shots) {
        const HeroShootData& shot = Game().dicHeroShootData.At(id);
        usage.Add("shot placement", shot.bulletCreateRangeType);
        usage.Add("shot target mode", shot.findTargetType);
        usage.AddIf(shot.nextShootId != 0, "shot", "chained to another");
    }
    for (const int id : fire.bullets) {
        const HeroBulletData& bullet = Game().dicHeroBulletData.At(id);
        usage.Add("skill bullet move", bullet.moveType);
        usage.AddIf(bullet.adsorbSpeed > 0, "skill bullet", "pulls");
        usage.AddIf(bullet.hitEnemyRestoreHpRatio > 0, "skill bullet", "heals");
        usage.AddIf(bullet.catapult > 0, "skill bullet", "jumps on");
        // Pet skill bullets are kept under another path than the rest. With the wrong folder the
        // prefab would not be found, and its add-ons would seem unused.
        const char* folder = bullet.bulletType == HeroBulletType::PET_PASSIVE_SKILL_BULLET
                                 ? BattleDefine::PET_BULLET_PREFAB_PATH
                                 : BattleDefine::HERO_BULLET_PREFAB_PATH;
        const std::string path = Format(folder, bullet.resourceName);
        usage.AddIf(Has<LaserBulletBehaviour>(path), "skill bullet add-on", "ray");
        usage.AddIf(Has<ThunderChainBulletBehaviour>(path), "skill bullet add-on", "bolt");
        usage.AddIf(Has<GodFireBallBulletBehaviour>(path), "skill bullet add-on", "fireball");
    }

    usage.Expect("buff stack type", {0, 1, 2, 3, 4});
    usage.Expect("buff removal", {0, 1, 2, 3, 4});
    // Nothing acts on 5, the shield against collisions. 6, the shield against every freeze and
    // stun, would guard nobody: nothing freezes or stuns the hero or a pet, and on an enemy it
    // could only undo the hero's own skills.
    usage.Expect("buff type", {1, 2, 3, 4, 7, 8, 9, 10, 1001, 1002, 1003});
    usage.Expect("shot placement", {0, 1, 2, 3, 4, 5, 6, 7});
    usage.Expect("shot target mode", {0, 1, 2});
    usage.Expect("shot", {"chained to another"});
    usage.Expect("skill bullet move", {0, 1, 2, 3, 1000, 1001, 1002, 1003, 1004});
    usage.Expect("skill bullet", {"pulls", "heals", "jumps on"});
    usage.Expect("skill bullet add-on", {"ray", "bolt", "fireball"});
}

// --- Enemies ---

List<int> AttackIdsOf(const EnemyData& enemy, const TreeAsset& tree) {
    // Joins the enemy's own attack, those its tree can choose, and those fixed in the tree's
    // attack actions. An action that uses the selected attack adds nothing, since its own attackId
    // is not the one played.
    List<int> ids{enemy.attackId};
    for (const auto& choice : tree.FindTasks<EnemyConditionalEnterAttack>())
        ids.AddRange(choice->AttackIds(enemy));
    for (const auto& attack : tree.FindTasks<EnemyActionAttack>()) {
        if (!attack->useSelectAttackId) ids.Add(attack->attackId);
    }
    // Ids of 0 or less mean no attack. Repeats may remain; FollowAttack ignores them.
    return ids.Where([](int id) { return id > 0; });
}

// Only task nodes are recorded, but the children of every node are visited, so a task is found at
// any depth.
void AddTasks(Usage& usage, const TreeNode& node) {
    if (node.kind == TreeNode::Kind::TASK) usage.Add("enemy task", node.task);
    for (const TreeNode& child : node.children) AddTasks(usage, child);
}

// The enemies that the maps place, with all that they become, fire, call or split into; and the
// bullets of the traps.
class EnemyCensus {
public:
    // As with HeroFire, building the object does the walk. It starts from the enemies placed in
    // all waves of all maps, plus one that code creates by a fixed id and that no map has to
    // place.
    EnemyCensus() {
        FollowEnemy(Enemy20001CreateTransfer::CREATE_ENEMY_ID);
        for (const auto& [mapSet, groups] : Game().dicBattleMapDataName) {
            for (const auto& [group, names] : groups) {
                for (int index = 0; index < names.Count(); ++index) {
                    for (const auto& wave :
                         Must(Game().GetBattleMapData(mapSet, group, index)).lstEnemyData) {
                        for (const BattleMapEnemyData& entry : wave) FollowEnemy(entry.enemyId);
                    }
                }
            }
        }
        // The ids of the trap bullets are constants of the trap classes, so they are added here
        // rather than found through an enemy's attacks.
        bullets.insert({Trap1Behaviour::BULLET_ID, Trap3Behaviour::BULLET_ID});
        bullets.insert(Trap2Behaviour::ARR_BULLET_ID.begin(), Trap2Behaviour::ARR_BULLET_ID.end());
    }

    // The enemies, attacks and shots sets also stop repeated visits, so an id must be inserted
    // before its links are followed.
    std::set<int> enemies;
    std::set<int> attacks;
    std::set<int> charges;
    std::set<int> shots;
    std::set<int> summons;
    std::set<int> bullets;
    std::set<std::string> trees;

private:
    void FollowEnemy(int id) {
        const EnemyData* enemy = Game().dicEnemyData.Find(id);
        // An enemy that summons its own kind comes back here and stops, because its id is already
        // in the set.
        if (!enemy || !enemies.insert(id).second) return;
        const TreeAsset& tree = Must(Game().dicEnemyExternalBehavior.At(enemy->behaviorTreeName));
        trees.insert(enemy->behaviorTreeName);
        for (const int attackId : AttackIdsOf(*enemy, tree)) FollowAttack(attackId);
        FollowEnemy(enemy->evolveEnemyId);
        // The value is an enemy id only for this death effect, so it must not be followed for the
        // others.
        if (enemy->dieEffectType == EnemyDieEffectType::CREATE_ENEMY)
            FollowEnemy(enemy->dieEffectValue1);
    }

    void FollowAttack(int id) {
        const EnemyAttackData* attack = Game().dicEnemyAttackData.Find(id);
        if (!attack || !attacks.insert(id).second) return;
        // The type tells which table linkId belongs to, so the id goes into a different set in
        // each case. Only shots and summons lead further, to bullets and enemies.
        switch (attack->attackType) {
            using enum EnemyAttackType;
            case CHARGE: charges.insert(attack->linkId); break;
            case SHOOT: FollowShot(attack->linkId); break;
            case SUMMON_ENEMY: {
                const AttackSummonData& summon = Game().dicAttackSummonData.At(attack->linkId);
                summons.insert(attack->linkId);
                FollowEnemy(summon.summonEnemyId);
                // The bullet that marks the summoning place is optional; 0 or less means none, and
                // adding it would make the later At lookup ask for a row that is not a bullet.
                if (summon.summonPositionBulletId > 0)
                    bullets.insert(summon.summonPositionBulletId);
                break;
            }
            case SUICIDE: break;
        }
    }

    void FollowShot(int id) {
        const AttackShootData* shot = Game().dicAttackShootData.Find(id);
        if (!shot || !shots.insert(id).second) return;
        bullets.insert(shot->bulletId);
        const BulletData& bullet = Game().dicBulletData.At(shot->bulletId);
        // What a bullet does in flight and what it does when destroyed can each start another shot
        // or enemy, so both are followed.
        FollowEffect(bullet.bulletEffectType, bullet.bulletEffectValue);
        FollowEffect(bullet.destroyEffectType, bullet.destroyEffectValue);
    }

    void FollowEffect(BulletEffectType type, int value) {
        // This closes the loop between bullets and enemies: a bullet may create an enemy whose
        // attack fires further bullets. The visited checks in FollowShot and FollowEnemy end such
        // circles.
        if (type == BulletEffectType::SHOOT) FollowShot(value);
        if (type == BulletEffectType::CREATE_ENEMY) FollowEnemy(value);
    }
};

TEST_F(References, PlacedEnemiesUseEveryKindOfEnemyAndAttack) {
    const EnemyCensus census;
    Usage usage;
    for (const int id : census.enemies) {
        const EnemyData& enemy = Game().dicEnemyData.At(id);
        usage.Add("enemy type", enemy.enemyType);
        usage.Add("enemy way", enemy.moveWay);
        usage.Add("enemy range", enemy.atkRangeType);
        usage.AddIf(enemy.dieEffectType == EnemyDieEffectType::CREATE_ENEMY, "enemy", "splits");
        usage.AddIf(enemy.phase4HpRatio > 0, "enemy", "has four phases");
    }
    // Trees are gathered by name, so one shared by many enemies is walked once.
    for (const std::string& name : census.trees)
        AddTasks(usage, Must(Game().dicEnemyExternalBehavior.At(name)).root);
    for (const std::string& name : census.trees) {
        for (const auto& attack :
             Must(Game().dicEnemyExternalBehavior.At(name)).FindTasks<EnemyActionAttack>())
            usage.AddIf(attack->isAdditionalAttack, "attack", "additional");
    }
    for (const int id : census.attacks) {
        const EnemyAttackData& attack = Game().dicEnemyAttackData.At(id);
        usage.Add("attack type", attack.attackType);
        usage.Add("attack", attack.isNormalAttack ? "normal" : "skill");
        usage.AddIf(attack.consecutiveAtkCountMax > 1, "attack", "consecutive");
    }
    const auto addAlarm = [&](int id) {
        // Charges and shots without a marker have an id with no row, and then nothing is recorded.
        if (const AttackAlarmData* alarm = Game().dicAttackAlarmData.Find(id))
            usage.Add("marker", alarm->attackAlarmName);
    };
    for (const int id : census.charges) {
        const AttackChargeData& charge = Game().dicAttackChargeData.At(id);
        usage.Add("charge", charge.chargeType);
        usage.Add("charge speed", charge.chargeSpeedType);
        usage.Add("charge direction", charge.chargeDirectionType);
        // A trait with a column to itself is stored as "yes"; if no charge has it, the failure
        // reads "charge homes lacks yes".
        usage.AddIf(charge.updateTargetPosWhenCharging, "charge homes", "yes");
        addAlarm(charge.attackAlarmId);
    }
    for (const int id : census.summons) {
        const AttackSummonData& summon = Game().dicAttackSummonData.At(id);
        usage.Add("summon rule", summon.summonRangeType);
        usage.AddIf(summon.summonPositionBulletId > 0, "summon marks the ground", "yes");
    }
    for (const int id : census.shots) {
        const AttackShootData& shot = Game().dicAttackShootData.At(id);
        usage.Add("pattern", shot.bulletCreateRangeType);
        // Equal interval parameters count as stepped and different ones as scattered: 10 and 10 is
        // stepped, 10 and 20 scattered. Gaps and staggering are noted beside that, so one shot can
        // fill up to three kinds of this column.
        usage.Add("pattern spacing",
                  shot.bulletCreateInitIntervalParam1 == shot.bulletCreateInitIntervalParam2
                      ? "stepped"
                      : "scattered");
        usage.AddIf(shot.dontCreateBulletCount > 0, "pattern spacing", "with gaps");
        usage.AddIf(shot.bulletCreateInterval > 0, "pattern spacing", "staggered");
        addAlarm(shot.attackAlarmId);
    }
    for (const int id : census.bullets) {
        const BulletData& bullet = Game().dicBulletData.At(id);
        // Side velocity is read differently by move type: as drift for NORMAL, as movement in or
        // out for CIRCLE. These two flags keep the readings apart.
        const bool straight = bullet.moveType == BulletMoveType::NORMAL;
        const bool orbits = bullet.moveType == BulletMoveType::CIRCLE;
        usage.Add("bullet move", bullet.moveType);
        usage.AddIf(straight && bullet.forwardVelocity1 != bullet.forwardVelocity2, "straight",
                    "ramp");
        // The loop test does not ask for the NORMAL move type, nor do homing, bounce and return
        // below; only ramp and side drift do.
        usage.AddIf(bullet.forwardVelocityChangeLoopType == ValueChangeLoopType::LOOP_VALUE ||
                        bullet.sideVelocityChangeLoopType == ValueChangeLoopType::LOOP_VALUE,
                    "straight", "loop");
        usage.AddIf(straight && (bullet.sideVelocity1 != 0 || bullet.sideVelocity2 != 0),
                    "straight", "side drift");
        usage.AddIf(bullet.traceRotateSpeed1 > 0 || bullet.traceRotateSpeed2 > 0, "straight",
                    "homing");
        usage.AddIf(bullet.wallBounceCount > 0, "straight", "bounce");
        usage.AddIf(bullet.canBack, "straight", "return");
        // For an orbiting bullet the sign gives the direction, positive for in and negative for
        // out. A side velocity of 0 counts as neither.
        usage.AddIf(orbits && bullet.sideVelocity1 > 0, "orbit", "in");
        usage.AddIf(orbits && bullet.sideVelocity1 < 0, "orbit", "out");
        // The laser must be the one that bounces, so both facts are asked of the same bullet. The
        // cheap count comes first and spares loading a prefab for bullets that never bounce.
        usage.AddIf(bullet.wallBounceCount > 0 &&
                        Has<EGA_Laser>(
                            Format(BattleDefine::ENEMY_BULLETS_PREFAB_PATH, bullet.resourceName)),
                    "laser", "bounces");
        usage.AddIf(bullet.throughPlayer, "bullet flag", "pierces the hero");
        usage.AddIf(bullet.throughWall, "bullet flag", "passes walls");
        usage.AddIf(bullet.canDestroyPlayerBullet, "bullet flag", "destroys hero bullets");
        usage.AddIf(bullet.canBeDestroyedByPlayerSkillBullet, "bullet flag", "destroyable");
        usage.AddIf(bullet.followCreater, "bullet flag", "follows");
        usage.AddIf(bullet.destroyWhenCreaterDestroy, "bullet flag", "dies with its creator");
        // A change along either axis is enough to count as scaling.
        usage.AddIf(bullet.scaleX1 != bullet.scaleX2 || bullet.scaleZ1 != bullet.scaleZ2,
                    "bullet flag", "scales");
        usage.Add("bullet periodic effect", bullet.bulletEffectType);
        usage.Add("bullet destroy effect", bullet.destroyEffectType);
        usage.Add("bullet facing", bullet.directionType);
        usage.Add("bullet target", bullet.targetType);
    }

    usage.Expect("enemy type", {1, 2, 3});
    usage.Expect("enemy way", {1, 2});
    usage.Expect("enemy range", {1, 2});
    usage.Expect("enemy", {"splits", "has four phases"});
    // AddTasks records every task in the trees, but only these five are demanded; others in the
    // column do not matter.
    usage.Expect("enemy task", {"EnemyActionIdle", "EnemyActionPatrol", "EnemyActionTrace",
                                "EnemyActionMoveOneGrid", "EnemyActionRotateSelf"});
    usage.Expect("attack type", {1, 2, 3, 4});
    usage.Expect("attack", {"normal", "skill", "consecutive", "additional"});
    usage.Expect("charge", {0, 1, 2});
    usage.Expect("charge speed", {1, 2, 3});
    usage.Expect("charge direction", {0, 1, 2, 3, 4, 5, 6});
    usage.Expect("charge homes", {"yes"});
    usage.Expect("summon rule", {1, 2, 3, 4});
    usage.Expect("summon marks the ground", {"yes"});
    usage.Expect("pattern", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    usage.Expect("pattern spacing", {"stepped", "scattered", "with gaps", "staggered"});
    // Unlike the fixed lists, this one is built from the alarm table, so each marker name there
    // must be used by a charge or shot that a met enemy can make. A new row that nothing uses
    // fails here.
    List<std::string> markers;
    for (const auto& [id, alarm] : Game().dicAttackAlarmData) markers.Add(alarm.attackAlarmName);
    usage.Expect("marker", markers);
    usage.Expect("bullet move", {0, 1, 2, 3, 4});
    usage.Expect("straight", {"ramp", "loop", "side drift", "homing", "bounce", "return"});
    // The skill test has a column of this name too, but each test fills its own Usage, so the two
    // never mix.
    usage.Expect("orbit", {"in", "out"});
    usage.Expect("laser", {"bounces"});
    // Each flag may come from a different bullet; no single bullet needs to have them all.
    usage.Expect("bullet flag", {"pierces the hero", "passes walls", "destroys hero bullets",
                                 "destroyable", "follows", "dies with its creator", "scales"});
    usage.Expect("bullet periodic effect", {0, 1, 2});
    usage.Expect("bullet destroy effect", {0, 1, 2});
    usage.Expect("bullet facing", {0, 1, 2, 3, 4, 5, 6, 7});
    usage.Expect("bullet target", {0, 1, 2, 3, 4});
}

}  // namespace
}  // namespace tarnwick
