/*
 * Shows two skill cards and grants the one that the player taps. The opening draw puts the healing
 * on the second card; a redraw, free or for diamonds, draws for both. A diamond redraw only sets
 * _changeOwed, and Take settles it when the card's press animation has ended. The offer page of
 * ctrlChangeSkill follows from the current map and from whether the match token is bought.
 */
#include "game/battle/screens/BattleAngelWindow.h"

#include <utility>

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/core/GameManager.h"
#include "game/core/SoundTool.h"
#include "game/data/GlobalDef.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/screens/MatchTokenWindows.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

constexpr float FIGURE_SCALE = 100;

enum class ChangePage { NONE, PAID, FREE };

BattleModel& Battle() { return *BattleModel::inst(); }

// The redraw is offered only on the first map of the strip that has an angel. If angels stand on
// maps 4 and 9, map 4 offers it and map 9 doesn't. Section 1 of a section battle never does.
bool OffersChange() {
    if (Battle().IsSectionBattle() && GameManager::inst()->Section == 1) return false;
    const int firstAngelMap = Battle().lstBattleMapInfo.FindIndex(
        [](const BattleMapInfo& map) { return map.npcType == NpcType::ANGEL; });
    return firstAngelMap == Battle().currMapIndex;
}

// An empty card counts as skill 0.
int SkillIdOn(const UIPassiveSkillGrid& card) { return card.skill() ? card.skill()->skillId : 0; }

}  // namespace

void BattleAngelWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    skin()->tlScaleIn->Play();
    ShowCharacter(*skin()->angelHolder, BattleDefine::ANGEL_PREFAB_PATH, FIGURE_SCALE);
    skin()->frmHeroHp->ShowMainHero();
    skin()->btnCostDiamond->txtDiamond->SetText(SkillDraw::ChangePriceText());
    RefreshChangeSkillState();
    // Must come before the analytics call, which reads the skill ids back from the cards.
    RandomSkills(false);
    AnalysticsUtil::CollectAngelSkillListEvent(SkillIdOn(*skin()->frmSkill1),
                                               SkillIdOn(*skin()->frmSkill2));
}

void BattleAngelWindow::InitControl() {
    for (UIPassiveSkillGrid* card : {&*skin()->frmSkill1, &*skin()->frmSkill2}) {
        card->onClick.Add(this, [this, card] { OnSkillSelect(*card); });
        card->UseToolTip(skin()->frmToolTip);
    }
    skin()->btnFreeChange->onClick.Add(this, &BattleAngelWindow::ChangeSkills);
    skin()->btnCostDiamond->onClick.Add(this, &BattleAngelWindow::OnDiamondChangeSkillClick);
    skin()->btnBuyMatchToken->onClick.Add(this, [] {
        WindowManager::Open<BuyMatchTokenWindow>(OpenBuyMatchTokenType::BATTLE_ANGEL);
    });
    // Buying the token while this window is open turns the paid offer into the free one.
    MatchTokenModel::inst()->AddListener(MatchTokenEvent::BUY_MATCH_TOKEN, this,
                                         &BattleAngelWindow::RefreshChangeSkillState);
}

// Both cards draw from one pool, the first card first. Without randomSkill2 the second card shows
// the healing.
void BattleAngelWindow::RandomSkills(bool randomSkill2) {
    const BattleHeroInfo& hero = *Battle().mainHeroInfo;
    SkillDraw::Pool pool = SkillDraw::BelowLimit(hero.lstPriorityAngelSkill, hero.lstAngelSkill);
    if (const SkillData* first = SkillDraw::TakeFrom(pool)) skin()->frmSkill1->ShowSkill(*first);
    // The first card is hidden when nothing could be drawn for it and it holds no skill from an
    // earlier draw.
    skin()->frmSkill1->SetVisible(skin()->frmSkill1->skill() != nullptr);

    const SkillData* second = nullptr;
    if (randomSkill2) {
        // If nothing is left after the first card, the second draws from a pool built from
        // lstAngelSkill alone.
        if (pool.empty()) pool = SkillDraw::BelowLimit(hero.lstAngelSkill);
        second = SkillDraw::TakeFrom(pool);
    }
    // The healing is also the fallback of a redraw that finds no second skill, so this card is
    // never blank.
    if (!second) second = SkillModel::inst()->GetSkillData(SKILL2_ID);
    skin()->frmSkill2->ShowSkill(Must(second));
}

void BattleAngelWindow::RefreshChangeSkillState() {
    const ChangePage offer =
        MatchTokenModel::inst()->HasBuyMatchToken() ? ChangePage::FREE : ChangePage::PAID;
    skin()->ctrlChangeSkill->SetSelectedIndex(OffersChange() ? offer : ChangePage::NONE);
}

void BattleAngelWindow::ChangeSkills() {
    RandomSkills(true);
    // Takes the offer away once it is used.
    skin()->ctrlChangeSkill->SetSelectedIndex(ChangePage::NONE);
    for (const auto& card : {&*skin()->frmSkill1, &*skin()->frmSkill2}) card->tlShow->Play();
}

// A battle cut short while the window is open goes on without the angel, so diamonds taken for the
// redraw there and then would buy nothing. The player cannot see their balance here, and nothing
// else can spend it before a card is taken.
void BattleAngelWindow::OnDiamondChangeSkillClick() {
    // Only checks the balance; nothing is deducted here.
    if (!SkillDraw::AffordsChange()) return;
    _changeOwed = true;
    ChangeSkills();
}

void BattleAngelWindow::OnSkillSelect(UIPassiveSkillGrid& card) {
    // No second card, and no change that would be paid for and lost, while the card sinks.
    skin()->SetTouchable(false);
    UiSettings::inst()->PlayButtonSound();
    // The skill id is captured at the tap, so Take grants what the card showed then.
    card.tlPressDown->Play({this, [this, skillId = SkillIdOn(card)] { Take(skillId); }});
}

void BattleAngelWindow::Take(int skillId) {
    // Reads and clears the debt in one step, so one redraw can't be charged twice.
    if (std::exchange(_changeOwed, false)) {
        SkillDraw::PayForChange(USE_GOLD_USAGE::BATTLE_ANGEL_CHANGE_SKILL);
    }
    SkillDraw::Grant(skillId, SkillSource::BATTLE_ANGEL);
    if (Battle().IsSectionBattle()) AnalysticsUtil::CollectSelectAngleSkillEvent(skillId);
    Close();
}

}  // namespace tarnwick
