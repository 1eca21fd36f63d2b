#pragma once

#include <optional>

#include "widgets/Widget.h"

namespace tarnwick {

class SceneObject;
class UiHolder;

// A bare shape, a spacer, or the place of a model or an effect among the UI.
class Graph : public Widget {
public:
    Graph();
    ~Graph() override;
    void Dispose() override;

    // Draws the object at the centre; its local position and scale count in UI units, y up. The
    // graph destroys the object that it held before, and this one when it is disposed.
    void SetObject(const Ref<SceneObject>& object);
    Ref<SceneObject> object() const { return _object; }
    // Where on the stage the object is drawn; empty when there is none, or it draws nothing.
    std::optional<Rect> ObjectRectOnStage() const;
    // Whether the object draws models, which hide what lies beneath, and not only soft pictures.
    bool ObjectDrawsModels() const;

protected:
    void DrawContent(Canvas& canvas) const override;

private:
    void PlaceHolder();

    Ref<UiHolder> _holder;
    Ref<SceneObject> _object;
};

}  // namespace tarnwick
