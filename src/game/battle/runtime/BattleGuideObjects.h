#pragma once

#include "engine/data/JsonCodec.h"
#include "game/battle/enemies/ObstacleBehaviourBase.h"
#include "game/battle/runtime/BattleTypes.h"

// What the lessons place on the maps.
namespace tarnwick {

// Says on the floor what the waiting lesson of its map wants.
class FloorBattleGuideTextBehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    // Null for a step that this map does not teach.
    const char* PageOf(BattleGuideStep step) const;
};

// Points to the exit once its map is passed.
class BattleGuideArrowBehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    void ShowGuideArrow();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPassMap();
    void OnEnterMap();
};

// Holds the hero at the start of the second fight, for the lesson of the super skill.
class BattleGuidePointABehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnDisable() override;
};

// Opens when the lessons are over, and leads into the first section.
class BattleGuideTransferBehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> transferEffect;
    JSON_FIELDS(transferEffect)

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBattleGuideStepChange();
    void SetOpen(bool open);
    static Routine GoToFirstSection();
};

// Shows the way into the first fight of a challenge or a survival, once for each mode.
class ChallengeModeGuideArrowBehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterMap();
};

}  // namespace tarnwick
