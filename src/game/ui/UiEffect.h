#pragma once

#include <string>
#include <string_view>

#include "engine/core/Owner.h"
#include "game/equipment/WeaponType.h"

namespace tarnwick {

class Animator;
class Graph;
class SceneObject;
class Template;
class TextField;
class Transition;

// Puts a copy of an effect or a model into a graph, in place of what that held: unturned, at
// `scale` stage units to one of its own and `depth` behind the stage. A missing template is a
// fault.
Ref<SceneObject> ShowInHolder(const Ref<Graph>& holder, const Template* prefab, float scale,
                              float depth = 1000);
// A pet's model for the UI, at `scale` times its own UI scale, playing at half speed. Ids below 1
// empty the holder.
void ShowPetInHolder(const Ref<Graph>& holder, int petId, float scale, float depth);
// A hero's menu model, turned to face the viewer.
Ref<SceneObject> ShowHeroInHolder(const Ref<Graph>& holder, const std::string& heroId, float scale,
                                  float depth);
// Gives a hero's model the poses that it has with a weapon of that type.
void PoseHeroModel(Animator& animator, const std::string& heroId, WeaponType weapon);
// A stamp brings a title in from far over its size. Sets the stamp of `show` at `label` to
// `fullZoom`, or, for a title too long for that, to the widest that keeps its words whole on the
// screen, and never under its own size.
void FitStampOnScreen(Transition& show, std::string_view label, const TextField& title,
                      float fullZoom);

}  // namespace tarnwick
