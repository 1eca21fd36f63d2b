#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace tarnwick {

class Container;
class Template;
class UIItemListTipFrame;
class UIToolTipFrame;
class Widget;
struct PreviewDropInfo;
struct SectionData;

enum class GameTipBgStyle { Light, Dark };

// What many screens share: the gate to a battle, tips, the ways to the store, and small rules.
namespace GameTool {

// Spends the energy and starts loading the battle. If the section is not open yet or the energy is
// short it tells the player, changes nothing and answers false.
bool TryEnterBattle(const SectionData& sectionData);
// The same without any check or cost.
void EnterBattle(int section);

// The one toast, over everything; a new text replaces the last.
void ShowGameTip(const std::string& gameTip, GameTipBgStyle bgStyle = GameTipBgStyle::Light);
void DestroyGameTip();
// The toast is still on screen.
bool IsGameTipShowing();
void ShowAdNotAvaiableTip();
// These hang the caller's frame above a point of the frame's parent.
void ShowToolTip(const Ref<UIToolTipFrame>& frmToolTip, Vec2 tipPos, const std::string& title,
                 const std::string& content);
void ShowItemListTip(const Ref<UIItemListTipFrame>& frmItemListTip, Vec2 tipPos,
                     const std::string& title, const List<PreviewDropInfo>& lstPreviewDropInfo);
void ShowAskWindow(const std::string& content, Action confirmCallback);
// An overlay that blocks all input while a service is asked.
void ShowConnectingWindow();
void HideConnectingWindow();

// With `lackDiamond` above 0 the store also points at a pack that covers it.
void DiamondNotEnoughPopupStoreWindow(int lackDiamond = 0);
// For a store page that is on screen already.
void DiamondNotEnoughScrollToItem(int lackDiamond = 0);
void CoinNotEnoughPopupStoreWindow();
void GoToStoreBuyDiamond();
void GoToStoreBuyCoin();
void GoToStore();
void ShowBuyPowerWindow();

void ShowFlyCoinEffect(int coinNum);
void ShowFlyDiamondEffect(int diamondNum);
void ShowFlyPowerEffect(int powerNum);
void ShowFlyDailyQuestPointEffect(int dailyQuestPoint);

// Plays a particle effect at a point of a component, at 100 stage units to one of the effect.
void ShowEffect(const Ref<Container>& effectParent, const Template* effectPrefab, Vec2 effectPos,
                bool autoDispose = true);
// Moves the widget's centre to a point of its parent, scales it, and then calls back.
void MoveAndScaleUI(const Ref<Widget>& obj, float duration, Vec2 endXY, Vec2 endScale,
                    Action onComplete = nullptr);

bool CanOpenGMBtn();
// -1, 0 or 1, by the numbers between the dots.
int CompareVersion(const std::string& vA, const std::string& vB);
float GetPlayerExperienceAddRatio();
bool IsRemoveAdSubscribeOpen();
int GetSweepCountMax();
// 999, 1k, 999k, 1m: rounded down.
std::string GetNumberBriefDesc(int number);
// A count as every list, cell and price shows it, "x500"; with `most`, a range, "x1k~2k".
std::string CountText(std::string_view least, std::string_view most = {});
inline std::string CountText(int64_t count) { return CountText(std::to_string(count)); }
// Of the device's region; empty if that is unknown. Without `twoLetter` it is the region's name.
std::string GetSystemCountryCode(bool twoLetter = true);
std::string GetSystemISOCurrencyCode();

}  // namespace GameTool
}  // namespace tarnwick
