#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Map.h"
#include "engine/core/Shared.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

struct BattleHeroInfo;
struct HeroShootData;

// The template of that row of "Data/HeroBulletData", and the key of its pool.
std::string HeroBulletPath(int bulletId);

// What a shot may be given beside its row. All of it is optional.
struct HeroShot {
    // For rows that find their target as SPECIFIED.
    Ref<SceneObject> specifiedTarget;
    // For rows that place their bullets at FIRE_POS.
    Ref<SceneObject> firePosTransform;
    Action onPlayShootAnimation;
    // With this one, the shot ends half a second after its last row.
    Action onPlayShootOverAnimation;
    Callback<Shared<BattleHeroInfo>> onUseSuperSkillComplete;
};

// Fires the shots of "Data/HeroShootData" from its object, in a hero's name. Any number may run at
// once; they stop when the object is deactivated.
class HeroShootControllerBase : public Behaviour {
public:
    void Init(Shared<BattleHeroInfo> info) { battleHeroInfo = std::move(info); }
    void RemoveSelf() { battleHeroInfo = nullptr; }
    // Starts that row and those chained to it. What comes before the first wait is fired at once.
    void StartShoot(int shootId, HeroShot shot = {});

    Shared<BattleHeroInfo> battleHeroInfo;

private:
    struct Chain;

    Routine Shoot(int shootId, HeroShot given);
    Routine ShootNearToFar(const HeroShootData* row, Chain* chain);
    // The bullets of one target slot.
    Routine CreateBullet(const HeroShootData* row, Ref<SceneObject> firePos,
                         Ref<SceneObject> target);
    void PlayShootAudio(const std::string& path);

    Map<std::string, float> _dicLastPlayShootAudioTime;
};

// Added to a bullet that fires a shot of its own.
class HeroBulletShootController : public HeroShootControllerBase {};

}  // namespace tarnwick
