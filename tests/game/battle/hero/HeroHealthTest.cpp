/*
 * Plays out the hero's health in a running battle: hits, protection, triggers, healing, the bar
 * above the head, death, revival and defeat. Each case changes the hero through the fixture, lets
 * game time pass, and then reads health, buff counts or the bar. Buffs serve as counters here,
 * since an effect made by Hold adds one buff to the hero at each firing. Protection has to be
 * stripped before a hit can count, so cases that start a fresh arena or section remove the
 * invincible buff again. Defeats are counted by a listener that must be registered before the fall
 * it is to notice.
 */
#include "HeroTest.h"
#include "engine/physics/Collider.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/screens/UIHeroHeadBar.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/ExpeditionHornWindows.h"
#include "game/ui/WindowManager.h"
#include "widgets/TextField.h"

namespace tarnwick {
namespace {

using enum SkillTriggerType;

class HeroHealth : public HeroTest {
protected:
    // Looked up afresh on each call, so after a new arena it finds the bar of the current body and
    // not that of an earlier one.
    static UIHeroHeadBar& bar() {
        return *body().Child("HeadBar")->Get<WorldPanel>()->uiAs<UIHeroHeadBar>();
    }
    // Rounded to whole points, because damage and healing are whole numbers. Two shares taken one
    // after the other may therefore differ by a point from one share of their sum.
    static int Share(float ratio) { return Math::RoundToInt(hero().GetHpMax() * ratio); }
    // Brings the hero down whatever guards it. The buffs go first and the invincible state is
    // refreshed after that, since a revived hero would otherwise shrug off the hit. The 2.1
    // seconds outlast the two-second wait between death and its outcome, so on return the revive,
    // the next hero or the defeat has been decided.
    static void Fall() {
        hero().buffContainer.RemoveAllBuff();
        hero().CheckInvincible();
        Hurt(hero().GetCurrHp());
        RunSeconds(2.1);
    }
    static void SetRevives(int all, int free) {
        battle().leftReviveTimes = all;
        battle().leftFreeReviveTimes = free;
    }
    // A lost battle adds 1 and a won one adds 0, so a result of the wrong kind leaves the count as
    // it was.
    void CountDefeats() {
        EventCenter::AddListener(SelfEventType::RESULT, GameLifetime(),
                                 [this](bool won) { defeats += !won; });
    }

