#pragma once

#include "game/ui/UIItemGrid.h"
#include "services/ServicePresenter.h"
#include "widgets/Button.h"
#include "widgets/Controller.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/TextInput.h"
#include "widgets/Transition.h"

namespace tarnwick {

class UIPurchaseSheet : public Container {
public:
    UI_COMPONENT(UIPurchaseSheet, "Service/PurchaseSheet");

    Child<Controller> ctrlKind{this, "ctrlKind"};
    Child<Controller> ctrlPlan{this, "ctrlPlan"};
    Child<UIItemGrid> frmItem{this, "frmItem"};
    Child<TextField> txtName{this, "txtName"};
    Child<TextField> txtPrice{this, "txtPrice"};
    Child<TextField> txtRenews{this, "txtRenews"};
    Child<TextField> txtTrial{this, "txtTrial"};
    Child<Button> btnCancel{this, "btnCancel"};
    Child<Button> btnConfirm{this, "btnConfirm"};
};

class UIAdCard : public Container {
public:
    UI_COMPONENT(UIAdCard, "Service/AdCard");

    Child<Graph> imgCountdown{this, "imgCountdown"};
    Child<TextField> txtSeconds{this, "txtSeconds"};
    Child<Button> btnSkip{this, "btnSkip"};
};

class UIProfileSheet : public Container {
public:
    UI_COMPONENT(UIProfileSheet, "Service/ProfileSheet");

    Child<ListView> lstProfile{this, "lstProfile"};
    Child<TextField> txtNone{this, "txtNone"};
    Child<TextInput> inputName{this, "inputName"};
    Child<Button> btnNew{this, "btnNew"};
    Child<Button> btnCancel{this, "btnCancel"};
};

// The sheets of the local services, drawn in the game's style above everything, so that they take
// touches while the UI is locked; they run on real time, so they work while the game is paused.
class ServiceSheets : public ServicePresenter {
public:
    void ChooseProfile(const List<std::string>& names,
                       Callback<const std::optional<std::string>&> chosen) override;
    void ConfirmPurchase(const PurchaseOffer& offer, Callback<bool> confirmed) override;
    void ShowAd(float seconds, Callback<bool> watched) override;
};

}  // namespace tarnwick
