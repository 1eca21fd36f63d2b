/*
 * Deals an offer of skills, lets one be taken, and settles the pick as the window goes. DealOffer
 * draws the skills and lists their cards hidden, and ShowSkillInOrder, hooked into the opening
 * animation, brings them in one after another. Taking a card grants its skill at once and closes
 * when the card's press animation ends; Dispose does the counting, the charging of owed diamonds
 * and the saving. At the opening pick of a section battle the offer may be changed for nothing,
 * for diamonds or for a video, and all three ways end in RefreshSkill.
 */
#include "game/battle/screens/BattleSelectSkillWindow.h"

#include <utility>

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/ui/UiEffect.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

// Also the wait before the first card: three cards start at 0.07, 0.14 and 0.21 seconds.
constexpr float CARD_INTERVAL = 0.07f;
constexpr int RECOMMENDED_BADGE = 0;
// The stamp that brings the title in.
constexpr std::string_view TITLE_STAMP = "titleStamp";

// The values are the page numbers of `ctrlChangeSkill`, so the order here must match its pages.
enum class ChangePage { NONE, PAID, PAID_WITH_MEMBERSHIP_OFFER, FREE };

BattleModel& Battle() { return *BattleModel::inst(); }
int Section() { return GameManager::inst()->Section; }

bool ShowRecommendIcon() {
    return Battle().IsSectionBattle() && Section() <= SkillDefine::SHOW_RECOMMAND_SKILL_SECTION;
}

// While a card is recommended, the others are marked only for being new.
void ShowBadge(UIPassiveSkillIconGrid& icon, int skillId, bool recommended) {
    if (!ShowRecommendIcon()) return icon.ShowSubscriptIcon(skillId);
    icon.imgRecommend->SetVisible(recommended);
    if (recommended) {
        icon.ctrlRecommend->SetSelectedIndex(RECOMMENDED_BADGE);
    } else if (Section() >= SkillDefine::SHOW_RECOMMAND_SKILL_SECTION &&
               SkillModel::inst()->IsShowNewSkill(skillId, Section())) {
        // ShowRecommendIcon has ruled out the later sections and the check above the earlier ones,
        // so this runs in the section equal to SHOW_RECOMMAND_SKILL_SECTION alone. Before that
        // section, a card that is not recommended gets no mark.
        icon.ShowSubscriptIcon(skillId);
    }
}

}  // namespace

BattleSelectSkillWindow::BattleSelectSkillWindow(OpenSelectSkillSource source,
                                                 Shared<SelectSkillInfo> replacedSkill,
                                                 int owedDiamonds)
    : WindowOf(DIALOG),
      _source(source),
      _replacedSkill(std::move(replacedSkill)),
      _owedDiamonds(owedDiamonds) {}

void BattleSelectSkillWindow::InitView() {
    skin()->btnCostDiamond->txtDiamond->SetText(SkillDraw::ChangePriceText());
    skin()->lstSkill->SetItemRenderer(this, &BattleSelectSkillWindow::RenderSkillItem);
    ShowTitle();
    // Comes after the renderer is set, because it fills the list, and before
    // RefreshChangeSkillState, which looks at whether the offer is empty.
    DealOffer();
    RefreshChangeSkillState();
    skin()->tlOpen->SetHook("showSkill", {this, &BattleSelectSkillWindow::ShowSkillInOrder});
    skin()->tlOpen->Play();
}

void BattleSelectSkillWindow::InitControl() {
    using Self = BattleSelectSkillWindow;
    skin()->lstSkill->onClickItem.Add(this, &Self::OnSkillItemClick);
    // Capturing, because a tip button keeps its click from the card and the list.
    skin()->lstSkill->onClickCapture.Add(this, [this](UiEvent& event) {
        const int index = skin()->lstSkill->IndexOf(event.target);
        if (index >= 0 && event.target->IsInside(CardAt(index).frmTipBtn)) OnSkillTipClick(index);
    });
    // A touch begins before its click, so a tap on a tip button hides the old description first
    // and then shows the new one.
    skin()->onTouchBegin.Add(this, [this] { skin()->frmSkillDesc->SetVisible(false); });
    skin()->btnFreeChange->onClick.Add(this, &Self::OnFreeChangeSkillClick);
    skin()->btnCostDiamond->onClick.Add(this, &Self::OnDiamondChangeSkillClick);
    skin()->btnVideoAd->onClick.Add(this, &Self::OnVideoChangeSkillClick);
    skin()->btnRemoveAdSubscribe->onClick.Add(this, &BattleVideo::OfferMembership);
    skin()->btnDiscard->onClick.Add(this, &Self::OnCloseBtnClick);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &Self::RefreshChangeSkillState);
}

