#include "playtest/Bot.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "playtest/WidgetSearch.h"
#include "widgets/Widget.h"

namespace tarnwick {
namespace {

constexpr int FRAMES_PER_GLANCE = 6;
constexpr Vec2 STICK_CENTRE{360, 900};
// Past the dead zone, and too short to be taken for a roll.
constexpr float STICK_REACH = 28;
constexpr int DIRECTIONS = 12;
// How much danger it accepts in order to do what it wanted.
constexpr float RESOLVE = 0.25f;
// Seconds without hurting an enemy after which it goes looking for one.
constexpr float PATIENCE = 2.5f;
// Seconds without hurting an enemy after which it trusts neither its idea of a clear shot nor its
// caution: it goes up to the nearest enemy, and accepts so much more danger for each second more.
constexpr float STUBBORNNESS = 3 * (PATIENCE + 1);
constexpr float BOLDNESS = 0.2f;
// Near enough to stop and shoot, once nothing stands in between.
constexpr float CLOSE_RANGE = 5;

// Where to tap in each window. Of several choices that can be tapped, one is taken at random.
struct Answer {
    const char* window;
    List<const char*> choices;
    // Taken in preference, as soon as it can be.
    const char* confirm = nullptr;
    // While this is shown, the choices would cost something.
    const char* paidWhileShown = nullptr;
    // An offer, which may also stand in the way on the way home or back into a battle.
    bool offer = false;
};

const List<Answer> ANSWERS{
    {"HandDirectionSelectWindow", {"btnRight"}},
    {"BattleSelectSkillWindow",
     {"lstSkill.0.frmSkillIcon", "lstSkill.1.frmSkillIcon", "lstSkill.2.frmSkillIcon",
      "btnDiscard"}},
    {"BattleSelect5SkillWindow",
     {"frmSkill0", "frmSkill1", "frmSkill2", "frmSkill3", "frmSkill4", "frmSkill5"},
     "btnConfirm"},
    {"BattleAngelWindow", {"frmSkill1", "frmSkill2"}},
    {"BattleDevilWindow", {"btnOK", "btnCancel"}},
    {"BattleLuckyStarWindow", {"btnClose"}, "btnAcceptFree"},
    {"BattleMultipleHeroSelectHeroWindow", {"lstHero.1", "lstHero.2", "btnConfirm"}},
    {"BattleLuckyWheel1Window", {"btnStart"}, "btnContinue"},
    {"BattleLuckyWheel2Window", {"btnStart"}, "btnClose", "imgVideoCost"},
    {"BattleMysteryManWindow", {"btnClose"}, "btnUsePotion"},
    {"SurpriseChestWindow", {"frmChest0", "frmChest1", "frmChest2"}},
    {"SurpriseChestWatchAdWindow", {"btnClose"}},
    // Anywhere on it closes it, once its items are shown.
    {"GetItemWindow", {"ribbon"}},
    {"BattlePauseWindow", {"btnContinue"}},
    {"GoHomeWindow", {"btnCancel"}},
    // The offers, which it declines as a thrifty player does.
    {"BuyMatchTokenWindow", {"btnClose"}, nullptr, nullptr, true},
    {"BuyMatchToken2Window", {"btnClose"}, nullptr, nullptr, true},
    {"MatchTokenSubscribeTipWindow", {"btnClose"}, nullptr, nullptr, true},
    {"MatchTokenWindow", {"btnBack"}, nullptr, nullptr, true},
    {"PurchaseHeroGiftWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseWindowPetGiftWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseWindowEquipGiftWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseWindowGoldWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseWindowMaterialWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseWindowHeroUpgradeWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseWindowHeroAwakeWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseWindowPetUpWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseWindowEquipWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseEquipChestGoldenWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseStoreSaleWindow", {"btnClose"}, nullptr, nullptr, true},
    {"PurchaseThemeGiftWindow", {"btnClose"}, nullptr, nullptr, true},
    // An expedition battle's ending: a tap anywhere goes on.
    {"ExpeditionRewardTimeWindow", {"grpAll"}},
    {"ExpeditionBattleFailWindow", {"txtTitle"}},
};

// These go by themselves, and the battle goes on under them.
const List<std::string> PASSING_WINDOWS{"BattleGuideDialogWindow", "HeroSuperSkillTachieWindow",
                                        "TimeLimitSurvivePassMapEffectWindow"};

BattleModel& battle() { return *BattleModel::inst(); }

// An expedition battle ends by listing its takings, or by going straight home with none.
bool IsExpeditionResult(const List<std::string>& windows) {
    if (battle().battleType != BattleType::EXPEDITION_BATTLE || !battle().battleFinish)
        return false;
    return windows.Contains("GetItemWindow") || windows.Contains("EnterMainLoadWindow");
}

}  // namespace

Bot::Bot(Driver& driver) : _driver(driver), _dice(Random::Source().Next()) {}

FightResult Bot::Fight(double seconds) {
    if (!_driver.isRunning()) Fail("the game is not running");
    const float start = Time::RealNow();
    FightResult result{.outcome = "timeout"};
    bool wasInTutorial = false;
    bool wasInExpedition = false;
    for (; result.seconds < seconds; result.seconds = Time::RealNow() - start) {
        const List<std::string> windows = _driver.windows();
        if (BattleManager::inst() && !windows.Contains("EnterBattleLoadWindow")) {
            const bool graduated = wasInTutorial && !battle().IsTutorial();
            if (!graduated) result.maps = battle().GetPassMapCount();
            if (graduated || windows.Contains("ResultWindow") ||
                windows.Contains("ResultChallengeWindow") || IsExpeditionResult(windows)) {
                result.outcome = graduated || battle().isWin ? "won" : "lost";
                break;
            }
            wasInTutorial = battle().IsTutorial();
            wasInExpedition = battle().battleType == BattleType::EXPEDITION_BATTLE;
            if (!AnswerWindow()) Play();
        } else if (wasInExpedition && !BattleManager::inst()) {
            // A chest room of the expedition goes home without a word.
            result.outcome = battle().isWin ? "won" : "lost";
            break;
        } else {
            Steer(Vec3(0));
            AnswerOffer();
        }
        _driver.RunFrames(FRAMES_PER_GLANCE);
    }
    Steer(Vec3(0));
    return result;
}

bool Bot::AnswerWindow() {
    const auto waiting = _driver.windows().Where(
        [](const std::string& name) { return !PASSING_WINDOWS.Contains(name); });
    if (waiting.empty()) return false;
    Steer(Vec3(0));
    // The last hero has fallen: a horn in hand calls the team back, and none is bought.
    if (waiting.back() == "ExpeditionUseHornWindow") {
        if (GameManager::inst()->GetExpeditionHornCount() < 1 || !TryTap("btnUse"))
            TryTap("btnClose");
        return true;
    }
    for (const Answer& answer : ANSWERS) {
        if (waiting.back() != answer.window) continue;
        if (answer.confirm && TryTap(answer.confirm)) return true;
        if (answer.paidWhileShown && IsShown(answer.paidWhileShown)) return true;
        TryTap(answer.choices[_dice.Range(0, answer.choices.Count())]);
        return true;
    }
    // Whatever else is offered costs something.
    TryTap("btnClose");
    return true;
}

void Bot::AnswerOffer() {
    const List<std::string> windows = _driver.windows();
    if (windows.empty()) return;
    for (const Answer& answer : ANSWERS) {
        if (answer.offer && windows.back() == answer.window) TryTap(answer.choices[0]);
    }
}

bool Bot::IsShown(const std::string& path) const {
    try {
        return _driver.Describe(path).At("visible").AsBool();
    } catch (const Fault&) {
        return false;
    }
}

bool Bot::TryTap(const std::string& path) {
    if (!_driver.CanTap(path)) return false;
    _driver.Tap(path);
    return true;
}

void Bot::Play() {
    const Ref<SceneObject> hero = BattleManager::inst()->hero;
    if (!hero || !hero->activeSelf()) return Steer(Vec3(0));
    _senses.Look();
    UseSuperSkills();
    Steer(ChooseWay());
}

void Bot::UseSuperSkills() {
    if (_senses.enemies.empty() || battle().bossShowStage > 0) return;
    const List<Shared<BattleHeroInfo>> heroes = battle().AllHeroes();
    for (int index = 0; index < heroes.Count(); ++index) {
        // The button glows and takes touches once it is ready, which a lesson may grant early.
        if (heroes[index]->usingSuperSkill) continue;
        const std::string button =
            index == 0 ? "btnSuperSkill" : Format("lstAssistantHeroSuperSkillBtn.{0}", index - 1);
        if (!_driver.CanTap(button)) continue;
        Steer(Vec3(0));
        return _driver.Tap(button);
    }
}

Vec3 Bot::ChooseWay() {
    Vec3 best = WantedWay();
    const float boldness =
        _senses.enemies.empty() ? 0 : BOLDNESS * std::max(0.f, IdleSeconds() - STUBBORNNESS);
    float leastDanger = _senses.DangerOf(best) - RESOLVE - boldness;
    if (leastDanger <= 0) return best;
    for (int index = 0; index <= DIRECTIONS; ++index) {
        const Vec3 way = index == 0 ? Vec3(0) : Math::YawDirection(360.f * index / DIRECTIONS);
        const float danger = _senses.DangerOf(way) + (index == 0 ? 0 : _senses.CrampOf(way));
        if (danger >= leastDanger) continue;
        leastDanger = danger;
        best = way;
    }
    return best;
}

Vec3 Bot::WantedWay() {
    if (battle().battleGuideStep() <= BattleGuideStep::MOVE && battle().IsTutorial())
        return _senses.WayOn();
    if (const std::optional<Vec3> errand = _senses.errand; errand && _senses.enemies.empty())
        return _senses.WayTo(*errand);
    if (!_senses.enemies.empty()) return WayToEnemies();
    _lastProgressTime = Time::Now();
    return BattleManager::inst()->liveEnemyCount > 0 ? Vec3(0) : _senses.WayOn();
}

float Bot::IdleSeconds() const { return Time::Now() - _lastProgressTime; }

// It stands as long as its shots tell. When they would hit an obstacle it steps aside to where
// they would not, even while shots that fly through walls wear an enemy down; otherwise it walks
// nearer for a second, and tries again. When nothing of that tells for long, as where the hero
// aims at a hidden enemy while it sees another, it walks up to the nearest one.
Vec3 Bot::WayToEnemies() {
    if (std::exchange(_enemyHealth, _senses.enemyHealth) != _senses.enemyHealth)
        _lastProgressTime = Time::Now();
    const float idle = IdleSeconds();
    if (battle().bossShowStage == 1) return _senses.WayTo(_senses.enemies.front());
    if (idle > STUBBORNNESS) {
        const bool close = Math::Distance(_senses.enemies.front(), _senses.hero()) < CLOSE_RANGE;
        return close && _senses.HasClearShotAtNearest() ? Vec3(0)
                                                        : _senses.WayTo(_senses.enemies.front());
    }
    if (!_senses.HasClearShot()) {
        if (const std::optional<Vec3> aside = _senses.WayToClearShot()) return *aside;
    }
    if (std::fmod(idle, PATIENCE + 1) < PATIENCE) return Vec3(0);
    return _senses.WayTo(_senses.enemies.front());
}

void Bot::Steer(Vec3 way) {
    using enum InputEvent::Type;
    // The game lets go of a held stick when it moves the hero, as into a room: the finger comes
    // off, and goes down again at the next glance.
    if (_holdsStick && !battle().isPlayerMoving) {
        _holdsStick = false;
        return _driver.Touch(TOUCH_END, STICK_CENTRE);
    }
    const bool wasHeld = std::exchange(_holdsStick, way != Vec3(0));
    if (_holdsStick && !wasHeld) _driver.Touch(TOUCH_BEGIN, STICK_CENTRE);
    if (_holdsStick) _driver.Touch(TOUCH_MOVE, STICK_CENTRE + Vec2(way.x, -way.z) * STICK_REACH);
    if (!_holdsStick && wasHeld) _driver.Touch(TOUCH_END, STICK_CENTRE);
}

}  // namespace tarnwick
