/*
 * Scrolls the store page to the section a message names and keeps the tutorial pointer on the
 * button of the current step. Setup places the pointer once, then listens for guide changes and
 * jump messages, and finally registers this store as the newest. That registration decides which
 * of several open stores answers the diamond, coin and debris chest jumps.
 */
#include "game/store/screens/UIStoreFrame.h"

#include "game/core/Message.h"
#include "game/core/PlatformTool.h"
#include "game/home/GuideModel.h"
#include "game/store/screens/NewestInstance.h"
#include "game/ui/ScrollInertiaProxy.h"
#include "game/ui/UIMainTopBarFrame.h"

namespace tarnwick {
namespace {

constexpr float NOTCH_HEIGHT = 90;

}  // namespace

void UIStoreFrame::OnConstructed() {
    imgBangs->SetHeight(PlatformTool::hasBangs ? NOTCH_HEIGHT : 0);
    RefreshGuide();
    ScrollInertiaProxy::Attach(this);
    // The awning stays behind the top bar and the foot above the bottom bar, and the sections
    // pass under them.
    scrollPane()->onScroll.Add(this, [this] {
        _imgAwning->overlay.shift = scrollPane()->offset();
        _imgFoot->overlay.shift = scrollPane()->offset();
    });
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &UIStoreFrame::RefreshGuide);
    ListenToJumps();
    NewestInstance<UIStoreFrame>::Add(this);
}

void UIStoreFrame::ListenToJumps() {
    // These messages carry no argument, and every store that is built scrolls, even one behind
    // another.
    const auto everyStoreJumps = [this](MsgType message, Ref<Widget> section) {
        Message::AddListener(message, this, [this, section] { ScrollToView(section); });
    };
    everyStoreJumps(MsgType::GO_TO_STORE_EQUIP_CHEST, frmEquipChest);
    everyStoreJumps(MsgType::GO_TO_STORE_PET_EGG, frmPetEgg);
    everyStoreJumps(MsgType::GO_TO_STORE_THEME_GIFT, frmThemeGift);

    const auto topStoreJumps = [this](MsgType message, Ref<Widget> section) {
        // Here only the newest store moves. The message may say whether to animate, and when it
        // does not, the page jumps at once.
        Message::AddListener(message, this, [this, section](std::optional<bool> animated) {
            if (IsTopStore()) ScrollToView(section, animated.value_or(false));
        });
    };
    topStoreJumps(MsgType::GO_TO_BUY_DIAMOND, frmDiamond);
    topStoreJumps(MsgType::GO_TO_BUY_COIN, frmCoin);
    topStoreJumps(MsgType::GO_TO_STORE_DEBRIS_CHEST, frmDebrisChest);
}

bool UIStoreFrame::IsTopStore() const { return NewestInstance<UIStoreFrame>::Is(this); }

void UIStoreFrame::ScrollToView(const Ref<Widget>& section, bool animated) {
    const Rect rect = section->RectIn(this);
    // Half the spare height goes above the section to centre it: a 600 high section in a 1000 high
    // view gets a margin of 200. A section taller than the view gives a negative margin.
    const float margin = (scrollPane()->viewHeight() - rect.height) / 2;
    const float topBar = UIMainTopBarFrame::TOP_BAR_HEIGHT();
    scrollPane()->SetPosY(rect.y - margin + (margin < topBar ? topBar : 0), animated);
}

void UIStoreFrame::RefreshGuide() {
    // The old relation must go before a new target is set, or the pointer would stay tied to the
    // previous step's section. Steps that belong to no button here leave it hidden.
    frmGuide->ClearRelations();
    frmGuide->Hide();
    const std::string& step = GuideModel::inst()->currGuideKey();
    if (step == GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE) {
        PointAt(frmEquipChest, frmEquipChest->btnChestBlue);
    } else if (step == GuideKey::OPEN_EQUIP_CHEST_PURPLE) {
        PointAt(frmEquipChest, frmEquipChest->btnChestPurple);
    } else if (step == GuideKey::OPEN_PET_EGG_GREEN) {
        PointAt(frmPetEgg, frmPetEgg->btnPetEggGreen->btnOpenOnce);
    }
}

// The relation is to the section and not to the button, because the section lies directly on this
// page beside the pointer while the button is nested inside it.
void UIStoreFrame::PointAt(const Ref<Container>& section, const Ref<Widget>& target) {
    frmGuide->PointAt(target, frmGuide->tFingerAndLight);
    // The sections above it come and go.
    frmGuide->AddRelation(section, Relation::TOP);
}

}  // namespace tarnwick
