/*
 * Words the attributes of a piece for the equipment windows, as plain text with colour tags.
 * BaseAttribute, ExtraAttribute and LockedAttribute describe one piece, and the functions below
 * them compare a piece before and after a merge. The three extra attributes lie in separate fields
 * of EquipData, so ExtraOf turns a number into the matching pair and the rest go through it.
 * Nothing is stored here: each call reads the data and, for base values, the current talent bonus.
 */
#include "game/equipment/screens/EquipTexts.h"

#include "game/battle/hero/AttributeTool.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "widgets/TextField.h"

namespace tarnwick::EquipTexts {
namespace {

// The gain at the next level, in brackets behind the base attribute.
constexpr const char* UPGRADE_ATTRIBUTE_DESC = " ([color=#2AEC16]+{0}[/color])";
constexpr const char* ATTRIBUTE_VALUE_DESC = "[color=#2AEC16]{0}[/color]";
// Keeps a whole value that came out a hair short from being cut to the one below.
constexpr float CUT_MARGIN = 0.0001f;
constexpr int EXTRA_COUNT = 3;
// Bounds the walk in LockedAttribute, so that merge targets leading back to an earlier piece
// cannot keep it running.
constexpr int MAX_MERGES_AHEAD = 10;

struct Extra {
    AttributeType type;
    float value;
};

// Numbers other than 1 and 2 fall to the third attribute, so callers have to stay within 1 to 3.
Extra ExtraOf(const EquipData& data, int number) {
    switch (number) {
        case 1: return {data.extraAttributeType1, data.extraAttributeValue1};
        case 2: return {data.extraAttributeType2, data.extraAttributeValue2};
        default: return {data.extraAttributeType3, data.extraAttributeValue3};
    }
}

bool HasExtra(const EquipData& data, int number) {
    return ExtraOf(data, number).type != AttributeType::NONE;
}

// A factor, not a bonus: a talent value of 0.1 gives 1.1, and no talent at all gives 1.
float Enhance() { return 1 + AttributeTool::GetTalentAttribute(AttributeType::EQUIP_BASE_ENHANCE); }

float BaseValueOf(const EquipInfo& piece) {
    return EquipTool::GetEquipBaseAttr(piece.data(), piece.equipLv, Enhance());
}

std::string Change(const std::string& name, const std::string& before, const std::string& after) {
    return Format("{0}:  {1} => {2}", name, before, Format(ATTRIBUTE_VALUE_DESC, after));
}

}  // namespace

void ShowNameAndQuality(const EquipInfo& piece, TextField& name, TextField& quality) {
    name.SetText(ItemModel::inst()->GetItemName(piece.itemId));
    quality.SetText(ItemTool::GetItemQualityDesc(piece.quality(), false));
    const Color color = ItemTool::GetItemQualityTextColor(piece.quality());
    name.SetColor(color);
    quality.SetColor(color);
}

// The fraction is cut off, not rounded, which is why the margin goes on first: 10.99995 becomes
// 11.00005 and shows as 11, while 10.6 still shows as 10.
std::string BaseAttribute(const EquipInfo& piece, bool withGain) {
    const EquipData& data = piece.data();
    const std::string text = AttributeTool::GetAttributeDesc(
        data.baseAttributeType, std::trunc(BaseValueOf(piece) + CUT_MARGIN), false);
    if (!withGain) return text;
    // The talent factor applies to the gain as well as to the base value. With a factor of 1.1 and
    // 10 per level the text says +11, even if the product comes out just under 11.
    const int gain = static_cast<int>(CUT_MARGIN + Enhance() * data.baseAttributeValueUpgradeAdd);
    return text + Format(UPGRADE_ATTRIBUTE_DESC, gain);
}

std::string ExtraAttribute(const EquipData& data, int number) {
    const Extra extra = ExtraOf(data, number);
    return AttributeTool::GetAttributeDesc(extra.type, extra.value, false);
}

// Follows the merge targets one by one and stops at the first that has the attribute while the one
// before it lacks it. If the next piece lacks number 3 and the one after has it, the text gives
// that second piece's value and quality. The walk ends with an empty text when there is no further
// target or its data is not found.
std::string LockedAttribute(const EquipData& data, int number) {
    const EquipData* stage = &data;
    for (int merges = 0; merges < MAX_MERGES_AHEAD && stage->HasCompoundTarget(); ++merges) {
        const EquipData* next = EquipModel::inst()->GetEquipData(stage->compoundId);
        if (!next) break;
        if (HasExtra(*next, number) && !HasExtra(*stage, number)) {
            // The quality is read from the item that belongs to the equipment. Without such an
            // item the attribute is still told, with an empty quality.
            const ItemData* item = ItemModel::inst()->GetItemDataByEquipId(next->equipId);
            return GameText::EQUIP_ATTR_UNLOCK_DESC(
                ExtraAttribute(*next, number),
                item ? ItemTool::GetItemQualityUnlockAttr(item->itemQuality) : std::string());
        }
        stage = next;
    }
    return {};
}

std::string LevelCapChange(const EquipInfo& before, const EquipInfo& after) {
    // The cap depends on quality alone, so each quality a piece can have needs an entry in the
    // table.
    const auto capOf = [](const EquipInfo& piece) {
        return std::to_string(Must(EquipDefine::DIC_EQUIP_LEVEL_MAX.Find(piece.quality())));
    };
    return Change(GameText::LEVEL_LIMIT(), capOf(before), "+" + capOf(after));
}

std::string BaseAttributeChange(const EquipInfo& before, const EquipInfo& after) {
    const auto valueOf = [](const EquipInfo& piece) {
        return AttributeTool::GetAttributeValueDesc(piece.data().baseAttributeType,
                                                    std::trunc(BaseValueOf(piece)));
    };
    return Change(AttributeTool::GetAttributeTypeDesc(after.data().baseAttributeType),
                  "+" + valueOf(before), "+" + valueOf(after));
}

List<std::string> NewExtraAttributes(const EquipData& before, const EquipData& after) {
    List<std::string> lines;
    for (int number = 1; number <= EXTRA_COUNT; ++number) {
        const Extra extra = ExtraOf(after, number);
        // Types are compared number by number. An attribute that keeps its type gets no line, even
        // if its value has changed.
        if (extra.type == ExtraOf(before, number).type) continue;
        const std::string name = AttributeTool::GetAttributeTypeDesc(extra.type);
        const std::string value = AttributeTool::GetAttributeValueDesc(extra.type, extra.value);
        // An attribute type without a name is told by its value alone, so that no stray plus sign
        // stands before it.
        lines.Add(
            Format(ATTRIBUTE_VALUE_DESC, name.empty() ? value : Format("{0} +{1}", name, value)));
    }
    return lines;
}

}  // namespace tarnwick::EquipTexts