void BattleSelectSkillWindow::Dispose() {
    if (isDisposed()) return;
    if (BattleManager::inst()) {
        BattleTool::OnPlayerBattleLevelUpgrade();
        --Battle().waitSelectSkillTimes;
        // Takes the debt and sets it to zero in one step, ahead of the save: an owed 20 becomes a
        // change of -20.
        GameManager::inst()->ChangeDiamond(-std::exchange(_owedDiamonds, 0));
        Battle().SaveBattleProgressInfo(BattleSaveProgressType::ALL);
        SaveShowedSkill();
    }
    WindowOf::Dispose();
}

void BattleSelectSkillWindow::ShowTitle() {
    const int level = Battle().currBattleLv;
    if (IsForging()) {
        skin()->txtTitle->SetText(GameText::BATTLE_REPLACE_SKILL());
    } else if (level == 1) {
        skin()->txtTitle->SetText(GameText::BATTLE_SELECT_INIT_SKILL());
        skin()->txtSelectSkill->SetVisible(false);
    } else {
        skin()->txtTitle->SetText(GameText::BATTLE_LEVEL_UPGRADE(level));
    }
    // Set once, as the window opens.
    FitStampOnScreen(*skin()->tlOpen, TITLE_STAMP, *skin()->txtTitle,
                     skin()->tlOpen->Value(TITLE_STAMP).x);
}

// The cards lie hidden until ShowSkillInOrder.
void BattleSelectSkillWindow::DealOffer() {
    // `offer` refers to the member just assigned, so the code below and the later clicks read the
    // same list. A skill id of 0 is passed when no skill is replaced.
    const SkillDraw::Offer& offer = _lstSelectSkill =
        SkillDraw::LevelUpOffer(_source, _replacedSkill ? _replacedSkill->skillId : 0);
    _recommandIdx = SkillDraw::RecommendedIndex(offer);
    _lstAllShowedSkill.AddRange(offer);
    // The event reads three entries, so a shorter offer sends none.
    if (Battle().IsSectionBattle() && offer.Count() >= SkillDraw::LEVEL_UP_OFFER_SIZE) {
        AnalysticsUtil::CollectSkillListEvent(offer[0]->skillId, offer[1]->skillId,
                                              offer[2]->skillId);
    }

    // A reveal still running from the offer before would play cards by its own indexes, which a
    // shorter list may not have.
    _reveal.Kill();
    skin()->frmSkillDesc->SetVisible(false);
    // Rendering reads `_lstSelectSkill` and `_recommandIdx`, so both must be set by now.
    skin()->lstSkill->SetItemCount(offer.Count());
    skin()->txtNoSkill->SetVisible(offer.empty());
    skin()->btnDiscard->SetVisible(IsForging() || offer.empty());
}

void BattleSelectSkillWindow::RenderSkillItem(int index, UIPassiveSkillGrid& card) {
    const SkillData& skill = *_lstSelectSkill[index];
    card.ShowSkill(skill);
    ShowBadge(*card.frmSkillIcon, skill.skillId, index == _recommandIdx);
    card.SetVisible(false);
}

void BattleSelectSkillWindow::ShowSkillInOrder() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    _reveal.Kill();
    const Sequence reveal = Tweens::Sequence(this);
    for (int index = 0; index < _lstSelectSkill.Count(); ++index) {
        reveal.AppendInterval(CARD_INTERVAL).AppendCallback([this, index] {
            CardAt(index).tlShow2->Play();
        });
    }
    // Unscaled time keeps the cards coming while the game's own time is slowed or stopped.
    _reveal = reveal.SetUnscaled();
}

