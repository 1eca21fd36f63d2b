/*
 * Lets the player put together the expedition's team from the heroes still alive. Rows are drawn
 * and clicked by their index in _lstHeroId, so a change to the team or to the unlocked heroes
 * sorts that list, refreshes the rows and then moves the guide, in this order. Clicks edit the
 * model's lstHeroOrder directly, and OnConfirm saves and announces it. A bonus list shows what the
 * number of unlocked heroes has earned.
 */
#include "game/modes/screens/ExpeditionHeroSelectWindow.h"

#include <algorithm>

#include "engine/data/Prefs.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/core/GameTool.h"
#include "game/core/PlatformTool.h"
#include "game/core/SoundTool.h"
#include "game/data/GlobalDef.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/HeroSelectWindow.h"
#include "game/modes/ExpeditionModel.h"
#include "game/ui/WindowManager.h"
#include "widgets/Loader.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

constexpr float BANGS_HEIGHT = 90;
// The bonus list opens with the next bonus to reach as its third row.
constexpr int ROWS_BEFORE_NEXT_BONUS = 2;

ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }
HeroModel& heroes() { return *HeroModel::inst(); }

// Counts the heroes unlocked, not those picked, so changing the team doesn't affect the bonuses.
bool IsReached(const ExpeditionHeroCountAttributeData& row) {
    return heroes().GetHeroUnlockNum() >= row.heroCount;
}

bool GuideComplete() { return Prefs::GetInt(PrefsKey::EXPEDITION_SELECT_HERO_GUIDE_COMPLETE) != 0; }

}  // namespace

// The hero needs an entry in dicHeroInfo, which holds its state in this run; level and quality
// come from the hero model. A dead hero gets the gray head and an empty bar, whatever ratio is
// stored for it.
void UIExpeditionHeroHeadHpGrid::ShowHero(const std::string& heroId) {
    const HeroData& data = Must(heroes().GetHeroData(heroId));
    const ExpeditionHeroInfo& run = *expedition().dicHeroInfo.At(heroId);
    txtLv->SetVar("Lv", heroes().GetHeroInfo(heroId)->heroLv);
    frmHeroHead->ctrlQuality->SetSelectedIndex(data.heroQuality);
    frmHeroHead->imgHeroHead->SetUrl(
        Format(run.isAlive ? "ui://HeroHeadIcon/{0}_1" : "ui://HeroHeadIcon/{0}_1_Gray",
               data.resourceName));
    // With a maximum of 1 the ratio is the bar's value as it stands: 0.35 fills 35 percent.
    pgbHp->SetMax(1);
    pgbHp->SetValue(run.isAlive ? run.hpRatio : 0);
}

// Puts unlocked heroes before locked ones. Among the unlocked, the team comes first in its own
// order, then the rest by level and quality, highest first, and by sort, lowest first. Equal
// heroes give false both ways, as the sort requires of its comparison.
bool ExpeditionHeroSelectWindow::ShowsBefore(const std::string& a, const std::string& b) {
    const HeroModel& model = heroes();
    const bool aUnlocked = model.IsHeroUnlocked(a);
    if (aUnlocked != model.IsHeroUnlocked(b)) return aUnlocked;
    const HeroData& aData = Must(model.GetHeroData(a));
    const HeroData& bData = Must(model.GetHeroData(b));
    // Both heroes have the same lock state from here on, so testing one is enough. Locked heroes
    // are compared by sort alone.
    if (!aUnlocked) return aData.sort < bData.sort;
    const List<std::string>& team = expedition().lstHeroOrder;
    const int aPlace = team.IndexOf(a);
    const int bPlace = team.IndexOf(b);
    // IndexOf gives -1 for a hero outside the team, so places are compared only when both have
    // one. Otherwise -1 < 0 would put an outsider ahead of the leader.
    if (aPlace >= 0 && bPlace >= 0) return aPlace < bPlace;
    if ((aPlace >= 0) != (bPlace >= 0)) return aPlace >= 0;
    // Tuples compare in ascending order, so level and quality are negated to bring the highest
    // first: level 30 with quality 3 gives (-30, -3), which comes before (-30, -2).
    const auto key = [&model](const std::string& heroId, const HeroData& data) {
        return std::tuple(-model.GetHeroInfo(heroId)->heroLv, -static_cast<int>(data.heroQuality),
                          data.sort);
    };
    return key(a, aData) < key(b, bData);
}

