/*
 * Draws a value as the fill of a bar and, if asked, as text in the title. Setters, attributes and
 * the running tween change the numbers and then call Refresh, which passes on the fraction and the
 * text. One tween runs at a time, as a new value or tween stops the last.
 */
#include "widgets/ProgressBar.h"

#include "engine/core/Time.h"
#include "widgets/TextField.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {

void ProgressBar::SetValue(double value) {
    _tween.Stop();
    _value = value;
    Refresh();
}

void ProgressBar::SetMax(double max) {
    _max = max;
    Refresh();
}

float ProgressBar::fraction() const {
    // A maximum of 0 or less gives an empty bar instead of a division by zero.
    return _max > 0 ? static_cast<float>(Math::Clamp(_value / _max, 0, 1)) : 0;
}

void ProgressBar::TweenValue(double value, float seconds, Action onComplete) {
    _tween.Stop();
    _tween = Routines::Start(this, RunTo(value, seconds, std::move(onComplete)));
}

Routine ProgressBar::RunTo(double value, float seconds, Action onComplete) {
    const double from = _value;
    float elapsed = 0;
    do {
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
        // The last step takes the value itself, free of rounding. With 0 seconds that is the first
        // step, one frame after the start, and nothing is divided by 0.
        _value = elapsed < seconds ? from + (value - from) * elapsed / seconds : value;
        Refresh();
    } while (elapsed < seconds);
    onComplete();
}

bool ProgressBar::SetAttribute(const Attribute& attribute) {
    if (attribute.Is("value")) {
        SetValue(attribute.AsNumber());
    } else if (attribute.Is("max")) {
        SetMax(attribute.AsNumber());
    } else if (attribute.Is("shows")) {
        _shows = attribute.AsOneOf<Shows>({{"none", Shows::NONE},
                                           {"percent", Shows::PERCENT},
                                           {"value", Shows::VALUE},
                                           {"valueAndMax", Shows::VALUE_AND_MAX}});
        // Refresh leaves the title alone under NONE, so the old text is cleared here.
        if (FindChild("title")) SetText("");
        Refresh();
    } else {
        return Label::SetAttribute(attribute);
    }
    return true;
}

void ProgressBar::Refresh() {
    GetChild("bar")->SetFillAmount(fraction());
    if (_shows == Shows::NONE) return;
    // A hidden title, as a trailing layer's, is written only if it is shown or read.
    if (const auto title = FindChild("title").As<TextField>()) {
        return title->SetTextLater([bar = Ref<ProgressBar>(this)] { return bar->ShownText(); });
    }
    SetText(ShownText());
}

std::string ProgressBar::ShownText() const {
    switch (_shows) {
        case Shows::PERCENT:
            // Rounds down, so that 100% appears only when full: 199 of 200 shows 99%.
            return Format(
                "{0}%", _max > 0 ? Math::Clamp(Math::FloorToInt(_value * 100 / _max), 0, 100) : 0);
        case Shows::VALUE: return Format("{0:F0}", _value);
        case Shows::VALUE_AND_MAX: return Format("{0:F0}/{1:F0}", _value, _max);
        case Shows::NONE: break;
    }
    return "";
}

}  // namespace tarnwick
