/*
 * Turns a transition element into the tracks and cues of a Timeline. ReadTransition gives one
 * StepReader the element's own effect first and then each child step, whose tag decides what is
 * added. Written tweens and stock effects both pass through ReadTrack, so the table of effects
 * uses the same notation as a package. Targets are looked up and present values are taken while
 * reading, so the component's children must exist by then. What a cue does is stored as a function
 * and runs later.
 */
#include "widgets/package/TransitionReader.h"

#include "engine/core/Text.h"
#include "widgets/Container.h"
#include "widgets/Timeline.h"
#include "widgets/UiSettings.h"
#include "widgets/package/Attribute.h"
#include "widgets/package/ComponentBuilder.h"

namespace tarnwick {
namespace {

// The length of a tween that writes no time. Stock effects bring their own from the table.
constexpr float DEFAULT_TWEEN_TIME = 0.3f;

// One track of a stock effect. All of them work on the overlay, so any widget can take them.
struct StockTrack {
    // Rows that share this name make up one effect and are added together: "pop" is a zoom and a
    // fade.
    std::string_view effect;
    // Holds unless the step writes a time, which then replaces it on every track of that step.
    float time;
    // The property and its values are in written form, as ReadTrack would get them from an
    // attribute. A value needs as many numbers as the property has: "0 160" for a shift, "0.5" for
    // a zoom.
    const char* property;
    const char* values;
    Ease ease;
    // Set on the zoom of popOut and the shift of rise, not on the fades that go with them.
    bool restores = false;
};

// clang-format off
constexpr StockTrack STOCK_TRACKS[] = {
    {"pop",        0.3f,  "zoom",  "0.5 > 1",                         Ease::OUT_BACK},
    {"pop",        0.3f,  "fade",  "0 > 1 > 1",                       Ease::OUT_QUAD},
    {"popOut",     0.2f,  "zoom",  "1 > 0.5",                         Ease::IN_BACK, true},
    {"popOut",     0.2f,  "fade",  "1 > 0",                           Ease::IN_QUAD},
    {"stamp",      0.25f, "zoom",  "2.6 > 1",                         Ease::IN_QUAD},
    {"stamp",      0.25f, "fade",  "0 > 1",                           Ease::OUT_QUAD},
    {"punch",      0.25f, "zoom",  "1 > 1.25 > 1",                    Ease::OUT_QUAD},
    {"pulse",      1,     "zoom",  "1 > 1.08 > 1",                    Ease::IN_OUT_SINE},
    {"shake",      0.4f,  "shift", "0 0 > -18 0 > 16 0 > -11 0 > 6 0 > 0 0", Ease::IN_OUT_SINE},
    {"wiggle",     1.2f,  "tilt",  "0 > -10 > 10 > -7 > 5 > 0 > 0 > 0 > 0 > 0 > 0", Ease::IN_OUT_SINE},
    {"bob",        1.2f,  "shift", "0 0 > 0 -16 > 0 0",               Ease::IN_OUT_SINE},
    {"spin",       8,     "tilt",  "0 > 360",                         Ease::LINEAR},
    {"flash",      0.4f,  "fade",  "0 > 1 > 0",                       Ease::OUT_QUAD},
    {"blink",      1,     "fade",  "1 > 0.3 > 1",                     Ease::IN_OUT_SINE},
    {"fadeIn",     0.25f, "fade",  "0 > 1",                           Ease::OUT_QUAD},
    {"fadeOut",    0.25f, "fade",  "1 > 0",                           Ease::OUT_QUAD},
    {"slideUp",    0.35f, "shift", "0 160 > 0 0",                     Ease::OUT_CUBIC},
    {"slideUp",    0.35f, "fade",  "0 > 1",                           Ease::OUT_QUAD},
    {"slideDown",  0.35f, "shift", "0 -160 > 0 0",                    Ease::OUT_CUBIC},
    {"slideDown",  0.35f, "fade",  "0 > 1",                           Ease::OUT_QUAD},
    {"slideLeft",  0.35f, "shift", "320 0 > 0 0",                     Ease::OUT_CUBIC},
    {"slideLeft",  0.35f, "fade",  "0 > 1",                           Ease::OUT_QUAD},
    {"slideRight", 0.35f, "shift", "-320 0 > 0 0",                    Ease::OUT_CUBIC},
    {"slideRight", 0.35f, "fade",  "0 > 1",                           Ease::OUT_QUAD},
    {"rise",       1,     "shift", "0 0 > 0 -120",                    Ease::OUT_QUAD, true},
    {"rise",       1,     "fade",  "1 > 1 > 1 > 0",                   Ease::LINEAR},
};
// clang-format on

Vec4 ReadValue(const Attribute& value, int width) {
    // The width is how many numbers the property uses, and the others stay 0: with width 2, "0
    // 160" becomes 0, 160, 0, 0. Every other width is read as a colour with its four channels.
    if (width == 1) return {value.AsNumber(), 0, 0, 0};
    if (width == 2) return {value.AsPair(), 0, 0};
    const Color color = value.AsColor();
    return {color.r, color.g, color.b, color.a};
}

// Reads "a > b > c". With nothing before the first ">", or a single value, it starts from the
// present.
Timeline::Track ReadTrack(const Attribute& attribute, Widget& target) {
    Timeline::Track track{.target = target, .property = TweenProperty::Find(attribute.name)};
    // This has to come before the values, which need the property's getter and width. It is also
    // what refuses a misspelt name in a tween, since ReadTween passes on whatever is not timing.
    if (!track.property) attribute.Reject("is nothing that a tween can move");
    List<std::string> written = Text::Split(attribute.value, '>');
    // A lone "1" becomes "" and "1", just like "> 1", so that both forms have a first slot for the
    // present value.
    if (written.Count() == 1) written.Insert(0, "");
    track.fromPresent = Text::Trim(written.front()).empty();
    for (const std::string& value : written) {
        // Only the first slot can take the present value, as the list is no longer empty after it.
        // On a target that is at 0.8, "> 0.5 > 1" gives 0.8, 0.5 and 1.
        track.values.Add(
            track.values.empty() && track.fromPresent
                ? track.property->get(target)
                : ReadValue(attribute.With(std::string(Text::Trim(value))), track.property->width));
    }
    return track;
}

// Adds steps to one timeline. It holds nothing but references, so it must not outlive the
// arguments of ReadTransition, and the functions stored in cues capture their own data instead of
// the reader.
class StepReader {
public:
    StepReader(Timeline& timeline, Container& component, const std::string& package)
        : _timeline(timeline), _component(component), _package(package) {}

