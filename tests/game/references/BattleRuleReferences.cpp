/*
 * Looks up rows that battle code reaches by fixed ids or by links from other tables. One test
 * checks the type and removal rule of the buffs named in code, then the effect paths of the whole
 * buff table; the other checks that each strip listed by a section has both an HP and an attack
 * correction.
 */
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/runtime/MapCorrectionFactor.h"
#include "game/battle/runtime/SectionData.h"
#include "game/references/References.h"

namespace tarnwick {

TEST_F(References, BuffsThatTheCodeAdds) {
    using namespace BuffDefine;
    using enum BuffType;
    const std::pair<int, BuffType> expected[] = {
        {GET_DAMAGE_BUFF_ID, NONE},
        {INVINCIBLE_BUFF_ID, INVINCIBLE},
        {REVIVE_INVINCIBLE_BUFF_ID, INVINCIBLE},
        {SUPER_SKILL_INVINCIBLE_BUFF_ID, INVINCIBLE},
        {ENEMY_IMMUNE_FROZE, IMMUNE_FROZE},
        {ENEMY_IMMUNE_PARALYSIS, IMMUNE_PARALYSIS},
        {ENEMY_HITTED_CHANGE_COLOR, CHANGE_MODEL_COLOR},
    };
    for (const auto& [buffId, type] : expected) {
        SCOPED_TRACE(buffId);
        const BuffData& row = BuffModel::inst()->dicBuffData.At(buffId);
        EXPECT_EQ(row.buffType, type);
        // Comparing two booleans makes the rule work both ways: the super skill's invincibility
        // must not be removed by TIMEOUT, and the other six buffs must be.
        EXPECT_EQ(row.buffRemoveType == BuffRemoveType::TIMEOUT,
                  buffId != SUPER_SKILL_INVINCIBLE_BUFF_ID);
    }
    for (const auto& [buffId, row] : BuffModel::inst()->dicBuffData) {
        if (!row.buffEffectResourcePath.empty()) ExpectTemplate(row.buffEffectResourcePath);
    }
}

TEST_F(References, EveryStripHasItsCorrections) {
    for (const auto& [section, row] : game().dicSectionData) {
        for (const int strip : row.lstMapBriefDataId) {
            EXPECT_TRUE(game().dicMapHpCorrectionFactor.Contains(strip)) << strip;
            EXPECT_TRUE(game().dicMapAttackCorrectionFactor.Contains(strip)) << strip;
        }
    }
}

}  // namespace tarnwick