void ExpeditionHeroSelectWindow::InitModel() {
    for (const auto& [heroId, run] : expedition().dicHeroInfo) {
        // The dead are left out here, so no later step has to keep them from being picked.
        if (run->isAlive) _lstHeroId.Add(heroId);
    }
    SortHeroes();
}

void ExpeditionHeroSelectWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    skin()->imgBangs->SetHeight(PlatformTool::hasBangs ? BANGS_HEIGHT : 0);

    const auto& bonuses = expedition().lstHeroCountAttributeData;
    skin()->lstHeroCountAttribute->SetItemRenderer(this,
                                                   &ExpeditionHeroSelectWindow::RenderAttribute);
    skin()->lstHeroCountAttribute->SetItemCount(bonuses.Count());
    // With bonuses at 5, 10, 15, 20 and 25 heroes and 17 unlocked, the first one not reached is
    // index 3. The list then scrolls to index 1, which makes it the third row. When all are
    // reached, the last one takes its place.
    int next = bonuses.FindIndex([](const auto& row) { return !IsReached(row); });
    if (next < 0) next = bonuses.Count() - 1;
    if (const auto first = skin()->lstHeroCountAttribute->ItemAt<Widget>(
            std::max(next - ROWS_BEFORE_NEXT_BONUS, 0))) {
        skin()->lstHeroCountAttribute->scrollPane()->SetPosY(first->y());
    }

    skin()->lstHero->SetItemRenderer(this, &ExpeditionHeroSelectWindow::RenderHero);
    skin()->lstHero->SetItemCount(_lstHeroId.Count());
    // Comes after the item count is set, because the guide may point at a row of the hero list.
    RefreshGuide();
}

void ExpeditionHeroSelectWindow::InitControl() {
    skin()->lstHero->onClickItem.Add(this, &ExpeditionHeroSelectWindow::OnHeroClick);
    skin()->btnConfirm->onClick.Add(this, &ExpeditionHeroSelectWindow::OnConfirm);
    WindowManager::windowCloseCallback().Add(this, &ExpeditionHeroSelectWindow::OnWindowClosed);
    // An unlocked hero leaves the locked block, so the ids are sorted again before the rows are
    // redrawn from them.
    heroes().AddListener(HeroEvent::HERO_UNLOCK, this, [this] {
        SortHeroes();
        skin()->lstHero->Refresh();
        RefreshGuide();
    });
}

// A stable sort leaves heroes that tie in every key in the order they already had, so they don't
// trade places at a refresh.
void ExpeditionHeroSelectWindow::SortHeroes() { std::ranges::stable_sort(_lstHeroId, ShowsBefore); }

void ExpeditionHeroSelectWindow::RenderHero(int index, UIExpeditionHeroHeadGrid& grid) {
    const std::string& heroId = _lstHeroId[index];
    const HeroData& data = Must(heroes().GetHeroData(heroId));
    const bool unlocked = heroes().IsHeroUnlocked(heroId);
    grid.frmHeroHead->ctrlQuality->SetSelectedIndex(data.heroQuality);
    grid.ctrlUnlocked->SetSelectedIndex(unlocked);
    grid.frmHeroHead->imgHeroHead->SetUrl(Format(
        unlocked ? "ui://HeroHeadIcon/{0}_1" : "ui://HeroHeadIcon/{0}_1_Gray", data.resourceName));
    if (unlocked) grid.txtLv->SetVar("Lv", heroes().GetHeroInfo(heroId)->heroLv);
    const int place = expedition().lstHeroOrder.IndexOf(heroId);
    grid.ctrlSelected->SetSelectedIndex(place >= 0);
    // Places count from 0 in the list and from 1 on screen, so the leader shows 1.
    if (place >= 0) grid.txtOrder->SetText(std::to_string(place + 1));
    // A refresh renders the row again. Without the clear, handlers would pile up, and one tap
    // would open the roster several times, perhaps for a hero the row showed before.
    grid.btnUnlockHero->onClick.Clear();
    grid.btnUnlockHero->onClick.Add(this, [heroId](UiEvent& event) {
        // Keeps the tap on the button from also counting as a click on the row.
        event.StopPropagation();
        WindowManager::Open<HeroSelectWindow>(heroId, HeroPageOpenSource::EXPEDITION);
    });
}

