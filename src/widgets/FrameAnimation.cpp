/*
 * Steps through a list of picture addresses by elapsed time, listening to the stage's updates only
 * while the widget is on it.
 */
#include "widgets/FrameAnimation.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "widgets/Stage.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {

void FrameAnimation::SetFrame(int frame) {
    SetUrl(_frames[frame]);
    _frame = frame;
}

bool FrameAnimation::SetAttribute(const Attribute& attribute) {
    if (attribute.Is("frames")) {
        _frames = Text::Words(attribute.value);
        for (std::string& frame : _frames) frame = attribute.With(frame).AsUrl();
        SetFrame(0);
    } else if (attribute.Is("fps")) {
        _framesPerSecond = attribute.AsNumber();
    } else if (attribute.Is("playing")) {
        _playing = attribute.AsFlag();
    } else {
        return Image::SetAttribute(attribute);
    }
    return true;
}

void FrameAnimation::OnStageChanged() {
    // Removing first keeps the listener from being added twice.
    Stage::inst()->onUpdate.Remove(this, &FrameAnimation::Update);
    if (onStage()) Stage::inst()->onUpdate.Add(this, &FrameAnimation::Update);
    Image::OnStageChanged();
}

void FrameAnimation::Update() {
    if (!_playing || _frames.empty()) return;
    _progress += Time::UnscaledDelta() * _framesPerSecond;
    // At 12 frames a second, 0.3 seconds make 3.6 frames: 3 are passed and 0.6 is carried over.
    // From frame 8 of 10 that leads to 11, shown as frame 1, and onPlayEnd is sent once.
    const int passed = Math::FloorToInt(_progress);
    _progress -= static_cast<float>(passed);
    const int next = _frame + passed;
    SetFrame(next % frameCount());
    if (next >= frameCount()) onPlayEnd.Send();
}

}  // namespace tarnwick
