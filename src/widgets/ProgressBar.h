#pragma once

#include "widgets/Label.h"

namespace tarnwick {

// A component whose child "bar" is filled by value over maximum. The value is kept as given, even
// outside that range; only what is drawn is held within it.
class ProgressBar : public Label {
public:
    enum class Shows { NONE, PERCENT, VALUE, VALUE_AND_MAX };

    double value() const { return _value; }
    // Ends a running TweenValue, without its completion.
    void SetValue(double value);
    double max() const { return _max; }
    void SetMax(double max);
    float fraction() const;
    // Runs to a value at an even pace, in real time.
    void TweenValue(double value, float seconds, Action onComplete = nullptr);

    bool SetAttribute(const Attribute& attribute) override;

protected:
    void OnBuilt() override { Refresh(); }
    virtual void Refresh();

private:
    std::string ShownText() const;

    Routine RunTo(double value, float seconds, Action onComplete);

    double _value = 0;
    double _max = 100;
    Shows _shows = Shows::NONE;
    RoutineHandle _tween;
};

}  // namespace tarnwick
