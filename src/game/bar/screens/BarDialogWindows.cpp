/*
 * Runs three bar windows: a branching conversation that may carry a gift, a shop that sells one
 * rolled offer, and the roulette player's invitation. They share the dialog box, and the first two
 * also share the drop list and the doubling of its counts. In a conversation the current line and
 * its rolled drops change together, and whether there are drops decides if an answer pays out or
 * leads on. Drops are rolled before they are shown and kept until they are granted, so the player
 * receives the items on display. A grant, a purchase or a last answer closes its window.
 */
#include "game/bar/screens/BarDialogWindows.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/ads/AdSceneName.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/bar/BarModel.h"
#include "game/bar/BarTool.h"
#include "game/bar/roulette/SuperRouletteWindow.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/items/DropTool.h"
#include "game/items/ItemTool.h"
#include "game/store/StoreVideo.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr const char* DIAMOND_ICON = "ui://Common/商店-钻石";
constexpr const char* VIDEO_ICON = "ui://Common/商店-广告图标";
// The figure over the dialog box, turned a little towards the line that it speaks.
constexpr float PORTRAIT_SCALE = 170;
constexpr float PORTRAIT_DEPTH = 1000;
constexpr Vec3 PORTRAIT_TURN{8, -200, 0};

// A conversation that ends on one of these answers lets the bar play another tune.
struct MusicUnlock {
    const char* dialogId;
    int answer;
    int tune;
};
constexpr MusicUnlock MUSIC_UNLOCKS[] = {{"1014101", 2, 1}, {"1014201", 1, 2}, {"1014301", 1, 1}};

// The result is a page of ctrlGender: 1 for the three types named here, 0 for the rest.
int GenderPage(BarNpcType type) {
    using enum BarNpcType;
    return type == WAITRESS || type == FEMALE_GHOST || type == COWGIRL ? 1 : 0;
}

// An empty list means that the line has no gift. A null line and a dropId below 1 both end up
// there.
DropList RollDrops(const BarNpcDialogData* line) {
    if (!line || line->dropId < 1) return {};
    return DropTool::RollDropInfos(line->dropId);
}

// The counts change in place, so a second call on the same list would double again: 5 becomes 10,
// then 20. Both callers close their window after the grant.
void DoubleCounts(DropList& drops) {
    for (const auto& drop : drops) drop->dropItemCount *= 2;
}

std::string PriceText(int price, const std::string& words) {
    return Format("<img src='{0}' width='40%' height='40%'/>x{1}  {2}", DIAMOND_ICON, price, words);
}

StoreVideo DialogVideo() { return StoreVideo(AdSceneName::SCN_VIDEO_BAR_DIALOG_REWARD); }

}  // namespace

void UIBarDialogBox::RefreshGender(BarNpcType barNpcType) {
    const int type = static_cast<int>(barNpcType);
    // The range test relies on the enum's order. A new character placed outside these two values
    // is rejected until the bounds move.
    if (type < static_cast<int>(BarNpcType::POKER_PLAYER1) ||
        type > static_cast<int>(BarNpcType::MASKED_MAN)) {
        return Log::Error(Format("未处理的酒吧Npc类型：{0}", type));
    }
    ctrlGender->SetSelectedIndex(GenderPage(barNpcType));
    // The enum's number becomes part of the portrait path, so renumbering the types would change
    // which figure is loaded.
    const Template* figure = Template::Load(Format(BarDefine::NPC_PORTRAIT_PATH, type));
    ShowInHolder(holderNpc, figure, PORTRAIT_SCALE, PORTRAIT_DEPTH)
        ->SetLocalEulerAngles(PORTRAIT_TURN);
}

void ShowBarDrops(ListView& list, const DropList& drops) {
    // The renderer holds its own copy of the list, because cells may be drawn after the caller's
    // reference has ended.
    list.SetItemRenderer<UIBarDialogItemGrid>(&list, [drops](int index, UIBarDialogItemGrid& cell) {
        cell.frmItemGrid->SetItem(drops[index]->dropItemId, drops[index]->dropItemCount);
    });
    list.SetItemCount(drops.Count());
}

