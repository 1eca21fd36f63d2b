#pragma once

#include <functional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Owner.h"
#include "game/liveops/QuestData.h"

namespace tarnwick {

// Serves the quests of one condition type. There are three ways to make progress, the classes
// below; QuestProcessors says which one each type takes, and on what events.
class QuestProcessorBase : public Owner {
public:
    explicit QuestProcessorBase(QuestConditionType type) : _type(type) {}

    QuestConditionType questConditionType() const { return _type; }
    // Sets the starting state and progress.
    virtual void ReceiveQuest(const QuestData& quest) = 0;
    // In QuestDescriptions.cpp and QuestRoutes.cpp.
    std::string GetQuestDesc(const QuestData& quest) const;
    void GoToQuest(const QuestData& quest) const;

protected:
    // Of this type, in the order of the table. Claimed quests go on counting.
    List<const QuestData*> ReceivedQuests() const;
    static bool CanCompleteQuest(const QuestData& quest);
    // Never lowers the progress.
    static void UpdateConditionValue(const QuestData& quest, int value);

private:
    QuestConditionType _type;
};

// Counts what happens from the moment a quest is handed out.
class CounterQuestProcessorBase : public QuestProcessorBase {
public:
    using Filter = std::function<bool(const QuestData&)>;
    using QuestProcessorBase::QuestProcessorBase;

    void ReceiveQuest(const QuestData& quest) override;
    void AddCurrConditionQuestsConfitionValue(int amount, const Filter& filter = nullptr);
};

// Reads the progress off the other models, so that what was done before counts too.
class AchievementQuestProcessorBase : public QuestProcessorBase {
public:
    using Measure = int (*)(const QuestData&);
    AchievementQuestProcessorBase(QuestConditionType type, Measure measure)
        : QuestProcessorBase(type), _measure(measure) {}

    void ReceiveQuest(const QuestData& quest) override;
    int GetCurrConditionValue(const QuestData& quest) const { return _measure(quest); }
    void UpdateCurrConditionQuestsConditionValue();

private:
    Measure _measure;
};

// Completes a quest as it is handed out.
class DefaultCompleteQuestProcessorBase : public QuestProcessorBase {
public:
    using QuestProcessorBase::QuestProcessorBase;

    void ReceiveQuest(const QuestData& quest) override;
};

}  // namespace tarnwick
