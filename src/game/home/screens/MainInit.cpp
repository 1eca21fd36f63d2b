#include "game/home/screens/MainInit.h"

#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/data/MainDefine.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/home/screens/Island.h"
#include "game/home/screens/UIMainContainer.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/screens/MainQuestWindow.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/ui/UITool.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr const char* OBJECT_NAME = "Main";
constexpr int MAIN_THEME = 0;

void ScrollStoreToNews() {
    const StoreModel& store = *StoreModel::inst();
    if (store.isThemeGiftOpen && !store.showedThemeGiftTip()) {
        Message::Send(MsgType::GO_TO_STORE_THEME_GIFT);
    } else if (GuideTool::IsCurrGuide(GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE)) {
        Message::Send(MsgType::GO_TO_STORE_EQUIP_CHEST);
    }
}

}  // namespace

void MainInit::BuildScene() { SceneObject::Create(OBJECT_NAME)->Add<MainInit>(Occasion::ARRIVAL); }

void MainInit::RebuildForRestoredSave() {
    const auto main = World::inst()->FindByName(OBJECT_NAME);
    if (!main) return;
    if (const auto old = main->Find<MainInit>()) old->DestroyComponent();
    main->Add<MainInit>(Occasion::RESTORED_SAVE);
}

void MainInit::OnWake() {
    PurchaseWindowModel::inst()->boughtSectionGiftOrThemeGift = false;
    LoadMainUIPackage();
    WindowManager::windowCloseCallback().Add(this, &MainInit::OnWindowClose);
    EventCenter::AddListener(SelfEventType::MENU, this, &MainInit::OnMenuSelect);
    EventCenter::AddListener(SelfEventType::UPDATELANGUAGE, this, &MainInit::OnLangueChange);
    Message::AddListener(MsgType::SELECT_SECTION_GROUP_CHANGE, this,
                         &MainInit::RefreshSelectSectionGroup);
}

void MainInit::OnStart() {
    if (!StoreModel::inst()->mainShopUnlocked && GameModel::inst()->heroModelUnlocked()) {
        StoreModel::inst()->UnlockMainShop();
    }
    // The pages read the tutorial's step as they are built.
    GuideTool::CheckCurrGuide();
    CreateMainContainer();
    ShowArrivalWindows();
    Time::SetScale(1);
    EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, false);
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, MAIN_THEME, true);
}

void MainInit::OnUpdate() {
    if (_uiMainContainer) _uiMainContainer->SlidePages();
}

void MainInit::OnDestroy() {
    if (_uiMainContainer) _uiMainContainer->Dispose();
}

// A package that is loaded already stays as it is.
void MainInit::LoadMainUIPackage() {
    UITool::LoadUIPackage("Main");
    UITool::LoadUIPackage("Equip");
    UITool::LoadUIPackage("Talent");
    UITool::LoadUIPackage("Store");
    UITool::LoadUIPackage("ActivitySection");
}

void MainInit::CreateMainContainer() {
    _uiMainContainer = UIMainContainer::CreateInstance();
    _uiMainContainer->MakeFullScreen();
    UiRoot::inst()->AddChildAt(_uiMainContainer, 0);
    ShowScenery(_uiMainContainer->mainEffect1Holder, MainDefine::MAIN_EFFECT1_PATH);
    OnMenuSelect(static_cast<int>(BottomBarBtn::HOME));
    RefreshSelectSectionGroup();
}

void MainInit::OnMenuSelect(int selectIndex) {
    _selectIndex = static_cast<BottomBarBtn>(selectIndex);
    if (_uiMainContainer) _uiMainContainer->TurnTo(_selectIndex);
    if (_selectIndex == BottomBarBtn::SHOP) ScrollStoreToNews();
}

// This follows the close of the quests' own window too. While a quest that is marked to show itself
// waits for its claim, the window's close flies it into the Quests button and it opens again at
// once: the claim is to be taken before anything else on the home page. Once it is claimed, the
// next quest, not yet done, closes for good.
void MainInit::OnWindowClose() {
    if (_selectIndex == BottomBarBtn::HOME && QuestTool::CanAutoOpenMainQuestView()) {
        WindowManager::Open<MainQuestWindow>();
    }
}

void MainInit::OnLangueChange() {
    if (!_uiMainContainer) return;
    _uiMainContainer->Dispose();
    UITool::RemoveAllPackage();
    UITool::LoadUIPackage("Common");
    LoadMainUIPackage();
    CreateMainContainer();
}

void MainInit::RefreshSelectSectionGroup() {
    if (!_uiMainContainer) return;
    _uiMainContainer->ctrlIsHeroMode->SetSelectedIndex(GameManager::inst()->IsHeroMode());
}

}  // namespace tarnwick
