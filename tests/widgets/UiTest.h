#pragma once

#include "engine/platform/Input.h"
#include "support/TestSupport.h"
#include "widgets/Widgets.h"

namespace tarnwick {

// Builds components from text, and touches them. It owns the listeners of its test.
class UiTest : public testing::Test, public Owner {
public:
    // The package "Test" holds `definitions`; its component "Main" goes on the root.
    static Ref<Container> Show(const std::string& definitions) {
        Define(definitions);
        const Ref<Container> main = UiPackage::Create("ui://Test/Main");
        UiRoot::inst()->AddChild(main);
        return main;
    }
    static void Define(const std::string& definitions) {
        UiPackage::AddPackageFromText("Test", "<package>" + definitions + "</package>");
    }

protected:
    static void Send(InputEvent::Type type, Vec2 onStage) {
        Stage::inst()->Handle({.type = type, .position = Stage::ToScreen(onStage)});
    }
    static void Press(Vec2 point) { Send(InputEvent::Type::TOUCH_BEGIN, point); }
    static void MoveTo(Vec2 point) { Send(InputEvent::Type::TOUCH_MOVE, point); }
    static void Lift(Vec2 point) { Send(InputEvent::Type::TOUCH_END, point); }
    static void Tap(Vec2 point) {
        Press(point);
        Lift(point);
    }
    static void Tap(const Ref<Widget>& widget) { Tap(widget->RectOnStage().centre()); }
    // Leaves the finger down.
    static void Drag(Vec2 from, Vec2 to, int frames) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            MoveTo(Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            RunFrames();
        }
    }

    // A listener that writes a word in the story.
    auto Note(std::string word) {
        return [this, word] { _story += (_story.empty() ? "" : " ") + word; };
    }
    std::string TakeStory() { return std::exchange(_story, {}); }

    // The message of the fault that `step` throws.
    static std::string FaultOf(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& fault) {
            return fault.what();
        }
        return "no fault";
    }

private:
    std::string _story;
};

inline std::string Bounds(const Ref<Widget>& widget) {
    const Rect rect = widget->RectOnStage();
    return Format("{0:0.#} {1:0.#} {2:0.#} {3:0.#}", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace tarnwick
