#include "game/ui/UiEffect.h"

#include "engine/core/Fault.h"
#include "engine/draw/Template.h"
#include "widgets/Graph.h"

namespace tarnwick {

Ref<SceneObject> ShowInHolder(const Ref<Graph>& holder, const Template* prefab, float scale,
                              float depth) {
    const Ref<SceneObject> copy = Must(prefab).Instantiate();
    copy->SetLocalPosition({0, 0, depth});
    copy->SetLocalEulerAngles(Vec3(0));
    copy->SetLocalScale(scale);
    holder->SetObject(copy);
    return copy;
}

}  // namespace tarnwick
