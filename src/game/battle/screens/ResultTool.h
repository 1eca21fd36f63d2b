#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace tarnwick {

class Graph;
class Widget;

// The motions and sounds that all result screens share. They run in real time.
class ResultTool {
public:
    static constexpr const char* SOUND_SHOW_RESULT = "Sound/Result/ShowResult";
    static constexpr const char* SOUND_NEW_RECORD = "Sound/Result/newRecord";
    static constexpr const char* SOUND_FIREWORKS = "Sound/Result/Fireworks";
    static constexpr const char* SOUND_WIN_EFFECT = "Sound/Result/WinEffect";

    // These make the widget visible: stamped down from a large size, or faded in.
    static void ShowScaleInTweener(const Ref<Widget>& obj, OwnerRef thisObj, float duration);
    static void ShowAlphaInTweener(const Ref<Widget>& obj);
    // Fireworks, aimed by Euler angles. A holder that has them keeps them.
    static void ShowSuccessEffect(const Ref<Graph>& holder, Vec3 angle);

    // Leaves the battle for the main screen.
    static void ReturnToMain();
};

}  // namespace tarnwick
