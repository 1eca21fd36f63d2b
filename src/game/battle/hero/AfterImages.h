#pragma once

#include "engine/draw/ModelRenderer.h"

namespace tarnwick {

// The fading copies that a rolling hero leaves behind, drawn in this renderer's material. Those
// already made see out their time when the trail is switched off.
class AboutVFXGhostTrail : public Renderer {
public:
    struct AboutVFXGhostItem {
        PosedModel model;
        float age = 0;
        // From 0, whole, to 1, gone.
        float fadeLerp = 0;
    };

    void Draw(DrawList& list) const override;

    template <class V>
    void Fields(V& visit) {
        Renderer::Fields(visit);
        JSON_VISIT(openGhostTrail, intervalTime, lifeTime, fadeTime);
    }

    bool openGhostTrail = false;
    // Game seconds: between two copies, before one fades, and of its fading.
    float intervalTime = 0.2f;
    float lifeTime = 0.5f;
    float fadeTime = 0.3f;
    List<AboutVFXGhostItem> ghostList;

private:
    void OnDisable() override { ghostList.clear(); }
    void OnLateUpdate() override;

    float _updateTime = 0;
};

// A denser trail of copies in one colour, which fade in real time.
class AfterImageEffects : public Renderer {
public:
    void Draw(DrawList& list) const override;

    bool openAfterImage = false;
    Color afterImageColor{0, 0, 0, 1};
    float survivalTime = 0.2f;
    float intervalTime = 0.02f;
    float initialAlpha = 1;
    JSON_FIELDS(openAfterImage, afterImageColor, survivalTime, intervalTime, initialAlpha)

private:
    struct AfterImage {
        PosedModel model;
        float alpha;
        float startTime;
    };

    void OnUpdate() override;

    List<AfterImage> _afterImageList;
    float _time = 0;
};

}  // namespace tarnwick