// --- The conversation ---

void BarDialogUniversalWindow::InitModel() {
    _modelBar = BarModel::inst();
    _barNpcDialogData = _modelBar->GetFirstDialogData(_barNpcType);
    // Without a first line the drops stay empty too, and RefreshDialog then shows a single button.
    if (!_barNpcDialogData) return;
    _lstDropInfo = RollDrops(_barNpcDialogData);
    _modelBar->ShowDialog(_barNpcDialogData->dialogId);
}

void BarDialogUniversalWindow::InitView() {
    RefreshDialog();
    skin()->frmDialogBox->RefreshGender(_barNpcType);
}

void BarDialogUniversalWindow::InitControl() {
    skin()->btnAnswer1->onClick.Add(this, &BarDialogUniversalWindow::OnAnswer1);
    skin()->btnAnswer2->onClick.Add(this, &BarDialogUniversalWindow::OnAnswer2);
    // The subscription can change whether the video is skipped, and the second answer's label
    // depends on that.
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         [this] { RefreshDialog(); });
}

void BarDialogUniversalWindow::RefreshDialog() {
    UIBarDialogUniversalFrame& frame = *skin();
    // A character with nothing left to say offers only a goodbye.
    const std::string line = _barNpcDialogData ? _barNpcDialogData->dialogContent_t() : "";
    frame.frmDialogBox->txtDialog->SetText(line);
    ShowBarDrops(*frame.lstItem, _lstDropInfo);
    const std::string answer1 = _barNpcDialogData ? _barNpcDialogData->answer1_t() : "";
    const std::string answer2 = _barNpcDialogData ? _barNpcDialogData->answer2_t() : "";
    // Without a gift, at least one button stays visible. If only the second answer has text, the
    // first is hidden; if neither has any, the first appears with the FREE_GET text.
    if (_lstDropInfo.empty()) {
        frame.btnAnswer1->SetVisible(!answer1.empty() || answer2.empty());
        frame.btnAnswer1->txtAnswer->SetText(answer1.empty() ? GameText::FREE_GET() : answer1);
        frame.btnAnswer2->SetVisible(!answer2.empty());
        frame.btnAnswer2->txtAnswer->SetText(answer2);
        return;
    }
    // With a gift both buttons are shown whatever the data says, as empty answers get default
    // words: the first takes the gift as it is, the second doubles it.
    frame.btnAnswer1->SetVisible(true);
    frame.btnAnswer1->txtAnswer->SetText(answer1.empty() ? GameText::FREE_GET() : answer1);
    frame.btnAnswer2->SetVisible(true);
    const std::string doubled = answer2.empty() ? GameText::DOUBLE_GET() : answer2;
    // The video icon is put before the words only when a tap would really play a video.
    frame.btnAnswer2->txtAnswer->SetText(
        DialogVideo().IsSkipped()
            ? doubled
            : Format("<img src='{0}' width='60%' height='60%'/>  {1}", VIDEO_ICON, doubled));
}

void BarDialogUniversalWindow::MoveTo(const std::string& dialogId) {
    // The pointer refers to an entry inside the model's dictionary, so that entry must stay in
    // place while the window uses it.
    _barNpcDialogData = &_modelBar->dicNpcDialogData.At(dialogId);
    // The drops are replaced along with the line. Drops left over from the line before would turn
    // the next answer into a grant.
    _lstDropInfo = RollDrops(_barNpcDialogData);
    RefreshDialog();
}

void BarDialogUniversalWindow::OnAnswer1() {
    ++_answerTimes;
    // The gift is tested before the next dialog id, so a line with drops ends the conversation
    // even if it names a following line.
    if (!_lstDropInfo.empty()) return Grant(false);
    if (_barNpcDialogData && !_barNpcDialogData->answer1DialogId.empty()) {
        return MoveTo(_barNpcDialogData->answer1DialogId);
    }
    EndConversation(1);
}

