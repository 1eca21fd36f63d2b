/*
 * Shows the portrait and its frame from item icons, remembering each id separately so that one can
 * change without reloading the other.
 */
#include "game/ui/UIPlayerHeadFrame.h"

#include "game/items/ItemModel.h"

namespace tarnwick {
namespace {

void ShowItem(Loader& picture, std::string& shownId, const std::string& itemId) {
    // Repeated calls with the same id skip the lookup and the reload.
    if (shownId == itemId) return;
    shownId = itemId;
    picture.SetUrl(ItemModel::inst()->GetItemIcon(itemId));
}

}  // namespace

void UIPlayerHeadFrame::SetHead(const std::string& headId) {
    ShowItem(*imgPlayerHead, _headId, headId);
}

void UIPlayerHeadFrame::SetHeadFrame(const std::string& headFrameId) {
    ShowItem(*imgPlayerHeadFrame, _headFrameId, headFrameId);
}

}  // namespace tarnwick
