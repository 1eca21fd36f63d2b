#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "engine/draw/Template.h"
#include "game/core/EventCenter.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/ui/AskWindow.h"
#include "game/ui/BuyLoading.h"
#include "game/ui/FlyCurrencyWindows.h"
#include "game/ui/ParticleSystemTool.h"
#include "game/ui/UIGameTipFrame.h"
#include "game/ui/UIItemListTipFrame.h"
#include "game/ui/UIToolTipFrame.h"
#include "game/ui/WindowManager.h"
#include "services/Device.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Loader.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/UiTweens.h"
#include "widgets/Window.h"

// Tips and effects.
namespace tarnwick {
namespace {

constexpr int TOAST_SORTING_ORDER = 1000;
constexpr float EFFECT_SCALE = 100;
constexpr float EFFECT_DEPTH = 1000;
// A pop-up that flies away arrives before it has quite vanished.
constexpr float SCALE_OVERTIME = 0.05f;
// A tip stays as long as its transition, or as long as its text takes to read if that is longer:
// a moment to notice it, then letters at a reading pace.
constexpr float NOTICE_SECONDS = 0.8f;
constexpr float LETTERS_A_SECOND = 15;

float ReadingSeconds(std::string_view text) {
    return NOTICE_SECONDS + Text::Length(text) / LETTERS_A_SECOND;
}

struct Toast : Global<Toast> {
    Ref<UIGameTipFrame> frame;
    // How far its skin has it rise as it fades, and how far it rises where it now lies.
    float fullRise = 0;
    float rise = 0;
    // The layers of the screen as it showed, and whether one has come or gone since.
    std::vector<const Widget*> layers;
    bool layersChanged = false;
};

// The layers of the screen, the toast's own left out.
std::vector<const Widget*> LayersBeside(const Widget& toast) {
    std::vector<const Widget*> layers;
    for (const Ref<Widget>& layer : UiRoot::inst()->children()) {
        if (&*layer != &toast) layers.push_back(&*layer);
    }
    return layers;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool Overlaps(const Rect& a, const Rect& b) {
    const Rect shared = Intersection(a, b);
    return shared.width > 0 && shared.height > 0;
}

// The steps in which the toast looks for a clear height, and the end of its rise in its skin.
constexpr float TOAST_STEP = 40;
constexpr std::string_view TOAST_RISE_LABEL = "rise";

// The words and figures that the player sees under the toast: those of the layers from the top
// down to the first window that fills the screen and takes every touch, or to the dark behind
// the top window that takes every touch, either of which hides the rest. The figures are the
// models and the pictures that the code sets, such as a reward's or an item's, but for one that
// fills the screen. Given a point that a tip points at, its words and buttons instead, but for
// the buttons that the point lies on: a tip may lie over a figure.
List<Rect> ShownUnder(const Widget& toast, std::optional<Vec2> pointedAt = std::nullopt) {
    List<Rect> shown;
    const Rect screen = UiRoot::inst()->RectOnStage();
    // What a list has scrolled out of its view, or a container clips away, is not seen.
    const std::function<void(const Widget&, const Rect&)> visit = [&](const Widget& widget,
                                                                      const Rect& view) {
        if (&widget == &toast || !widget.IsShownOnStage()) return;
        const auto add = [&](const Rect& thing) {
            if (Overlaps(thing, view)) shown.Add(Intersection(thing, view));
        };
        if (const auto* text = dynamic_cast<const TextField*>(&widget);
            text && !text->text().empty())
            add(text->LocalRectToStage(text->lettersRect()));
        if (pointedAt && dynamic_cast<const Button*>(&widget)) {
            const Rect button = widget.RectOnStage();
            if (!button.Contains(*pointedAt)) add(button);
        }
        if (const auto* graph = dynamic_cast<const Graph*>(&widget);
            !pointedAt && graph && graph->ObjectDrawsModels()) {
            if (const std::optional<Rect> model = graph->ObjectRectOnStage()) add(*model);
        }
        if (!pointedAt && dynamic_cast<const Loader*>(&widget) && !widget.icon().empty()) {
            const Rect picture = widget.RectOnStage();
            if (!Inside(screen, picture)) add(picture);
        }
        if (const auto* container = dynamic_cast<const Container*>(&widget)) {
            const Rect inner = container->clips() ? Intersection(view, widget.RectOnStage()) : view;
            for (const Ref<Widget>& child : container->children()) visit(*child, inner);
        }
    };
    const auto& layers = UiRoot::inst()->children();
    for (int index = layers.Count() - 1; index >= 0; --index) {
        const Widget& layer = *layers[index];
        if (&layer == &*UiRoot::inst()->modalLayer()) break;
        if (&layer == &toast || !layer.IsShownOnStage()) continue;
        visit(layer, screen);
        const auto* window = dynamic_cast<const Window*>(&layer);
        if (window && window->modal() && Inside(screen, window->RectOnStage())) break;
    }
    return shown;
}

// In the middle of the screen, unless it would lie there, as it rises and fades, over the words or
// a figure of what it tells of, as a new pet that is being revealed: then at the nearest height
// that is clear of them, if any; else, where what lies close above leaves it no room to rise, as
// over the rows of a pass's rewards, at the nearest height where it fades without rising. Looked
// at again in every frame that it shows, as what lies under it comes up, and moved only once its
// place is no longer clear.
void PlaceToast(UIGameTipFrame& toast, bool keepIfClear = false) {
    Toast& state = *Toast::inst();
    const float placed = toast.offset().y;
    toast.SetOffset({0, 0});
    const List<Rect> shown = ShownUnder(toast);
    const Rect centred = toast.RectOnStage();
    const Rect screen = UiRoot::inst()->RectOnStage();
    const auto clearAt = [&](float shift, float rise) {
        Rect swept = centred;
        swept.y += shift - rise;
        swept.height += rise;
        return Inside(swept, screen) &&
               !shown.Any([&](const Rect& thing) { return Overlaps(swept, thing); });
    };
    const auto place = [&](float shift, float rise) {
        toast.SetOffset({0, shift});
        toast.tShow->SetValue(TOAST_RISE_LABEL, Vec2(0, -rise));
        state.rise = rise;
    };
    if (keepIfClear && clearAt(placed, state.rise)) return place(placed, state.rise);
    for (const float rise : {state.fullRise, 0.f}) {
        for (float step = 0; step < screen.height / 2; step += TOAST_STEP) {
            for (const float shift : {step, -step}) {
                if (clearAt(shift, rise)) return place(shift, rise);
            }
        }
    }
    place(0, state.fullRise);
}

// The steps in which a tip looks for a place clear of the words around what it points at.
constexpr float TIP_STEP = 8;

// Near a side the tip leans inwards, and its arrow moves to stay over the point. It hangs above
// the point, unless it would lie there over words or a button beside what it points at, such as
// the title of its window: then as little lower as clears them, its arrow reaching further into
// what it points at, but never by more than its own height.
template <class Tip>
void HangAbove(Tip& tip, Vec2 point) {
    constexpr float LEAN = 0.3f;
    const float third = tip.parent()->width() / 3;
    const float pivotX = 0.5f + (point.x < third ? -LEAN : point.x > 2 * third ? LEAN : 0);
    tip.SetVisible(true);
    tip.SetPivot({pivotX, 1}, true);
    tip.imgBottom->SetX(tip.width() * pivotX);
    tip.SetPosition(point);
    const List<Rect> shown = ShownUnder(tip, tip.parent()->LocalToStage(point));
    const Rect screen = UiRoot::inst()->RectOnStage();
    const auto clear = [&] {
        const Rect hung = tip.RectOnStage();
        return Inside(hung, screen) &&
               !shown.Any([&](const Rect& thing) { return Overlaps(hung, thing); });
    };
    bool placed = false;
    for (float shift = 0; shift <= tip.height() && !placed; shift += TIP_STEP) {
        tip.SetPosition(point + Vec2(0, shift));
        placed = clear();
    }
    if (!placed) tip.SetPosition(point);
    tip.tShow->Play();
}

}  // namespace

void GameTool::ShowGameTip(const std::string& gameTip, GameTipBgStyle bgStyle) {
    Ref<UIGameTipFrame>& toast = Toast::inst()->frame;
    if (!toast) {
        toast = UIGameTipFrame::CreateInstance();
        toast->SetSortingOrder(TOAST_SORTING_ORDER);
        toast->Center();
        UiRoot::inst()->AddChild(toast);
        Toast::inst()->fullRise = -toast->tShow->Value(TOAST_RISE_LABEL).y;
        // What comes up under it as it shows, such as the rewards of the purchase whose save it
        // tells of, is kept clear as well: once a window has come or gone, it is looked at in
        // every frame. A page scrolled under it moves it not, or it would hop with every row.
        Stage::inst()->onUpdate.Add(&*toast, [] {
            Toast& state = *Toast::inst();
            if (!IsGameTipShowing()) return;
            state.layersChanged = state.layersChanged || LayersBeside(*state.frame) != state.layers;
            if (state.layersChanged) PlaceToast(*state.frame, true);
        });
    }
    toast->ctrlBgStyle->SetSelectedIndex(static_cast<int>(bgStyle));
    toast->txtTip->SetText(gameTip);
    const float shown = toast->tShow->duration();
    toast->tShow->SetTimeScale(std::min(1.f, shown / ReadingSeconds(toast->txtTip->text())));
    PlaceToast(*toast);
    Toast::inst()->layers = LayersBeside(*toast);
    Toast::inst()->layersChanged = false;
    toast->tShow->Play();
}

bool GameTool::IsGameTipShowing() {
    const Ref<UIGameTipFrame>& toast = Toast::inst()->frame;
    return toast && toast->tShow->playing();
}

void GameTool::DestroyGameTip() {
    if (const auto toast = Toast::inst()->frame) toast->Dispose();
}

void GameTool::ShowAdNotAvaiableTip() {
    ShowGameTip(Device::Current().IsNetworkReachable() ? GameText::AD_NOT_READY()
                                                       : GameText::NET_NOT_CONNECTED());
}

void GameTool::ShowToolTip(const Ref<UIToolTipFrame>& frmToolTip, Vec2 tipPos,
                           const std::string& title, const std::string& content) {
    frmToolTip->txtTitle->SetText(title);
    frmToolTip->txtContent->SetText(content);
    HangAbove(*frmToolTip, tipPos);
}

void GameTool::ShowItemListTip(const Ref<UIItemListTipFrame>& frmItemListTip, Vec2 tipPos,
                               const std::string& title,
                               const List<PreviewDropInfo>& lstPreviewDropInfo) {
    frmItemListTip->RefreshItemList(title, lstPreviewDropInfo);
    HangAbove(*frmItemListTip, tipPos);
}

void GameTool::ShowAskWindow(const std::string& content, Action confirmCallback) {
    WindowManager::Open<AskWindow>(content, std::move(confirmCallback));
}

void GameTool::ShowConnectingWindow() {
    Stage::inst()->topLayer()->AddChild(BuyLoading::CreateInstance());
}

void GameTool::HideConnectingWindow() { EventCenter::Broadcast(SelfEventType::BUYLOADING); }

void GameTool::ShowFlyCoinEffect(int coinNum) { WindowManager::Open<FlyCoinWindow>(coinNum); }

void GameTool::ShowFlyDiamondEffect(int diamondNum) {
    WindowManager::Open<FlyDiamondWindow>(diamondNum);
}

void GameTool::ShowFlyPowerEffect(int powerNum) { WindowManager::Open<FlyPowerWindow>(powerNum); }

void GameTool::ShowFlyDailyQuestPointEffect(int dailyQuestPoint) {
    WindowManager::Open<FlyDailyQuestPointWindow>(dailyQuestPoint);
}

void GameTool::ShowEffect(const Ref<Container>& effectParent, const Template* effectPrefab,
                          Vec2 effectPos, bool autoDispose) {
    const Ref<SceneObject> effect = Must(effectPrefab).Instantiate();
    const Ref<Graph> holder = Widget::Make<Graph>();
    holder->SetSize(0, 0);
    // Pinned, it takes no place in a row or a column.
    holder->Center();
    effectParent->AddChild(holder);
    holder->SetPosition(effectPos);
    holder->SetObject(effect);
    effect->SetLocalPosition({0, 0, EFFECT_DEPTH});
    effect->SetLocalEulerAngles(Vec3(0));
    effect->SetLocalScale(EFFECT_SCALE);
    if (!autoDispose) return;
    const float seconds = ParticleSystemTool::GetParticleSystemTime(*effect);
    TimeManager::Add(seconds, {holder, &Graph::Dispose}, 1);
}

void GameTool::MoveAndScaleUI(const Ref<Widget>& obj, float duration, Vec2 endXY, Vec2 endScale,
                              Action onComplete) {
    const Vec2 anchor = obj->pivotAsAnchor() ? obj->pivot() : Vec2(0);
    const Vec2 toCentre = (Vec2(0.5f) - anchor) * Vec2(obj->actualWidth(), obj->actualHeight());
    UiTweens::Move(obj, endXY - toCentre, duration);
    UiTweens::Scale(obj, endScale, duration + SCALE_OVERTIME).OnComplete(onComplete);
}

}  // namespace tarnwick
