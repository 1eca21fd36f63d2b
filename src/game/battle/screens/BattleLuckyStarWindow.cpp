/*
 * Offers one skill drawn from the hero's lucky star pool. InitModel draws it, InitView fills in
 * the skin and, for a buff on attack, super skill or health, shows the gain in numbers. Both
 * accept buttons end in Accept, one after a video and the other at once. The free state is worked
 * out when the window opens and again whenever the membership changes.
 */
#include "game/battle/screens/BattleLuckyStarWindow.h"

#include <optional>

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/liveops/MatchTokenModel.h"

namespace tarnwick {
namespace {

// The values are used as page indices of ctrlFree, so their order has to match its pages.
enum class FreePage { VIDEO, VIDEO_WITH_MEMBERSHIP_OFFER, FREE };

// An attribute that a buff raises by a share of `base`.
struct Preview {
    std::string name;
    float current = 0;
    // The fixed attribute that the buff's share is taken of, whereas `current` is the hero's final
    // value.
    AttributeType base{};
};

BattleHeroInfo& MainHero() { return *BattleModel::inst()->mainHeroInfo; }

// Of the skill's first effect; null unless that is a buff.
const BuffData* BuffOf(const SkillData& skill) {
    // Effects after the first are not looked at, so a skill that leads with something else gets no
    // preview.
    const List<SkillEffectData>& effects = SkillModel::inst()->GetSkillEffectData(skill.effectId);
    if (effects.empty() || effects[0].skillEffectType != SkillEffectType::BUFF) return nullptr;
    return BuffModel::inst()->GetBuffData(Math::TruncateToInt(effects[0].skillEffectValue1));
}

// Maps the ratio attribute named by buffValue1 to its label, its final value and its fixed base.
// Nothing comes back for a null buff, another buff type or another attribute, and
// ShowAttributeGain then leaves the effect text alone.
std::optional<Preview> PreviewOf(const BuffData* buff) {
    if (!buff || buff->buffType != BuffType::ADD_FIXED_ATTRIBUTE) return std::nullopt;
    switch (static_cast<AttributeType>(Math::TruncateToInt(buff->buffValue1))) {
        case AttributeType::ATK_RATIO:
            return Preview{GameText::ATTRIBUTE_ATK(), BattleTool::GetHeroFinalAtk(MainHero()),
                           AttributeType::ATK_FIXED_VALUE};
        case AttributeType::SUPER_SKILL_RATIO:
            return Preview{GameText::ATTRIBUTE_SUPER_SKILL(),
                           BattleTool::GetHeroFinalSuperSkill(MainHero()),
                           AttributeType::SUPER_SKILL_FIXED_VALUE};
        case AttributeType::HP_RATIO:
            return Preview{GameText::ATTRIBUTE_HP(), BattleTool::GetHeroFinalHp(MainHero()),
                           AttributeType::HP_FIXED_VALUE};
        default: return std::nullopt;
    }
}

}  // namespace

void BattleLuckyStarWindow::InitModel() {
    // An empty draw gives null, which InitView turns into page 0 of ctrlOffer.
    SkillDraw::Pool pool = MainHero().lstLuckyStarSkill;
    _skillData = SkillDraw::TakeFrom(pool);
}

void BattleLuckyStarWindow::InitView() {
    skin()->ctrlOffer->SetSelectedIndex(_skillData != nullptr);
    if (_skillData) {
        skin()->imgSkillIcon->SetUrl(
            Format(SkillDefine::SKILL_ICON_PATH, _skillData->skillIconPath));
        skin()->txtSkillName->SetText(_skillData->skillName_t());
        skin()->txtSkillDesc->SetText(_skillData->skillDesc_t());
        ShowAttributeGain();
    }
    RefreshFreeState();
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    AnalysticsUtil::CollectUIShowBattleLuckyStarEvent(MatchTokenModel::inst()->HasBuyMatchToken(),
                                                      _video.IsReady());
}

void BattleLuckyStarWindow::InitControl() {
    using Self = BattleLuckyStarWindow;
    skin()->btnAcceptWatchAd->onClick.Add(this, &Self::OnAcceptWatchAdBtnClick);
    skin()->btnAcceptFree->onClick.Add(this, &Self::OnAcceptFreeBtnClick);
    skin()->btnRemoveAdSubscribe->onClick.Add(this, &BattleVideo::OfferMembership);
    skin()->btnClose->onClick.Add(this, &Self::OnCloseBtnClick);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &Self::RefreshFreeState);
}

void BattleLuckyStarWindow::ShowAttributeGain() {
    const BuffData* buff = BuffOf(*_skillData);
    const std::optional<Preview> preview = PreviewOf(buff);
    if (!preview) return;
    const int current = Math::TruncateToInt(preview->current);
    // The share is of the base attribute, not of the final value on show. With a base of 200, a
    // buffValue2 of 0.25 and a final value of 340.7, the text shows 340, a gain of 50 and 390.
    // Both parts are truncated before they are added, so the three numbers always agree.
    const int added =
        Math::TruncateToInt(MainHero().dicBaseAttribute.Get(preview->base) * buff->buffValue2);
    skin()
        ->txtSkillEffect->SetVar("AttributeType", preview->name)
        .SetVar("AttributeValue", current)
        .SetVar("NewAttributeValue", current + added)
        .SetVar("AddAttributeValue", added)
        .SetVisible(true);
}

// While the membership is not open, the plain video page is shown whatever IsSkipped says.
// Otherwise a skipped video means the free page, and the rest see the video beside the membership
// offer.
void BattleLuckyStarWindow::RefreshFreeState() {
    const FreePage offer =
        _video.IsSkipped() ? FreePage::FREE : FreePage::VIDEO_WITH_MEMBERSHIP_OFFER;
    skin()->ctrlFree->SetSelectedIndex(GameTool::IsRemoveAdSubscribeOpen() ? offer
                                                                           : FreePage::VIDEO);
}

void BattleLuckyStarWindow::OnAcceptWatchAdBtnClick() {
    // The skill is granted from the callback, not on the tap itself.
    _video.WatchOnTap({this, [this] { Accept(false); }});
}

void BattleLuckyStarWindow::OnAcceptFreeBtnClick() {
    Accept(true);
    _video.CountIfSkipped();
}

// Needs a drawn skill, since it dereferences _skillData; it relies on page 0 having nothing to
// accept. `free` only tells the analytics which button led here.
void BattleLuckyStarWindow::Accept(bool free) {
    SkillDraw::Grant(_skillData->skillId, SkillSource::BATTLE_LUCKY_STAR);
    Close();
    AnalysticsUtil::CollectAcceptBattleLuckyStarEvent(free);
}

}  // namespace tarnwick
