/*
 * Keeps scenes by code and lets each pick among its groups in configuration order. Show takes the
 * first suitable group, hooks OnGroupClose to it and hands the show over; the group's close then
 * comes back through that hook to the scene's own callbacks. Groups are looked up by code at each
 * use, so a code without a group is simply skipped.
 */
#include "game/ads/ADSceneBase.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Map.h"
#include "game/ads/ADGroup.h"
#include "game/ads/ADUtil.h"
#include "game/ads/AdMonitor.h"

namespace tarnwick {
namespace {

struct SceneRegistry {
    Map<std::string, Shared<ADSceneBase>> scenes;
};

Map<std::string, Shared<ADSceneBase>>& Scenes() { return GlobalState<SceneRegistry>().scenes; }

}  // namespace

Shared<ADSceneBase> ADSceneBase::FetchScene(const std::string& name) { return Scenes().Get(name); }

void ADSceneBase::Register(const AdSceneInfo& info) {
    if (Scenes().Contains(info.code)) {
        Log::Warning("the ad configuration repeats the scene {0}", info.code);
        return;
    }
    Shared<ADSceneBase> scene = MakeShared<ADSceneBase>();
    scene->info = info;
    Scenes().Set(info.code, scene);
}

void ADSceneBase::ClearAllScenes() { Scenes().clear(); }

void ADSceneBase::LoadGroup() {
    for (const AdGroupBrief& brief : info.groups) {
        const Shared<ADGroup> group = ADGroup::FetchGroup(brief.group);
        if (!group) continue;
        group->LoadSingleUnit();
        // For a daily limited group the weight is its number of shows per day. With weight 3 and 2
        // shows so far, loading stops here; at 3 shows the next group is loaded as well.
        if (brief.policy == GROUP_POLICY::DAILY_CNT_LIMIT &&
            ADUtil::FetchDailyShowCntInScene(info.code, brief.group) < brief.weight) {
            return;
        }
    }
}

Shared<ADGroup> ADSceneBase::FetchSuitGroup() const {
    for (const AdGroupBrief& brief : info.groups) {
        const Shared<ADGroup> group = ADGroup::FetchGroup(brief.group);
        if (group && group->isAvaiable() && !AdMonitor::InGlobalGroupShowCD(group->cooldown())) {
            return group;
        }
    }
    return nullptr;
}

bool ADSceneBase::isAvaiable() const { return FetchSuitGroup() != nullptr; }

void ADSceneBase::Show() {
    const Shared<ADGroup> group = FetchSuitGroup();
    if (!group) {
        // With nothing to show, a plain close callback is dropped unanswered, while the video
        // callback still gets false.
        calleeClose = nullptr;
        return OnGroupClose(false);
    }
    // The hook is set before the show, as the group answers through it.
    group->calleeClose = {this, &ADSceneBase::OnGroupClose};
    group->Show(info.code);
    OnShow(group->code());
}

void ADSceneBase::OnShow(const std::string& groupCode) {
    const AdGroupBrief* brief =
        info.groups.Find([&](const AdGroupBrief& each) { return each.group == groupCode; });
    // Only limited groups are counted, under the same scene and group that LoadGroup reads back.
    if (brief && brief->policy == GROUP_POLICY::DAILY_CNT_LIMIT) {
        ADUtil::ShowOnceInScene4DailySave(info.code, groupCode);
    }
}

void ADSceneBase::OnGroupClose(bool isReward) {
    std::exchange(calleeClose, nullptr)();
    std::exchange(calleeVideoClose, nullptr)(isReward);
}

}  // namespace tarnwick
