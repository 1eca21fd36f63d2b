#pragma once

#include "widgets/Image.h"

namespace tarnwick {

// An image that runs through a series of pictures, over and over, in real time.
class FrameAnimation : public Image {
public:
    int frame() const { return _frame; }
    void SetFrame(int frame);
    int frameCount() const { return _frames.Count(); }
    bool playing() const { return _playing; }
    void SetPlaying(bool playing) { _playing = playing; }

    bool SetAttribute(const Attribute& attribute) override;

    // The last frame is over.
    Signal<> onPlayEnd;

protected:
    void OnStageChanged() override;

private:
    void Update();

    List<std::string> _frames;
    float _framesPerSecond = 12;
    // In frames, since this one began.
    float _progress = 0;
    int _frame = 0;
    bool _playing = true;
};

}  // namespace tarnwick