    // Steps with a fixed set of attributes are checked with AllowOnly. In a set or tween step
    // every attribute beyond the timing is a setting or a property, so there is no list to check
    // against.
    void Read(const XmlNode& step) {
        const float at = step.GetFloat("at");
        if (step.name == "label") {
            step.AllowOnly({"name", "at"});
            _timeline.AddCue({.at = at, .label = step.Require("name")});
        } else if (step.name == "sound") {
            step.AllowOnly({"src", "at"});
            // Captured by value, because the cue runs after this call has returned.
            const auto play = [sound = step.Require("src")] {
                UiSettings::inst()->playSound(sound);
            };
            _timeline.AddCue({.at = at, .action = {_component, play}});
        } else if (step.name == "set") {
            for (Widget* target : Targets(step)) ReadSettings(step, *target);
        } else if (step.name == "play") {
            step.AllowOnly({"on", "at", "transition", "times"});
            for (Widget* target : Targets(step)) ReadNested(step, target->Expect<Container>());
        } else if (step.name == "tween") {
            ReadTracks(step, [&](Widget& target) { ReadTween(step, target); });
        } else {
            // Any other tag is taken for the name of a stock effect, so a new row in the table
            // needs no case here, and an unknown tag fails in AddStockEffect. An ease is not
            // allowed, as the table fixes it.
            step.AllowOnly({"on", "at", "time", "label", "endLabel"});
            ReadEffect(step, step.name);
        }
    }

    void ReadEffect(const XmlNode& step, const std::string& effect) {
        ReadTracks(step, [&](Widget& target) { AddStockEffect(_timeline, effect, target); });
    }

private:
    // The names that ReadTween must not take for properties. A new timing attribute has to be
    // listed here too, or tweens that use it are rejected.
    static bool IsTiming(std::string_view name) {
        return name == "on" || name == "at" || name == "time" || name == "ease" ||
               name == "label" || name == "endLabel";
    }

    // "a b" is two targets, and "a.b" is a child of a.
    List<Widget*> Targets(const XmlNode& step) const {
        if (!step.Has("on")) return {&_component};
        List<Widget*> targets;
        for (const std::string& path : Text::Words(step.Require("on"))) {
            Widget* target = &_component;
            // Goes down one level per name, so each name but the last must be a container:
            // "panel.title" finds panel in the component and then title in panel.
            for (const std::string& name : Text::Split(path, '.')) {
                target = &*target->Expect<Container>().GetChild(name);
            }
            targets.Add(target);
        }
        return targets;
    }

