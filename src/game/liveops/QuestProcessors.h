#pragma once

#include <memory>

#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "game/core/EventListener.h"
#include "game/liveops/QuestProcessorBase.h"

namespace tarnwick {

// The one processor of every condition type, each listening to what moves it.
class QuestProcessors : public Global<QuestProcessors> {
public:
    void InitQuestProcessors();
    // Null, and an error, for a type that has none.
    QuestProcessorBase* GetQuestProcessor(QuestConditionType type) const;

private:
    void AddBattleCounters();
    void AddUpgradeCounters();
    void AddStoreCounters();
    void AddOtherCounters();
    void AddProgressMeasures();
    void AddGrowthMeasures();

    template <class Processor, class... Args>
    Processor* Add(QuestConditionType type, Args... arguments);
    // Each adds a processor, and answers the listener that drives it. `amount` is a function from
    // the event's argument, if it needs that, to the progress made.
    EventListener Count(QuestConditionType type, int (*amount)() = nullptr);
    template <class Argument>
    EventListener Count(QuestConditionType type, int (*amount)(Argument));
    EventListener Measure(QuestConditionType type, AchievementQuestProcessorBase::Measure measure);

    Map<QuestConditionType, std::unique_ptr<QuestProcessorBase>> _processors;
};

}  // namespace tarnwick