    int defeats = 0;
};

TEST_F(HeroHealth, AHitProtectsForAMomentAndTheBarTrailsOnlyALoss) {
    const int full = hero().GetHpMax();
    Hurt(100);
    // Calls SubtractBlood directly, because Hurt would first strip the protection that the
    // previous hit left. This second 100 is meant to be refused, so health stays at full - 100.
    hero().SubtractBlood(100, "Enemy", 0, EnemyDamageType::COLLIDE, false);
    EXPECT_EQ(hero().GetCurrHp(), full - 100);
    EXPECT_FALSE(hero().CanGetCollideDamage());
    RunFrames();
    EXPECT_EQ(bar().barTop->value(), full - 100);
    // The upper bar jumps to the new value at once, while the middle one has closed 20 of the 100
    // points by now and still stands at full - 20.
    EXPECT_NEAR(bar().barMiddle->value(), full - 20, 0.01);

    // Asks for far more than the 100 points missing, so it also shows that healing stops at the
    // maximum. The middle bar must rise together with the upper one and not trail it.
    hero().ReplyBloodValue(full);
    RunFrames();
    EXPECT_EQ(hero().GetCurrHp(), full);
    EXPECT_EQ(bar().barMiddle->value(), full);
    RunSeconds(0.5);
    EXPECT_TRUE(hero().CanGetCollideDamage());
}

TEST_F(HeroHealth, EachKindOfHitFiresItsOwnTriggers) {
    const List<SkillTriggerType> triggers{GET_DAMAGE, GET_COLLIDE_DAMAGE, GET_BULLET_DAMAGE, DODGE};
    // Gives the triggers the buffs 9000 to 9003 in the order of the list, which is also the order
    // of the digits below.
    for (int index = 0; index < triggers.Count(); ++index) Hold(triggers[index], 9000 + index);
    // The digits are running totals, because these buffs stack and nothing takes them away. From
    // "1100" to "2110" means one more hit, no collision and one bullet.
    const auto fired = [&] {
        return Format("{0}{1}{2}{3}", Held(9000), Held(9001), Held(9002), Held(9003));
    };
    Hurt(1, EnemyDamageType::COLLIDE);
    EXPECT_EQ(fired(), "1100");
    // A hit of two kinds still counts as one hit: the first digit goes up by one, not by two.
    Hurt(1, EnemyDamageType::BULLET | EnemyDamageType::TRAP);
    EXPECT_EQ(fired(), "2110");
    // A dodged bullet moves the last digit alone. It counts neither as damage nor as a bullet that
    // struck, and costs no health.
    Hurt(1, EnemyDamageType::BULLET, true);
    EXPECT_EQ(fired(), "2111");

    AddBuff(9100).buffType = BuffType::IMMUNE_BULLET_DAMAGE;
    // Two wards, so that the check below can tell one used up by the bullet from both being lost.
    for (int ward = 0; ward < 2; ++ward) hero().CreateBuff(battle().mainHeroInfo, 9100);
    Hurt(1, EnemyDamageType::BULLET);
    EXPECT_EQ(fired(), "2111");
    EXPECT_EQ(Held(9100), 1);
    // Of the four hits, the dodged one and the warded one cost nothing, which leaves two points
    // lost.
    EXPECT_EQ(hero().GetCurrHp(), hero().GetHpMax() - 2);
}

TEST_F(HeroHealth, ASkillThatMakesItInvincibleCancelsTheFatalHit) {
    // The row is prepared before Hold, which adds a plain one only if the id is not yet known.
    AddBuff(9001).buffType = BuffType::INVINCIBLE;
    Hold(WILL_DIE, 9001);
    // Leaves a single point. The hit is heavy but not fatal, so the effect must not fire yet.
    Hurt(hero().GetHpMax() - 1);
    EXPECT_EQ(Held(9001), 0);
    // This would take the last point. The effect fires before the loss is booked, its buff makes
    // the hero invincible, and the point stays.
    Hurt(1);
    EXPECT_EQ(hero().GetCurrHp(), 1);
    EXPECT_TRUE(hero().shield->activeSelf());
}

TEST_F(HeroHealth, AThresholdFiresOnceForEachFallAndItsBuffEndsAboveIt) {
    BuffData& lastStand = AddBuff(9003);
    lastStand.buffRemoveType = BuffRemoveType::ABOVE_HP_RATIP;
    // Ends the buff at the same 0.3 that sets it off, so that rising above the line both clears it
    // and lets it fire again.
    lastStand.buffRemoveValue = 0.3f;
    Hold(BELOW_HP_RATIO, 9005, 0.5f);
    Hold(BELOW_HP_RATIO, 9003, 0.3f);
    // Health as a share of the maximum goes 1, 0.2, 0.15, 0.65, 0.45. The first hit crosses both
    // thresholds; the second starts below them and fires nothing.
    Hurt(Share(0.8f));
    Hurt(Share(0.05f));
    EXPECT_EQ(Held(9005), 1);
    EXPECT_EQ(Held(9003), 1);
    // Back to 0.65, above both lines, which ends buff 9003. The next hit stops at 0.45, so 0.5 is
    // crossed a second time and 0.3 is not.
    hero().ReplyBloodValue(Share(0.5f));
    Hurt(Share(0.2f));
    EXPECT_EQ(Held(9005), 2);
    EXPECT_EQ(Held(9003), 0);
}

TEST_F(HeroHealth, ABuffToTheMaximumKeepsTheShare) {
    BuffData& vigour = AddBuff(9001);
    vigour.buffType = BuffType::ADD_FIXED_ATTRIBUTE;
    // Buff values are floats, so the attribute to raise is passed as its number. The 1 that
    // follows adds the whole maximum once more and so doubles it.
    vigour.buffValue1 = static_cast<float>(AttributeType::HP_RATIO);
    vigour.buffValue2 = 1;
    const int full = hero().GetHpMax();
    const float width = bar().width();
    Hurt(full / 2);
    hero().CreateBuff(battle().mainHeroInfo, 9001);
    EXPECT_NEAR(hero().GetHpMax(), 2 * full, 1);
    // Half of the old maximum becomes half of the doubled one, which is the old full value. The
    // tolerances here take up the rounding when full is odd.
    EXPECT_NEAR(hero().GetCurrHp(), full, 2);
    EXPECT_NEAR(bar().width(), 1.3 * width, 0.5);
    // The share is kept on the way down too: half of the doubled maximum returns to half of the
    // old one.
    hero().RemoveBuff(9001);
    EXPECT_NEAR(hero().GetCurrHp(), full / 2, 1);
}

// The health that the equipment page and the profile show, with the cloak worn, is the battle's
// full bar; the number over it then tells what a hit has left, and the bar keeps its maximum.
TEST_F(HeroHealth, ABattleStartsAtTheHealthOfTheWornPiecesAndItsNumberTellsWhatIsLeft) {
    const int bare = hero().GetHpMax();
    const int cloakSlot = EquipDefine::LST_EQUIP_SLOT_PART.IndexOf(EquipPart::CLOTHES);
    // Changes what is worn but not the battle under way; the health below comes from the arena
    // started afterwards.
    EquipModel::inst()->lstEquippedEquipInfo[cloakSlot] =
        EquipInfo::CreateDefaultEquipInfo("3011", "3011");  // health +200
    const int shown = static_cast<int>(
        AttributeTool::GetBaseHp(*HeroModel::inst()->GetHeroInfo(heroInfo().heroId), false));
    StartArena();
    // A new arena brings the first protection back, and the hit of 50 below would be lost on it.
    hero().RemoveBuff(BuffDefine::INVINCIBLE_BUFF_ID, true);
    const TextField& number = *bar().barTop->Get<TextField>("title");
    EXPECT_EQ(shown, bare + 200);
    EXPECT_EQ(hero().GetHpMax(), shown);
    EXPECT_EQ(number.text(), std::to_string(shown));

    Hurt(50);
    RunFrames();
    EXPECT_EQ(number.text(), std::to_string(shown - 50));
    EXPECT_EQ(bar().barTop->max(), shown);
    EXPECT_EQ(hero().GetHpMax(), shown);
}

TEST_F(HeroHealth, TimedAndMovingEffectsKeepTheirPace) {
    Hold(INTERVAL, 9001, 1);
    // Differs from the effect above in triggerValue2 alone, and with the map passed it must stay
    // silent while the plain one fires after one and two seconds.
    Hold(INTERVAL, 9002, 1).triggerValue2 = 1;
    Hold(MOVING, 9003);
    AddBuff(9004).buffRemoveType = BuffRemoveType::MOVE_START;
    hero().CreateBuff(battle().mainHeroInfo, 9004);
    battle().currMapPassed = true;
    RunSeconds(2.5);
    EXPECT_EQ(Held(9001), 2);
    EXPECT_EQ(Held(9002) + Held(9003), 0);

    // Steer merely sets the battle's movement fields, so the start of the move, which ends buff
    // 9004, has to be announced separately.
    Message::Send(MsgType::HERO_MOVE_START);
    Steer(Math::FORWARD);
    RunSeconds(0.6);
    EXPECT_EQ(Held(9003), 3);
    EXPECT_EQ(Held(9004), 0);
}

TEST_F(HeroHealth, ASectionSpendsOneFreeReviveForOneDeathAndIsThenLost) {
    StartSection(1);
    CountDefeats();
    SetRevives(2, 2);
    hero().RemoveBuff(BuffDefine::INVINCIBLE_BUFF_ID, true);
    Hurt(hero().GetHpMax());
    // A hit and some healing on a hero already down. Neither may use up a second revive or raise
    // health above zero during the wait.
    Hurt(1);
    hero().ReplyBloodValue(100);
    RunSeconds(1.9);
    EXPECT_EQ(hero().GetCurrHp(), 0);
    EXPECT_FALSE(body().Get<Collider>()->enabled());
    // Now 2.1 seconds after the death: the wait is over, and the hero stands at full health,
    // invincible for the moment.
    RunSeconds(0.2);
    EXPECT_EQ(hero().GetCurrHp(), hero().GetHpMax());
    EXPECT_TRUE(hero().invincible() && body().Get<Collider>()->enabled());
    EXPECT_EQ(battle().leftFreeReviveTimes, 1);
    EXPECT_EQ(defeats, 0);

    SetRevives(0, 0);
    Fall();
    EXPECT_EQ(defeats, 1);
}

TEST_F(HeroHealth, AnExpeditionSendsInTheNextHeroUntilNoneIsLeft) {
    // The data must hold at least two heroes, as the first two ids make up the team.
    const auto team = HeroModel::inst()->dicHeroData.Keys();
    Expedition2Model& expedition = *Expedition2Model::inst();
    expedition.ResetBattleInitInfo();
    expedition.InitBattleProgressInfo(team[0]);
    expedition.battleProgressInfo->lstHeroOrder = {team[0], team[1]};
    expedition.ResetCurrFloorMapInfo();
    battle().EnterExpedition2(false);
    battle().waitSelectSkillTimes = 0;
    StartBattle();
    CountDefeats();
    SetRevives(0, 0);
    Fall();
    // Waits for the second id and for health above zero together, so the next Fall strikes a
    // living successor.
    RunUntil([&] { return heroInfo().heroId == team[1] && hero().GetCurrHp() > 0; });
    EXPECT_EQ(defeats, 0);
    Fall();
    EXPECT_EQ(defeats, 1);
}

TEST_F(HeroHealth, TheLastFallenHeroOfAnExpeditionWaitsForTheHornBeforeTheBattleIsLost) {
    const std::string heroId = HeroModel::inst()->selctedHeroId();
    ExpeditionModel& run = *ExpeditionModel::inst();
    const auto enter = [&] {
        run.SetExpeditionOpened(true);
        run.ResetExpedition();
        run.lstHeroOrder = run.lstLastSetHeroOrder = {heroId};
        run.nextGridColumnIndex = 0;
        run.lstExpeditionGridInfo[1][0] = {"1", "A", 0};
        battle().EnterExpedition();
        battle().waitSelectSkillTimes = 0;
        StartBattle();
        SetRevives(0, 0);
    };
    enter();
    CountDefeats();
    // One horn is enough to hold back the verdict that two empty revive counts would otherwise
    // bring.
    GameManager::inst()->SetExpeditionHornCount(1);
    Fall();
    const auto horn = WindowManager::GetWindow<ExpeditionUseHornWindow>();
    ASSERT_TRUE(horn) << "the horn is offered";
    EXPECT_EQ(defeats, 0) << "the verdict waits";
    // The click is sent straight to the button, naming it as both sender and target, without going
    // through a screen position.
    UiEvent tap{.sender = horn->skin()->btnUse, .target = horn->skin()->btnUse};
    horn->skin()->btnUse->onClick.Send(tap);
    RunUntil([] { return !WindowManager::IsOpened("ExpeditionUseHornWindow"); });
    RunUntil([&] { return hero().GetCurrHp() > 0; });
    EXPECT_EQ(defeats, 0);
    EXPECT_TRUE(run.dicHeroInfo.At(heroId)->isAlive);

    // Without a horn, and with today's pack bought, there is nothing to wait for.
    run.SetLastBoughtHornTime(Clock::Now());
    Fall();
    EXPECT_FALSE(WindowManager::IsOpened("ExpeditionUseHornWindow"));
    EXPECT_EQ(defeats, 1);
}

TEST_F(HeroHealth, APooledBodyKeepsNothingOfItsLastLife) {
    const Ref<HeroBehaviour> pooled = hero();
    const Shared<BattleHeroInfo> info = battle().mainHeroInfo;
    const std::string path = "Perfabs/Player/Wren";
    // Child count and bar width are noted before the buff and the death, as the state to which the
    // body must return.
    const int children = body().childCount();
    const float width = bar().width();
    // A buff with an effect resource, so that anything it hung on the body would show up in the
    // child count after RemoveSelf.
    AddBuff(9001).buffEffectResourcePath = "Perfabs/GlowOrbBlue";
    pooled->CreateBuff(info, 9001);
    Hurt(hero().GetHpMax());
    pooled->RemoveSelf();
    EXPECT_EQ(pooled->object().childCount(), children);

    // Stops here if the pool hands out another object, since the rest would then say nothing about
    // reuse.
    ASSERT_EQ(BattleAssets::inst()->GetGameObjectFromPool(path), &pooled->object());
    info->currHpRatio = 0.5f;
    pooled->Init(info, path);
    CountDefeats();
    Steer(Math::FORWARD);
    // Longer than the two-second wait after a death, so an outcome still pending from the last
    // life would show up as a defeat or as full health instead of half.
    RunSeconds(2.5);
    EXPECT_EQ(defeats, 0);
    EXPECT_EQ(Held(9001), 0);
    EXPECT_EQ(hero().GetCurrHp(), Share(0.5f));
    EXPECT_EQ(bar().width(), width);
    EXPECT_GT(body().position().z, 1);
}

}  // namespace
}  // namespace tarnwick