void BarDialogUniversalWindow::OnAnswer2() {
    // Taps are counted, not lines. A tap that finds no video followed by a tap on the first answer
    // reports 2.
    ++_answerTimes;
    if (!_lstDropInfo.empty()) return OnVideoAnswer();
    if (_barNpcDialogData && !_barNpcDialogData->answer2DialogId.empty()) {
        return MoveTo(_barNpcDialogData->answer2DialogId);
    }
    EndConversation(2);
}

void BarDialogUniversalWindow::OnVideoAnswer() {
    const StoreVideo video = DialogVideo();
    if (video.IsSkipped()) {
        video.CountSkipped();
        return Grant(true);
    }
    // If no video can be shown, the window stays open and the gift can still be taken undoubled.
    if (!video.CheckAvailableOnTap(_adClick)) return;
    // The video's callback may come after the window has gone, so it tests this reference before
    // granting.
    const Ref<BarDialogUniversalWindow> self = this;
    video.Show([self] {
        if (self) self->Grant(true);
    });
}

void BarDialogUniversalWindow::Grant(bool doubled) {
    // Doubling comes before the items are handed over, so the result given to GetItemWindow is
    // built from the doubled counts.
    if (doubled) DoubleCounts(_lstDropInfo);
    const GiveItemResult result = ItemTool::GetAllDropItems(
        _lstDropInfo, GAIN_MONEY_USAGE::BAR_NPC_DIALOG_REWARD,
        GAIN_MATERIAL_TYPE::MATERIAL_GAIN_BAR_NPC_DIALOG_REWARD, false, 0, true);
    WindowManager::Open<GetItemWindow>(result);
    SendTalkEvent();
    Close();
}

void BarDialogUniversalWindow::EndConversation(int answer) {
    const std::string id = _barNpcDialogData ? _barNpcDialogData->dialogId : "";
    // Both the id and the answer must match: ending 1014101 on answer 2 stores tune 1, while
    // answer 1 there changes nothing. A missing line gives an empty id, which matches no entry.
    // Conversations that end in a grant do not come through here.
    for (const MusicUnlock& unlock : MUSIC_UNLOCKS) {
        if (id != unlock.dialogId || answer != unlock.answer) continue;
        // The tune is saved before the broadcast and the restart of the bar's music, so code that
        // reads the key from then on finds the new value.
        Prefs::SetInt(PrefsKey::UNLOCK_BAR_BGM, unlock.tune);
        EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, false);
        BarTool::PlayBarBGM();
    }
    SendTalkEvent();
    Close();
}

void BarDialogUniversalWindow::SendTalkEvent() const {
    AnalysticsUtil::CollectBarNpcTalkEvent(_answerTimes);
}

// --- The mystery shop ---

int BarDialogMysteryShopWindow::RollOffer(const BarMysteryShopData& row, int draw) {
    // With rates 50, 30 and 20, draws 0 to 49 give offer 1, 50 to 79 give 2 and 80 to 99 give 3.
    // For a draw of 79, 79 - 50 = 29 is still below 30. An offer with a rate of 0 is not chosen.
    if (draw < row.rate1) return 1;
    if (draw - row.rate1 < row.rate2) return 2;
    return 3;
}

