/*
 * Keeps two kinds of trail made of posed copies of a model, each with its own timer, list and
 * fading. The update adds copies when due, ages them and drops the spent ones; `Draw` only reads
 * the list, so it changes no state.
 */
#include "game/battle/hero/AfterImages.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {
namespace {

// Adds this frame to the timer, and starts it again when it is full.
bool IsDue(float& timer, float interval) {
    timer += Time::Delta();
    if (timer < interval) return false;
    // The excess is dropped, so at 60 frames a second an interval of 0.02 s is met on each second
    // frame.
    timer = 0;
    return true;
}

}  // namespace

REGISTER_COMPONENT(AboutVFXGhostTrail);
REGISTER_COMPONENT(AfterImageEffects);

void AboutVFXGhostTrail::OnLateUpdate() {
    if (openGhostTrail && IsDue(_updateTime, intervalTime)) ghostList.Add({PosedModel(object())});
    for (AboutVFXGhostItem& ghost : ghostList) {
        if (ghost.age > lifeTime) ghost.fadeLerp += Time::Delta() / fadeTime;
        ghost.age += Time::Delta();
    }
    ghostList.RemoveIf([](const AboutVFXGhostItem& ghost) { return ghost.fadeLerp > 1; });
}

void AboutVFXGhostTrail::Draw(DrawList& list) const {
    Material faded = material;
    for (const AboutVFXGhostItem& ghost : ghostList) {
        faded.color.a = material.color.a * (1 - ghost.fadeLerp);
        ghost.model.Draw(list, faded);
    }
}

void AfterImageEffects::OnUpdate() {
    // Without a model among the children the switch goes off and stays off until set again.
    openAfterImage = openAfterImage && object().FindInChildren<ModelRenderer>();
    if (!openAfterImage) return;
    const float now = Time::RealNow();
    if (IsDue(_time, intervalTime)) _afterImageList.Add({PosedModel(object()), initialAlpha, now});
    // Dropping expired copies first keeps the factor below from going negative.
    _afterImageList.RemoveIf(
        [&](const auto& image) { return now - image.startTime > survivalTime; });
    // This compounds from frame to frame.
    for (AfterImage& image : _afterImageList)
        image.alpha *= 1 - (now - image.startTime) / survivalTime;
}

void AfterImageEffects::Draw(DrawList& list) const {
    if (!openAfterImage) return;
    for (const AfterImage& image : _afterImageList)
        image.model.Draw(list, {.color = afterImageColor.WithAlpha(image.alpha)});
}

}  // namespace tarnwick
