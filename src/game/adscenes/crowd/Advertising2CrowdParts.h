#pragma once

#include <functional>
#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class Animator;

// One weapon of the crowd: its model, how it sits in the hand, and how it fires.
struct Advertising2WeaponConfig {
    int weaponId = 0;
    std::string weaponModel;
    Vec3 weaponParentLocalPosition{0};
    Vec3 weaponParentLocalEularAngles{0};
    // Seconds between bursts.
    float shootInterval = 0.5f;
    std::string shootAudio;
    std::string bullet;
    // Volleys after the first in one burst, and shots on each side of the middle in one volley.
    int dartleCount = 0;
    int slantingCount = 0;
    JSON_FIELDS(weaponId, weaponModel, weaponParentLocalPosition, weaponParentLocalEularAngles,
                shootInterval, shootAudio, bullet, dartleCount, slantingCount)
};

// On every soldier: where its weapon hangs, and its rigs for the living and the falling.
class Advertising2Player2Config : public Component {
public:
    Ref<SceneObject> weaponParent;
    std::string shootAvatar;
    std::string dieAvatar;
    JSON_FIELDS(weaponParent, shootAvatar, dieAvatar)
};

// A soldier of the crowd behind the leader.
struct FollowPlayer {
    // Hidden or falling: it neither moves nor shoots.
    bool isDead = true;
    Ref<Animator> animator;
    Ref<SceneObject> bulletCreatePos;
    float nextShootTime = 0;
    SceneObject& object() const;
};

// Tells the leader when its follower runs into an enemy.
class Advertising2FollowPlayer2 : public Behaviour {
public:
    std::function<void()> onHitEnemy;
    int followPlayer = 0;

    void OnTriggerEnter(Collider& other) override;
};

enum class Operator { Add = 0, Sub = 1, Mul = 2, Div = 3 };

// A gate that adds to the crowd, takes from it, multiplies or divides it, and shows how.
class Advertising2Door2 : public Behaviour {
public:
    int mapId = 0;
    Operator opt = Operator::Add;
    int varyCount = 2;
    // The gate's panel, and the colours of a gate that takes and one that gives.
    Ref<SceneObject> meshRenderer;
    Color red{0.91f, 0.27f, 0.24f, 0.8f};
    Color other{0.18f, 0.49f, 0.88f, 0.8f};
    // The pictures of the operators, in their order, and of the digits 0 to 9.
    List<std::string> optList;
    List<std::string> numList;
    std::string numberSprt;
    Ref<SceneObject> instPos;
    bool isRedColor = true;
    JSON_FIELDS(mapId, opt, varyCount, meshRenderer, red, other, optList, numList, numberSprt,
                instPos)

private:
    void OnStart() override;
};

// A gate that hands the second kind of soldier another weapon; the first also makes the crowd.
class Advertising2Door2_2 : public Component {
public:
    int mapId = 0;
    int changePlayer2WeaponId = 0;
    std::string player2Template;
    std::string superSkillTemplate;
    JSON_FIELDS(mapId, changePlayer2WeaponId, player2Template, superSkillTemplate)
};

// Wakes the enemies of a stretch when the leader walks in.
class Advertising2EnemyMoveTrigger : public Component {
public:
    int mapId = 0;
    JSON_FIELDS(mapId)
};

}  // namespace tarnwick
