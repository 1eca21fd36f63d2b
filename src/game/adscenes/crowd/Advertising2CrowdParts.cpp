/*
 * Registers the parts of the crowd scene, most of which only carry data, and gives behaviour to
 * two: a follower reports running into an enemy, and a gate builds its sign when it starts.
 */
#include "game/adscenes/crowd/Advertising2CrowdParts.h"

#include "engine/draw/ModelRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Template.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {
namespace {

// Between the glyphs of a gate's sign, and how far the sign moves left for each.
constexpr float GLYPH_GAP = 0.75f;
constexpr float CENTRING = 0.4f;

}  // namespace

REGISTER_COMPONENT(Advertising2Player2Config);
REGISTER_COMPONENT(Advertising2FollowPlayer2);
REGISTER_COMPONENT(Advertising2Door2);
REGISTER_COMPONENT(Advertising2Door2_2);
REGISTER_COMPONENT(Advertising2EnemyMoveTrigger);

void Advertising2FollowPlayer2::OnTriggerEnter(Collider& other) {
    if (other.tag() == "Enemy" && onHitEnemy) onHitEnemy();
}

void Advertising2Door2::OnStart() {
    const bool takes = opt == Operator::Sub || opt == Operator::Div;
    isRedColor = takes;
    List<std::string> glyphs{optList[static_cast<int>(opt)]};
    // Each character is an index into numList, so 12 takes pictures 1 and 2. varyCount must not be
    // negative: a minus sign would give index -3.
    for (const char digit : std::to_string(varyCount)) glyphs.Add(numList[digit - '0']);
    const Template& glyph = *Template::Load(numberSprt);
    for (int i = 0; i < glyphs.Count(); ++i) {
        const Ref<SceneObject> made = glyph.Instantiate(instPos);
        made->SetLocalPosition({GLYPH_GAP * i, 0, 0});
        made->FindInChildren<SpriteRenderer>()->material.picture = glyphs[i];
    }
    const Vec3 at = instPos->localPosition();
    // Moves the whole sign left as it grows: two glyphs shift it by 0.4, three by 0.8, and a
    // single one would stay at 0.
    instPos->SetLocalPosition({(1 - glyphs.Count()) * CENTRING, at.y, at.z});
    if (meshRenderer) {
        for (const Ref<ModelRenderer>& panel : meshRenderer->FindAllInChildren<ModelRenderer>())
            panel->material.color = takes ? red : other;
    }
}

}  // namespace tarnwick
