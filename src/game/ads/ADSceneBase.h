#pragma once

#include "engine/core/Shared.h"
#include "game/ads/ADExternalHandleDef.h"
#include "game/ads/AdCfg.h"

namespace tarnwick {

class ADGroup;

// One placement: its groups in priority order, of which the first ready one shows.
class ADSceneBase : public Owner {
public:
    virtual ~ADSceneBase() = default;

    static Shared<ADSceneBase> FetchScene(const std::string& name);
    // The first scene of a code counts.
    static void Register(const AdSceneInfo& info);
    static void ClearAllScenes();

    void Show();
    void Load() { LoadGroup(); }
    void LoadGroup();
    // The first group with a ready unit and no wait.
    Shared<ADGroup> FetchSuitGroup() const;
    bool isAvaiable() const;
    bool ignorePurchase() const { return info.ignorePurchase == 1; }
    virtual void OnShow(const std::string& groupCode);
    void OnGroupClose(bool isReward);

    AdSceneInfo info;
    // Each is held from a show to its close.
    calleeVoid2Void calleeClose;
    calleeBool2Void calleeVideoClose;
};

}  // namespace tarnwick
