#pragma once

#include "game/core/ICommond.h"

namespace tarnwick {

struct QuestData;

// Pays a completed quest and hands out its follow-ups.
class ReceiveQuestRewardCommond : public ICommond {
public:
    explicit ReceiveQuestRewardCommond(const QuestData& quest) : _quest(quest) {}
    bool Excute() override;

private:
    const QuestData& _quest;
};

// Pays one tier of the daily points.
class ReceiveDailyQuestPointRewardCommond : public ICommond {
public:
    explicit ReceiveDailyQuestPointRewardCommond(int tier) : _tier(tier) {}
    bool Excute() override;

private:
    int _tier;
};

// Starts the day's quests and points afresh. What was not claimed is lost.
class ResetDailyQuestsCommond : public ICommond {
public:
    bool Excute() override;
};

}  // namespace tarnwick