    // Has `add` make the tracks of each target, then times and labels them.
    void ReadTracks(const XmlNode& step, const std::function<void(Widget&)>& add) {
        auto& tracks = _timeline.tracks;
        // Tracks from this index on belong to the step. If there are 5 already, a slideUp on two
        // targets adds four, and the loop below times 5 to 8.
        const int first = tracks.Count();
        for (Widget* target : Targets(step)) add(*target);
        // Happens when a tween has timing attributes only.
        if (first == tracks.Count()) step.Fail("the tween moves nothing");
        for (int i = first; i < tracks.Count(); ++i) {
            tracks[i].at = step.GetFloat("at");
            // The track's present time is the fallback, so `add` must have set it before.
            tracks[i].time = step.GetFloat("time", tracks[i].time);
        }
        // Taken only now, since adding tracks can move the elements of the list. Both labels go by
        // the first track of the first target.
        const Timeline::Track& track = tracks[first];
        if (step.Has("label")) {
            _timeline.AddCue({.at = track.at, .label = step.Require("label"), .track = first});
        }
        if (step.Has("endLabel")) {
            // The end label belongs to the last value of the track. A slideUp at 0.5 that writes
            // no time ends at 0.5 + 0.35 = 0.85, with value index 1.
            _timeline.AddCue({.at = track.at + track.time,
                              .label = step.Require("endLabel"),
                              .track = first,
                              .value = track.values.Count() - 1});
        }
    }

    void ReadTween(const XmlNode& step, Widget& target) {
        for (const auto& [name, value] : step.attributes) {
            if (IsTiming(name)) continue;
            // Each property makes a track of its own, so a tween of zoom and fade adds two for
            // every target.
            Timeline::Track track = ReadTrack({name, value, _package}, target);
            track.time = DEFAULT_TWEEN_TIME;
            if (step.Has("ease")) track.ease = ParseEase(step.Require("ease"));
            _timeline.tracks.Add(std::move(track));
        }
    }

    void ReadSettings(const XmlNode& step, Widget& target) {
        for (const auto& [name, value] : step.attributes) {
            if (name == "on" || name == "at") continue;
            // Each attribute gets its own cue. It is applied when the cue runs, not while reading,
            // and goes to Apply together with its package and component.
            const Attribute setting{name, value, _package, &_component};
            const auto apply = [&target, setting] { ComponentBuilder::Apply(target, setting); };
            _timeline.AddCue(
                {.at = step.GetFloat("at"), .action = {target, apply}, .lasting = true});
        }
    }

    void ReadNested(const XmlNode& step, Container& target) {
        // The other transition is looked up now and held by the cue. Only Play waits for the cue.
        const Ref<Transition> nested = target.GetTransition(step.Require("transition"));
        const auto play = [nested, times = step.GetInt("times", 1)] { nested->Play(times); };
        _timeline.AddCue({.at = step.GetFloat("at"), .action = {nested, play}, .nested = nested});
    }

    Timeline& _timeline;
    Container& _component;
    const std::string& _package;
};

}  // namespace

void ReadTransition(Transition& transition, const XmlNode& node, Container& component,
                    const std::string& package) {
    node.AllowOnly({"name", "auto", "gameTime", "effect", "on", "at", "time", "label", "endLabel"});
    StepReader reader(transition.timeline(), component, package);
    // Here the element itself is the step, so its target, timing and labels are those of the
    // effect. These tracks come before the ones of the child steps.
    if (node.Has("effect")) reader.ReadEffect(node, node.Require("effect"));
    for (const XmlNode& step : node.children) {
        ComponentBuilder::At(step, [&] { reader.Read(step); });
    }
    transition.SetUsesGameTime(node.GetBool("gameTime"));
    // Without the attribute, the autoplay setting of the transition is left as it was.
    if (!node.Has("auto")) return;
    using AutoPlay = Transition::AutoPlay;
    transition.SetAutoPlay(Attribute{"auto", node.Require("auto")}.AsOneOf<AutoPlay>(
        {{"once", AutoPlay::ONCE}, {"loop", AutoPlay::LOOP}}));
}

void AddStockEffect(Timeline& timeline, const std::string& effect, Widget& target) {
    const int before = timeline.tracks.Count();
    for (const StockTrack& stock : STOCK_TRACKS) {
        if (stock.effect != effect) continue;
        // No package is passed, as the values in the table are plain numbers and name nothing.
        Timeline::Track track = ReadTrack({stock.property, stock.values}, target);
        track.time = stock.time;
        track.ease = stock.ease;
        track.restores = stock.restores;
        timeline.tracks.Add(std::move(track));
    }
    // An unchanged count means that no row has this name.
    if (timeline.tracks.Count() == before) Fail("there is no effect \"{0}\"", effect);
}

}  // namespace tarnwick
