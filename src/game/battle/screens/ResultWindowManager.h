#pragma once

#include <functional>

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/core/Owner.h"

namespace tarnwick {

struct BattleResult;

// Pays a section battle out, shows its result windows one after another, and then returns to the
// main screen. Each window moves the queue on by sending RESULT_POPUP_WINDOW_CLOSE.
class ResultWindowManager : public Owner, public Global<ResultWindowManager> {
public:
    ResultWindowManager();

    // Drops the windows that the last battle left unseen.
    void OnBattleStart() { _lstOpenWindowAction.clear(); }
    void OnBattleEnd(BattleResult result);

private:
    static void SettleExp(BattleResult& result);
    static void SettleReward();
    void SettlePopupWindow(const BattleResult& result);
    template <class T, class... Args>
    void Queue(Args... arguments);
    void ShowNextResultWindow();
    void OnResultWindowClose();

    List<std::function<void()>> _lstOpenWindowAction;
};

}  // namespace tarnwick