void ExpeditionHeroSelectWindow::RenderAttribute(int index,
                                                 UIExpeditonHeroCountAttributeItem& item) {
    const ExpeditionHeroCountAttributeData& row = expedition().lstHeroCountAttributeData[index];
    item.txtAttribute->SetText(
        AttributeTool::GetAttributeDesc(row.attributeType, row.attributeValue, false));
    item.txtHeroCount->SetText(GameTool::CountText(row.heroCount));
    item.ctrlActive->SetSelectedIndex(IsReached(row));
}

void ExpeditionHeroSelectWindow::OnHeroClick(int index) {
    const std::string heroId = _lstHeroId[index];
    if (!heroes().IsHeroUnlocked(heroId)) return;
    UiSettings::inst()->PlayButtonSound();
    List<std::string>& team = expedition().lstHeroOrder;
    // A second tap takes the hero out, and those behind it move up: without B, the team A, B, C
    // becomes A, C, and C goes from 3 to 2. The first hero is the leader, whose hit points the
    // devil's price is based on.
    if (team.Contains(heroId)) {
        team.Remove(heroId);
    } else {
        team.Add(heroId);
    }
    SortHeroes();
    skin()->lstHero->Refresh();
    RefreshGuide();
}

void ExpeditionHeroSelectWindow::OnConfirm() {
    ExpeditionModel& model = expedition();
    // The order is copied before the save and the event, so both come after the model is up to
    // date. An empty team is accepted too.
    model.lstLastSetHeroOrder = model.lstHeroOrder;
    model.SaveExpeditionInfo();
    model.SendEvent(ExpeditionEvent::HERO_ORDER_CHANGE);
    if (!GuideComplete()) {
        // Set before the event and RefreshGuide, since GuideComplete reads this value to hide the
        // finger.
        Prefs::SetInt(PrefsKey::EXPEDITION_SELECT_HERO_GUIDE_COMPLETE, 1);
        model.SendEvent(ExpeditionEvent::SELECT_HERO_GUIDE_COMPLETE);
        RefreshGuide();
    }
    Close();
}

// Bonuses that a hero bought in the roster has reached light up on the way back.
void ExpeditionHeroSelectWindow::OnWindowClosed() {
    // Other windows closing call this as well. Only when this one is back on top can the player
    // see the effects.
    if (!isTopWindow()) return;
    const auto& bonuses = expedition().lstHeroCountAttributeData;
    for (int index = 0; index < bonuses.Count(); ++index) {
        const auto item =
            skin()->lstHeroCountAttribute->ItemAt<UIExpeditonHeroCountAttributeItem>(index);
        // Picks the bonuses reached but not yet lit. If the tenth hero was just bought, the row
        // for 10 plays its effect, while rows lit earlier stay as they are.
        if (!item || item->ctrlActive->selectedIndex() != 0 || !IsReached(bonuses[index])) continue;
        // The row turns active in the effect's callback, not when the effect starts.
        item->frmActiveEffect->tActive->Play(
            {item, [item] { item->ctrlActive->SetSelectedIndex(1); }});
    }
}

void ExpeditionHeroSelectWindow::RefreshGuide() {
    UIGuideFrame& guide = *skin()->frmGuide;
    if (GuideComplete()) return guide.Hide();
    const List<std::string>& team = expedition().lstHeroOrder;
    // Team members are sorted to the top, so this finds the row right after them, the best hero
    // still free. With every unlocked hero in the team, the finger goes to the confirm button.
    const int row = _lstHeroId.FindIndex([&team](const std::string& heroId) {
        return heroes().IsHeroUnlocked(heroId) && !team.Contains(heroId);
    });
    const Ref<const Widget> target = row >= 0
                                         ? Ref<const Widget>(skin()->lstHero->ItemAt<Widget>(row))
                                         : Ref<const Widget>(skin()->btnConfirm);
    guide.PointAt(target, guide.tFingerAndLight);
}

}  // namespace tarnwick