void BarDialogMysteryShopWindow::InitModel() {
    const BarModel& bar = *BarModel::inst();
    _barNpcDialogData = bar.GetFirstDialogData(_barNpcType);
    const GameManager& game = *GameManager::inst();
    const auto& sections = Must(game.GetSectionDatasByGroup(SectionGroup::NORMAL_MODE));
    const int index = game.GetSectionPassInfo(SectionGroup::NORMAL_MODE).currSectionIndex;
    // The offer row is looked up by the section's own value, not by its index in the list, so the
    // table needs a row for the player's current section.
    _mysteryShopData = &bar.dicMysteryShopData.At(sections[index]->section);
    const BarMysteryShopData& row = *_mysteryShopData;
    // RollOffer expects draws from 0 to sum - 1. The rates need not add up to 100.
    const int sum = row.rate1 + row.rate2 + row.rate3;
    switch (RollOffer(row, Random::Range(0, sum))) {
        case 1:
            // Price, double price and drops must come from the same numbered columns. They are
            // rolled once here, so the offer stays the same while the window is open.
            _price = row.price1, _doublePrice = row.doublePrice1;
            _lstDropInfo = DropTool::RollDropInfos(row.dropId1);
            break;
        case 2:
            _price = row.price2, _doublePrice = row.doublePrice2;
            _lstDropInfo = DropTool::RollDropInfos(row.dropId2);
            break;
        default:
            _price = row.price3, _doublePrice = row.doublePrice3;
            _lstDropInfo = DropTool::RollDropInfos(row.dropId3);
    }
}

void BarDialogMysteryShopWindow::InitView() {
    UIBarDialogMysteryShopFrame& frame = *skin();
    frame.frmDialogBox->txtDialog->SetText(_barNpcDialogData ? _barNpcDialogData->dialogContent_t()
                                                             : "");
    frame.frmDialogBox->RefreshGender(_barNpcType);
    // The list shows single counts for both buttons, as doubling waits until Buy.
    ShowBarDrops(*frame.lstItem, _lstDropInfo);
    frame.btnBuy->txtAnswer->SetText(PriceText(_price, GameText::BUY()));
    frame.btnBuyDouble->txtAnswer->SetText(PriceText(_doublePrice, GameText::GET_DOUBLE()));
}

void BarDialogMysteryShopWindow::InitControl() {
    skin()->btnBuy->onClick.Add(this, [this] { Buy(false); });
    skin()->btnBuyDouble->onClick.Add(this, [this] { Buy(true); });
    skin()->btnClose->onClick.Add(this, &BarDialogMysteryShopWindow::OnCloseBtnClick);
}

void BarDialogMysteryShopWindow::Buy(bool doubled) {
    // The double price is a value of its own in the data and need not be twice the single one.
    const int price = doubled ? _doublePrice : _price;
    GameManager& game = *GameManager::inst();
    // The balance is tested before anything changes, so a refused purchase leaves the same offer
    // open for another try.
    if (game.GetDiamond() < price) return GameTool::DiamondNotEnoughPopupStoreWindow(0);
    game.ChangeDiamond(-price);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, price,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_BAR_MYSTERY_MAN_BUY);
    if (doubled) DoubleCounts(_lstDropInfo);
    const GiveItemResult result = ItemTool::GetAllDropItems(
        _lstDropInfo, GAIN_MONEY_USAGE::NONE, GAIN_MATERIAL_TYPE::MATERIAL_GAIN_BAR_MYSTERY_MAN_BUY,
        false, 0, true);
    WindowManager::Open<GetItemWindow>(result);
    Close();
}

// --- The roulette player ---

void BarDialogRouletteWindow::InitView() {
    const BarNpcDialogData* line = BarModel::inst()->GetFirstDialogData(_barNpcType);
    skin()->frmDialogBox->txtDialog->SetText(line ? line->dialogContent_t() : "");
    skin()->frmDialogBox->RefreshGender(_barNpcType);
}

void BarDialogRouletteWindow::InitControl() {
    skin()->btnStart->onClick.Add(this, [this] {
        // Going on to the roulette uses plain Close, so the bar's tune is not restarted as it is
        // when the player leaves through OnCloseBtnClick.
        WindowManager::Open<SuperRouletteWindow>();
        Close();
    });
    skin()->btnClose->onClick.Add(this, &BarDialogRouletteWindow::OnCloseBtnClick);
}

void BarDialogRouletteWindow::OnCloseBtnClick() {
    SoundTool::inst()->StopBGM();
    BarTool::PlayBarBGM();
    Close();
}

}  // namespace tarnwick
