#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "game/items/DropInfo.h"

namespace tarnwick {

struct GoodsData;
class Loader;
class TextField;
class UIPurchaseWindowBuyBtn;
class WindowExtend;
class Widget;

// What the offer windows share: how a price and a bargain read, how long an offer has left, and
// how a window on the home page flies back into the button that stands for it.
namespace OfferLook {

// How many times its price the goods is worth: "4X"; "0X" without a discount.
std::string ValueMultiple(float discount);
// The same, but never "0X": no discount is "1X".
std::string ValueMultipleAlways(float discount);
// As a number in its plain text form, unrounded: "2X", "3.0030030030030037X".
std::string ValueMultipleUnrounded(float discount);

void ShowPrices(UIPurchaseWindowBuyBtn& button, const GoodsData& goods);

// Seconds left of an offer that began at the date saved under the key and lasts `persist`
// seconds; 0 when it began longer ago or in the future. Nothing when the key is absent or its
// date unreadable.
std::optional<uint32_t> SecondsLeftSince(const std::string& dateKey, uint32_t persist);

// RRGGBB, for a colour tag.
std::string HexOf(Color color);

// Shows `drops[index]` on a loader and its count, or empties both.
void ShowDropOn(Loader& icon, TextField& count, const DropList& drops, int index);

// On the home page the skin flies to the stage point in 0.2 s while it shrinks to nothing, and then
// the window closes; on any other page it closes at once. A second call, or any other close,
// during the flight closes the window once: the flight belongs to the skin.
void CloseInto(WindowExtend& window, const Ref<Widget>& skin, Vec2 stagePoint);

// The title fonts of a few windows are drawn for English and Simplified Chinese only; other
// languages take the default face.
bool NeedsDefaultFont();

}  // namespace OfferLook
}  // namespace tarnwick
