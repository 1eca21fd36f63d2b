/*
 * Converts ranking rows between their stored and displayed forms. Service rows and robot rows both
 * become ExpeditionRankPlayerInfo, so the list can treat them alike, and the player's own data
 * becomes a set of Firestore fields. The conversions are plain copies that keep no state.
 */
#include "game/modes/RemoteExpeditionRankData.h"

namespace tarnwick {

// Both flags keep their default of false, so marking the player's own row is left to the caller.
// The initialisers have to follow the order in which the target declares its members.
ExpeditionRankPlayerInfo RemoteExpeditionRankCharData::BuildPlayerInfo() const {
    return {.rank = rank,
            .playerName = name,
            .headId = std::to_string(head),
            .headFrameId = std::to_string(frm),
            .floor = flr,
            .usedBattleTime = static_cast<uint32_t>(pstm),
            .charLevel = lv,
            .heroId = hero,
            .heroLv = hlv,
            .weaponId = wpn,
            .attack = atk,
            .superSkill = ssk,
            .hp = hp,
            .pet1 = pet1,
            .pet2 = pet2};
}

// A robot row carries no rank, so rank stays 0 here until the caller places it in the list. Its
// dfs has no counterpart in the target and is dropped.
ExpeditionRankPlayerInfo ExpeditionRobotRankData::BuildPlayerInfo() const {
    return {.isRobot = true,
            .playerName = name,
            .headId = std::to_string(head),
            .headFrameId = std::to_string(frm),
            .floor = floor,
            .usedBattleTime = static_cast<uint32_t>(passTime),
            .charLevel = lv,
            .heroId = hero,
            .heroLv = hlv,
            .weaponId = wpn,
            .attack = atk,
            .superSkill = ssk,
            .hp = hp,
            .pet1 = pet1,
            .pet2 = pet2};
}

FirestoreFields RemoteExpeditionPlayerUploadData::ToFirestoreData() const {
    FirestoreFields fields;
    // The member called name is still meant inside the list, since the loop's own name comes into
    // scope only in the body, where it is the field key.
    for (auto& [name, value] : List<std::pair<const char*, Json>>{{UPLOAD_TIME, uploadTime},
                                                                  {VERSION, version},
                                                                  {RECHARGE, charge},
                                                                  {AD, ad},
                                                                  {NAME, name},
                                                                  {USER_ID, uid},
                                                                  {RANK_ID, rankId},
                                                                  {FLOOR, floor},
                                                                  {PASSTIME, passTime},
                                                                  {LEVEL, level},
                                                                  {HEAD, head},
                                                                  {HEAD_FRAME, headFrame},
                                                                  {HERO_ID, heroId},
                                                                  {HERO_LEVEL, heroLv},
                                                                  {WEAPON, weaponId},
                                                                  {ATK, atk},
                                                                  {DEFENSE, defense},
                                                                  {SUPERSKILL, superSkill},
                                                                  {HP, hp},
                                                                  {PET1, pet1Id},
                                                                  {PET2, pet2Id}}) {
        // The values are copies made for this list, so moving them out leaves the upload data
        // untouched. Zeros and empty texts are set too: in a merge, a field left out would keep
        // its old value.
        fields.Set(name, std::move(value));
    }
    return fields;
}

}  // namespace tarnwick
