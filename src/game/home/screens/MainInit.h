#pragma once

#include "engine/scene/Behaviour.h"
#include "game/home/MainModel.h"

namespace tarnwick {

class UIMainContainer;

// The main scene's one component. It builds the main screen, slides its pages after the tab bar,
// and opens the windows that are due when the player arrives.
class MainInit : public Behaviour {
public:
    enum class Occasion { ARRIVAL, RESTORED_SAVE };

    static void BuildScene();
    // Starts the main screen afresh, if that is the scene.
    static void RebuildForRestoredSave();

    explicit MainInit(Occasion occasion) : _occasion(occasion) {}

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static void LoadMainUIPackage();
    void CreateMainContainer();
    void OnMenuSelect(int selectIndex);
    void OnWindowClose();
    void OnLangueChange();
    void RefreshSelectSectionGroup();

    // --- What opens on arrival (MainInitArrival.cpp) ---
    void ShowArrivalWindows();
    static bool ShowNewFunctionOnlineWindow();
    void ShowAutoPopupWindow();
    void ShowLoginAutoPopupWindow();
    static void ShowOtherAutoPopupWindow();
    static void SendBackHomeAnalysticMsg();

    Occasion _occasion;
    Ref<UIMainContainer> _uiMainContainer;
    BottomBarBtn _selectIndex = BottomBarBtn::HOME;
};

}  // namespace tarnwick
