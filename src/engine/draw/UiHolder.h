#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace tarnwick {

class Canvas;
class DrawList;
struct Viewpoint;

// Shows scene objects inside the UI: a hero on a page, an effect on a button. The main camera does
// not see what it holds. Within it a unit is a design pixel, y is up and z is away from the viewer.
//
// The UI has a world of its own, in which the stage is 10 units high. The holder is kept at its
// widget's place there, so that particles can be steered to other points of the stage.
class UiHolder : public Component {
public:
    // On an object of its own, which is kept across scenes. Destroy that object to end it.
    static Ref<UiHolder> Create();
    static bool Holds(const SceneObject& object);

    // Between the stage (design pixels, y down) and the UI's world.
    static Vec3 StageToWorld(Vec2 stagePoint);
    static Vec2 WorldToStage(Vec3 world);

    // The object keeps its local place.
    void Hold(Ref<SceneObject> held);
    void Place(Vec2 stagePoint, Vec2 scale = Vec2(1));
    // With the holder at the canvas's origin, under its transform, clip and alpha.
    void Draw(Canvas& canvas) const;
    // What it draws, in the canvas's units about the holder's origin, its ink included; empty
    // when it draws nothing.
    std::optional<Rect> DrawnBounds() const;
    // Whether it draws models, and not only pictures (sparks, glows), whose soft edges let what
    // lies beneath show through.
    bool DrawsModels() const;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Viewpoint viewpoint() const;
    Mat4 ToCanvas() const;
    Rect BoundsOf(const DrawList& list) const;

    // The objects that holders sit on: only a few, and asked about by every effect each frame.
    static std::vector<const SceneObject*>& HolderObjects();
};

}  // namespace tarnwick
