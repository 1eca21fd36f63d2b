#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/adscenes/AdScenes.h"
#include "support/TestSupport.h"
#include "widgets/Stage.h"
#include "widgets/Widget.h"

namespace tarnwick {

// Starts an advertising scene as the setting would, and plays it by the player's own input.
class AdSceneTest : public testing::Test {
protected:
    void Start(const char* scene) {
        AdScenes::Register();
        Scenes::Load(scene);
        RunFrames(2);
    }

    // One frame with these events, after which the frames have none.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) Input::inst()->Push(event);
        Input::inst()->BeginFrame();
        RunFrames();
        Input::inst()->BeginFrame();
    }
    void Press(Key key) { Frame({{.type = InputEvent::Type::KEY, .key = key}}); }
    static InputEvent Touch(InputEvent::Type type, Vec2 at) {
        return {.type = type, .position = at};
    }
    // A drag of the mouse in even steps, one a frame, then its release.
    void Drag(Vec2 from, Vec2 to, int steps) {
        using enum InputEvent::Type;
        Frame({Touch(TOUCH_BEGIN, from)});
        for (int step = 1; step <= steps; ++step)
            Frame({Touch(TOUCH_MOVE, from + (to - from) * (float(step) / float(steps)))});
        Frame({Touch(TOUCH_END, to)});
    }
    static Vec2 CenterOf(const Widget& widget) {
        return Stage::ToScreen(widget.LocalToStage(widget.size() / 2.f));
    }
    void Tap(const Widget& widget) {
        using enum InputEvent::Type;
        Frame({Touch(TOUCH_BEGIN, CenterOf(widget))});
        Frame({Touch(TOUCH_END, CenterOf(widget))});
        // What a click sets reaches the animators in the next frame.
        Frame();
    }

    template <class T>
    static Ref<T> Only() {
        const List<Ref<T>> all = World::inst()->FindAll<T>();
        EXPECT_EQ(all.Count(), 1);
        return all.empty() ? nullptr : all[0];
    }
    static int CountNamed(std::string_view name) {
        int count = 0;
        for (const Ref<SceneObject>& root : World::inst()->Roots()) count += root->name == name;
        return count;
    }
};

}  // namespace tarnwick
