#include "game/battle/runtime/DamageTextManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/screens/UIDamageTextFrame.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

constexpr int HEIGHT_JITTER = 15;

// Where a flight starts and ends within the text's frame.
struct Heights {
    int from;
    int to;
};
constexpr Heights LIGHT_FLIGHT{200, 230};
constexpr Heights HEAVY_FLIGHT{180, 220};

struct Style {
    const char* pattern = "{0}";
    Child<Transition> UIDamageTextFrame::* flight = &UIDamageTextFrame::tFly1;
    Heights heights = LIGHT_FLIGHT;
    bool bold = false;
};

Style StyleOf(DamageTextType type) {
    constexpr const char* YELLOW = "<font color=#FFFF00>{0}</font>";
    using enum DamageTextType;
    switch (type) {
        case NORMAL: return {};
        case IMMUNE:
        case DODGE: return {YELLOW, &UIDamageTextFrame::tFly2};
        case CRIT:
            return {
                "<img src='ui://Battle/CritIcon' width='30%' height='30%'/>"
                "<font color=#FF0000>{0}</font>",
                &UIDamageTextFrame::tFly3, HEAVY_FLIGHT, true};
        case HEAD_SHOT:
            return {
                "<img src='ui://Battle/SeckillIcon' width='30%' height='30%'/>"
                "<font color=#FF0000>{0}</font>",
                &UIDamageTextFrame::tFly3, HEAVY_FLIGHT, true};
        case ADD_HP: return {"<font color=#00FF00>{0}</font>"};
        case SKILL: return {YELLOW};
    }
    Log::Error("未处理的伤害文字类型：{0}", static_cast<int>(type));
    return {};
}

int Jittered(int height) { return height + Random::Range(-HEIGHT_JITTER, HEIGHT_JITTER); }

}  // namespace

DamageTextManager::DamageTextManager() : _damageTextParent(Widget::Make<Container>()) {
    _damageTextParent->SetTouchable(false);
    _damageTextParent->SetSortingOrder(UiRoot::UNDER_SCREENS_ORDER);
    Stage::inst()->root()->AddChildAt(_damageTextParent, 0);
    Stage::inst()->onLateUpdate.Add(OwnerRef(_damageTextParent), [this] { KeepApart(); });
}

void DamageTextManager::Init() {
    for (int i = 0; i < DAMAGE_TEXT_POOL_INIT_COUNT; ++i) {
        _stkDamageTextPool.Add(UIDamageTextFrame::CreateInstance());
    }
}

void DamageTextManager::Dispose() {
    _flying.clear();
    if (_damageTextParent) _damageTextParent->DisposeChildren();
    for (const auto& text : std::exchange(_stkDamageTextPool, {})) {
        if (text) text->Dispose();
    }
}

void DamageTextManager::ShowDamageText(Vec3 position, const std::string& content,
                                       DamageTextType damageTextType) {
    const Style style = StyleOf(damageTextType);
    const Ref<UIDamageTextFrame> text = TakeText();
    // A text from the pool may have been a heavy hit's.
    text->titleField()->SetBold(style.bold);
    text->SetText(Format(style.pattern, content));
    const Vec2 at = Stage::FromWorld(position);
    text->SetPosition(at);
    _damageTextParent->AddChild(text);
    _flying.Add({text, at});

    Transition& flight = *((*text).*style.flight);
    const float x = Random::Range(0.f, text->size().x);
    flight.SetValue("RandomPos", Vec2(x, Jittered(style.heights.from)));
    flight.SetValue("RandomPosEnd", Vec2(x, Jittered(style.heights.to)));
    flight.Play(Action{text, [this, text] { PutAway(text); }});
}

// A flurry of hits would pile its numbers into one block, over the hero's bar when the foes are
// close, and a number at a side of the screen would be cut; each moves up as the names over the
// things on the ground do, out of the way of those shown before it.
void DamageTextManager::KeepApart() {
    for (const Flying& flying : _flying) {
        UIDamageTextFrame& text = *flying.text;
        text.SetPosition(flying.at);
        const TextField& title = *text.titleField();
        const Rect wanted = title.LocalRectToDrawn(title.lettersRect());
        const Rect placed = WorldPanel::PlaceApart(wanted);
        text.SetPosition(flying.at + Vec2(placed.x - wanted.x, placed.y - wanted.y));
    }
}

Ref<UIDamageTextFrame> DamageTextManager::TakeText() {
    if (_stkDamageTextPool.empty()) return UIDamageTextFrame::CreateInstance();
    const Ref<UIDamageTextFrame> text = _stkDamageTextPool.back();
    _stkDamageTextPool.pop_back();
    return text;
}

void DamageTextManager::PutAway(Ref<UIDamageTextFrame> text) {
    _flying.RemoveIf([&](const Flying& flying) { return flying.text == text; });
    text->RemoveFromParent();
    _stkDamageTextPool.Add(text);
}

}  // namespace tarnwick
