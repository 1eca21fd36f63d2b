#include "game/battle/runtime/DamageTextManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/battle/screens/UIDamageTextFrame.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

constexpr int HEIGHT_JITTER = 15;
// How far a number may be moved up out of the way of others: some five lines of numbers.
constexpr float MOST_RISE = 320;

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
    text->SetVisible(true);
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
// things on the ground do, out of the way of those shown before it. Moved up without end, a long
// flurry's numbers would climb from the foe to the top rows and beyond; so each may rise only so
// far, or stand beside the others, and a number that finds no room there ends the oldest flight
// in its way and waits a frame for its place.
void DamageTextManager::KeepApart() {
    // Numbers keep under the battle's top rows, which would cover them.
    const float ceiling = UIBattleFrame::TopRowsBottom();
    struct Waiting {
        Flying* flying;
        Rect room;
    };
    List<Waiting> waiting;
    for (Flying& flying : _flying) {
        UIDamageTextFrame& text = *flying.text;
        text.SetPosition(flying.at);
        const TextField& title = *text.titleField();
        const Rect drawn = title.LocalRectToDrawn(title.lettersRect());
        Rect wanted = drawn;
        wanted.y = std::max(wanted.y, ceiling);
        const float highest = std::max(ceiling, wanted.y - MOST_RISE);
        flying.letters = WorldPanel::PlaceApart(wanted, highest);
        const Rect shown = flying.letters.value_or(wanted);
        text.SetPosition(flying.at + Vec2(shown.x - drawn.x, shown.y - drawn.y));
        text.SetVisible(flying.letters.has_value());
        if (!flying.letters) {
            const float side = wanted.width;
            waiting.Add(
                {&flying,
                 {wanted.x - side, highest, wanted.width + 2 * side, wanted.bottom() - highest}});
        }
    }
    List<Ref<UIDamageTextFrame>> ended;
    for (const Waiting& each : waiting) {
        const Flying* oldest = _flying.Find([&](const Flying& flying) {
            const Rect shared = Intersection(flying.letters.value_or(Rect{}), each.room);
            return shared.width > 0 && shared.height > 0 && !ended.Contains(flying.text);
        });
        // With only the bars and names of the field in its way, it is shown over them, not lost.
        if (oldest) {
            ended.Add(oldest->text);
        } else {
            each.flying->text->SetVisible(true);
        }
    }
    // Its flight completes at once, and puts it away.
    for (const Ref<UIDamageTextFrame>& text : ended) {
        for (Transition* flight : {&*text->tFly1, &*text->tFly2, &*text->tFly3}) {
            if (flight->playing()) flight->Stop(true, true);
        }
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
