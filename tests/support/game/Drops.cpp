/*
 * Turns reward lists into text and back, so that tests can write and compare them as words; Give
 * goes through Drops too.
 */
#include "support/game/Drops.h"

#include "engine/core/Text.h"
#include "game/items/ItemTool.h"

namespace tarnwick {

DropList Drops(const std::string& text) {
    DropList drops;
    for (const std::string& word : Text::Words(text)) {
        // With "/" made an "x", one split does for both forms: "10201x1/3600" gives 10201, 1 and
        // 3600, while "200x500" has no third part and so is permanent. The count must be there.
        const List<std::string> parts = Text::Split(Text::Replace(word, "/", "x"), 'x');
        const uint32_t validTime = parts.HasIndex(2) ? ParseInt(parts[2]) : DropInfo::PERMANENT;
        drops.Add(DropInfo::Create(parts[0], ParseInt(parts[1]), validTime));
    }
    return drops;
}

std::string TextOf(const DropList& drops) {
    List<std::string> words;
    for (const auto& drop : drops) {
        const bool timed = drop->dropItemValidTime != DropInfo::PERMANENT;
        words.Add(Format(timed ? "{0}x{1}/{2}" : "{0}x{1}", drop->dropItemId, drop->dropItemCount,
                         drop->dropItemValidTime));
    }
    return Text::Join(words, " ");
}

void Give(const std::string& drops) { ItemTool::GetAllDropItems(Drops(drops)); }

}  // namespace tarnwick
