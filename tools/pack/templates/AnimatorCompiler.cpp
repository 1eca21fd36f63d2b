/*
 * Builds an animator controller from a tree of statements and returns it as JSON. Each level reads
 * its own settings and hands its lines down: from controller to layers, to states, and to the
 * clips with their tracks and events. A clip's settings are read before its lines, because key and
 * event times are scaled by its length. Repeated keys and states replace earlier ones, while
 * events, blends, transitions and layers add up.
 */
#include "AnimatorCompiler.h"

#include <fmt/format.h>

#include "Expander.h"
#include "Values.h"
#include "engine/animation/AnimatorController.h"
#include "engine/data/JsonCodec.h"

namespace tarnwick {
namespace {

// A kind of line in a clip, and what a mirror does to its values.
struct Channel {
    std::string_view keyword;
    // A pointer to the member, so that `AddKeys` serves every channel with the same code.
    List<AnimationKey> AnimationTrack::* keys;
    Vec3 reflection{1};
};

// The mirror flips x, which also reverses turns about y and z: a turn of (10, 20, 30) becomes (10,
// -20, -30). `CompileNode` does the same to a node's own placement, and the two must agree.
// Channels without a reflection keep their values.
constexpr Channel CHANNELS[] = {
    {"move", &AnimationTrack::position, {-1, 1, 1}},
    {"turn", &AnimationTrack::rotation, {1, -1, -1}},
    {"scale", &AnimationTrack::scale},
    {"active", &AnimationTrack::active},
    {"collider", &AnimationTrack::collider},
};

// Sources give times as parts of the clip's length, so that a motion fits clips of any length.
float SecondsAt(float part, const AnimationClip& clip) {
    // In a clip of 2 seconds, 0.25 becomes 0.5 seconds.
    if (part < 0 || part > 1) Fail("a time within a clip runs from 0 to 1");
    return part * clip.length;
}

// "time:value" or "time:value:Ease".
AnimationKey KeyOf(const std::string& text, const AnimationClip& clip) {
    const auto parts = SplitOutsideBrackets(text, ':');
    if (parts.size() < 2 || parts.size() > 3)
        Fail("{0} is not time:value or time:value:ease", text);
    // The keys of every channel hold a `Vec3`, those of `active` and `collider` too.
    AnimationKey key{SecondsAt(ValueOf(parts[0]).AsFloat(), clip),
                     FromJson<Vec3>(ValueOf(parts[1]))};
    if (parts.size() == 3) key.ease = ParseEase(parts[2]);
    return key;
}

void AddKeys(AnimationClip& clip, const Statement& line, const Channel& channel, bool reflected) {
    AllowOnly(line, {});
    if (line.arguments.size() < 2) Fail("`{0}` takes a node and its keys", line.keyword);
    // A dot names the node that the animator's paths start from, which is stored as an empty path.
    const std::string node = line.arguments[0] == "." ? "" : Unquoted(line.arguments[0]);
    // The channels of a node share one track, so its `move` and `turn` lines fill different lists
    // of the same entry.
    AnimationTrack* track = clip.tracks.Find([&](const auto& each) { return each.node == node; });
    if (!track) track = &clip.tracks.emplace_back(AnimationTrack{node});

    // A later line takes the place of an earlier one, so a clip can adapt a shared motion.
    List<AnimationKey>& keys = track->*channel.keys = {};
    for (size_t i = 1; i < line.arguments.size(); ++i) {
        AnimationKey key = KeyOf(line.arguments[i], clip);
        // Two keys may have the same time; only a step back is refused.
        if (!keys.empty() && key.time < keys.back().time) Fail("the keys are not in order of time");
        if (reflected) key.value *= channel.reflection;
        keys.Add(key);
    }
}

void AddEvent(AnimationClip& clip, const Statement& line) {
    AllowOnly(line, {"time", "value"});
    // The time is read as a part of the clip and stored in seconds: 0.5 in a clip of 3 seconds
    // gives 1.5.
    auto event = FromJson<AnimationEvent>(SettingsOf(line));
    clip.events.Add({SecondsAt(event.time, clip), line.Name(), event.value});
    // Unlike keys, event lines may come in any order.
    clip.events.Sort([](const auto& a, const auto& b) { return a.time < b.time; });
}

void AddToClip(AnimationClip& clip, const Statement& line, bool reflected) {
    // Adds nothing itself but flips the flag for the lines inside, so a mirror within a mirror
    // cancels out.
    if (line.keyword == Expander::REFLECTED) {
        for (const Statement& inner : line.children) AddToClip(clip, inner, !reflected);
        return;
    }
    line.ExpectNoChildren();
    line.Blame([&] {
        if (line.keyword == "event") return AddEvent(clip, line);
        const auto* channel = std::ranges::find(CHANNELS, line.keyword, &Channel::keyword);
        if (channel == std::end(CHANNELS)) Fail("`{0}` means nothing in a clip", line.keyword);
        AddKeys(clip, line, *channel, reflected);
    });
}

BlendedClip BlendOf(const Statement& statement) {
    AllowOnly(statement, {"at", "length", "loop"});
    // The settings are read twice, once for the blend and once for the clip inside it. The second
    // read must come before the lines, which need the clip's length.
    auto blend = FromJson<BlendedClip>(SettingsOf(statement));
    ReadJson(SettingsOf(statement), blend.clip);
    for (const Statement& line : statement.children) AddToClip(blend.clip, line, false);
    return blend;
}

AnimatorState StateOf(const Statement& statement) {
    AllowOnly(statement, {"length", "loop", "fade", "speedParameter", "blendParameter"});
    auto state = FromJson<AnimatorState>(SettingsOf(statement));
    state.name = statement.Name();
    ReadJson(SettingsOf(statement), state.clip);
    for (const Statement& line : statement.children) {
        // `AddToClip` blames its own lines, so only the blend is wrapped here.
        if (line.keyword == "blend") {
            line.Blame([&] { state.blend.Add(BlendOf(line)); });
        } else {
            AddToClip(state.clip, line, false);
        }
    }
    return state;
}

void AddToLayer(AnimatorLayer& layer, const Statement& line) {
    if (line.keyword == "transition") {
        AllowOnly(line, {"from", "to", "when", "atEnd", "fade"});
        return layer.transitions.Add(FromJson<AnimatorTransition>(SettingsOf(line)));
    }
    if (line.keyword != "state") Fail("`{0}` means nothing in an animator", line.keyword);
    // Likewise a later state takes the place of its namesake.
    const AnimatorState state = StateOf(line);
    // The namesake is replaced whole, not merged: its earlier keys, events and blends are gone,
    // but it keeps its place in the layer.
    AnimatorState* namesake =
        layer.states.Find([&](const auto& each) { return each.name == state.name; });
    (namesake ? *namesake : layer.states.emplace_back()) = state;
}

AnimatorLayer LayerOf(const Statement& statement) {
    AllowOnly(statement, {"weight"});
    auto layer = FromJson<AnimatorLayer>(SettingsOf(statement));
    for (const Statement& line : statement.children) line.Blame([&] { AddToLayer(layer, line); });
    return layer;
}

}  // namespace

Json CompileAnimator(const Statement& statement) {
    // The first layer is there from the start and takes the lines that stand outside a `layer`;
    // written layers follow it from index 1.
    AnimatorController controller{.layers = List<AnimatorLayer>(1)};
    for (const Statement& line : statement.children) {
        line.Blame([&] {
            if (line.keyword == "layer") return controller.layers.Add(LayerOf(line));
            AddToLayer(controller.layers[0], line);
        });
    }
    statement.Blame([&] {
        // Each setting of the animator itself is a parameter, so their names are not limited as
        // elsewhere.
        ReadJson(SettingsOf(statement), controller.parameters);
        // Comes last, when every layer and parameter is in place.
        controller.Validate();
    });
    return ToJson(controller);
}

}  // namespace tarnwick
