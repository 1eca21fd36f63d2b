/*
 * Fills a skill card, evens out the name sizes in its row and connects its tip button to a shared
 * bubble. Showing a skill or a bare name ends in the same matching step, so the whole row is
 * measured again whenever one card changes.
 */
#include "game/battle/screens/SkillCards.h"

#include "game/battle/hero/SkillModel.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/core/GameTool.h"
#include "game/ui/UIToolTipFrame.h"

namespace tarnwick {
namespace {

// How far the bubble's arrow reaches into the card.
constexpr float TOOL_TIP_OVERLAP = 20;

void KeepToItself(UiEvent& event) { event.StopPropagation(); }

}  // namespace

void UIPassiveSkillGrid::OnConstructed() {
    // The touch is stopped as well as the click: otherwise it could travel up to the bubble's
    // parent, where UseToolTip has put the handler that hides the bubble.
    frmTipBtn->onTouchBegin.Add(this, &KeepToItself);
    frmTipBtn->onClick.Add(this, &KeepToItself);
}

void UIPassiveSkillGrid::ShowSkill(const SkillData& skill) {
    ShowSkill(skill, SkillDraw::HeldCount(skill.skillId));
}

void UIPassiveSkillGrid::ShowSkill(const SkillData& skill, int held) {
    // Kept by address for the tip button's later click, so the row must outlive its use here.
    _skill = &skill;
    txtSkillDesc->SetText(SkillModel::inst()->GetSkillDesc(skill.skillId, held + 1));
    frmSkillIcon->ShowNextImgIcon(skill.skillId, held);
    frmSkillIcon->ShowNextStackCount(skill.skillId, held);
    ShowName(skill.skillName_t());
}

void UIPassiveSkillGrid::ShowName(const std::string& name) {
    // Read once, before any matching: later the field may carry a size shrunk for a neighbour, and
    // names could then never grow back.
    if (_titleSize == 0) _titleSize = txtSkillName->fontSize();
    txtSkillName->SetText(name);
    MatchTitleSizes();
}

// Each name is measured at its own size again, since the cards beside it may have shown other
// skills since they were last matched.
void UIPassiveSkillGrid::MatchTitleSizes() {
    const Ref<Container> row = parent();
    if (!row) return;
    List<UIPassiveSkillGrid*> cards;
    for (const Ref<Widget>& child : row->children()) {
        auto* card = dynamic_cast<UIPassiveSkillGrid*>(child.Get());
        // A size of 0 marks a card that has shown no name yet; it has nothing to measure.
        if (card && card->_titleSize > 0) cards.Add(card);
    }
    float size = _titleSize;
    for (UIPassiveSkillGrid* card : cards) {
        TextField& title = *card->txtSkillName;
        title.SetFontSize(card->_titleSize);
        // Two names of size 30, one scaled by 0.8 to fit and one by 1, both end up at 24. The
        // sizes are set in a second pass because the minimum is known only after all are measured.
        size = std::min(size, card->_titleSize * title.textLayout().scale());
    }
    for (UIPassiveSkillGrid* card : cards) card->txtSkillName->SetFontSize(size);
}

void UIPassiveSkillGrid::UseToolTip(const Ref<UIToolTipFrame>& frmToolTip) {
    frmToolTip->parent()->onTouchBegin.Add(this, [frmToolTip] { frmToolTip->SetVisible(false); });
    frmTipBtn->onClick.Add(this, [this, frmToolTip] {
        // Measured on the click and in the coordinates of the bubble's parent, so the bubble
        // follows a card that has moved. The skill is read then too, so a card that has changed
        // describes its present one.
        const Rect card = RectIn(frmToolTip->parent());
        GameTool::ShowToolTip(frmToolTip, {card.centre().x, card.y + TOOL_TIP_OVERLAP},
                              Must(_skill).skillName_t(), _skill->skillDesc_t());
    });
}

}  // namespace tarnwick