void BattleSelectSkillWindow::OnSkillTipClick(int index) {
    const SkillData& skill = *_lstSelectSkill[index];
    UiSettings::inst()->PlayButtonSound();
    CardAt(index).frmTipBtn->tlPressdown->Play();

    UIPassiveSkillDescFrame& panel = *skin()->frmSkillDesc;
    // A short offer is centred: its outer cards take the outer arrows.
    const int last = _lstSelectSkill.Count() - 1;
    // Three cards give 0, 1 and 2, and two cards give 0 and 2. A lone card takes 1, and is tested
    // first because dividing by a `last` of 0 must not happen.
    panel.ctrlArrow->SetSelectedIndex(last == 0 ? 1 : index * 2 / last);
    panel.txtTitle->SetText(skill.skillName_t());
    panel.txtDesc->SetText(SkillDraw::NextDescription(skill));
    panel.tlShow->Play();
}

void BattleSelectSkillWindow::OnSkillItemClick(int index) {
    // No second card, and no change that would be paid for and lost, while the card sinks.
    skin()->SetTouchable(false);
    UiSettings::inst()->PlayButtonSound();
    CardAt(index).tlPressDown->Play({this, &BattleSelectSkillWindow::Close});

    const int skillId = _lstSelectSkill[index]->skillId;
    // Granted at once rather than when the animation ends, so that the save in Dispose includes
    // the new skill.
    SkillDraw::Grant(skillId, SkillSource::BATTLE_UPGRADE_SELECT_SKILL);
    if (_replacedSkill) BattleTool::RemoveSkill(Battle().mainHeroInfo, _replacedSkill);
    if (Battle().IsSectionBattle()) AnalysticsUtil::CollectSelectSkillEvent(skillId);
    if (!IsForging()) SkillDraw::ServeAssistants();
}

void BattleSelectSkillWindow::SaveShowedSkill() const {
    if (!Battle().IsSectionBattle()) return;
    bool anyNew = false;
    for (const SkillData* skill : _lstAllShowedSkill) {
        // `|=` calls AddShowedSkill for each skill, where `||` would stop recording after the
        // first new one. The results false, true, false lead to one save.
        anyNew |= SkillModel::inst()->AddShowedSkill(skill->skillId, Section());
    }
    if (anyNew) SkillModel::inst()->SaveShowedSkill();
}

void BattleSelectSkillWindow::RefreshChangeSkillState() {
    const bool openingPick = Battle().IsSectionBattle() && !IsForging() &&
                             Battle().currBattleLv == 1 && !Battle().enterBattleFirstTime;
    ChangePage page = ChangePage::PAID;
    if (!openingPick || _lstSelectSkill.empty()) {
        page = ChangePage::NONE;
    } else if (MatchTokenModel::inst()->FreeChangeLvSkill() || _video.IsSkipped()) {
        // Tested ahead of the membership offer, so whoever changes for nothing does not see that
        // offer.
        page = ChangePage::FREE;
    } else if (GameTool::IsRemoveAdSubscribeOpen()) {
        page = ChangePage::PAID_WITH_MEMBERSHIP_OFFER;
    }
    skin()->ctrlChangeSkill->SetSelectedIndex(page);
}

void BattleSelectSkillWindow::RefreshSkill() {
    DealOffer();
    ShowSkillInOrder();
    // DealOffer leaves this page alone, so the choices are taken off the screen here once a change
    // is used.
    skin()->ctrlChangeSkill->SetSelectedIndex(ChangePage::NONE);
}

void BattleSelectSkillWindow::OnFreeChangeSkillClick() {
    _video.CountIfSkipped();
    RefreshSkill();
}

void BattleSelectSkillWindow::OnDiamondChangeSkillClick() {
    if (!SkillDraw::AffordsChange()) return;
    SkillDraw::PayForChange(USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_SKILL_CHANGE);
    RefreshSkill();
}

void BattleSelectSkillWindow::OnVideoChangeSkillClick() {
    _video.WatchOnTap({this, &BattleSelectSkillWindow::OnVideoFinish});
}

void BattleSelectSkillWindow::OnVideoFinish() {
    // A skill picked in the meantime has switched touch off. Dealing again would then swap the
    // cards under the one that is sinking, so the change is dropped.
    if (!skin()->touchable()) return;
    RefreshSkill();
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_AD, 0,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_AD_SKILL_CHANGE);
}

}  // namespace tarnwick
