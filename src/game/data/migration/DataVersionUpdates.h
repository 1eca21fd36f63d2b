#pragma once

// The steps from each version of the save to the next. A step describes the save as it was then, so
// it spells out its keys and keeps its own records: neither may follow later changes to the game.
// A text that a step cannot read is set aside and counts as absent.
namespace tarnwick {

// Forgets an interrupted battle, for versions that could not resume their predecessor's.
struct DropBattleResume {
    static void Update();
};

// Forgets the running expedition, likewise.
struct DropExpedition {
    static void Update();
};

// New equipment ids, a free hero for the old weapon, and materials into the item bag.
struct DataVersionUpdate1 {
    static void Update();
};

// Allows rolling.
struct DataVersionUpdate2 {
    static void Update();
};

// Achievement progress becomes reward ids, and section progress becomes a record.
struct DataVersionUpdate3 {
    static void Update();
};

// Drops the cloud lock and the old choice of hero.
struct DataVersionUpdate4 {
    static void Update();
};

using DataVersionUpdate5 = DropBattleResume;

// Drops the old choice of language.
struct DataVersionUpdate6 {
    static void Update();
};

using DataVersionUpdate7 = DropBattleResume;
using DataVersionUpdate8 = DropBattleResume;
using DataVersionUpdate9 = DropBattleResume;

// Dates in the device's format become dates in the game's own.
struct DataVersionUpdate10 {
    static void Update();
};

// Resets the expedition, the pass subscription and the offers.
struct DataVersionUpdate11 {
    static void Update();

private:
    static void EndPassSubscription();
    static void DoubleRevaluedItem();
};

// Resets the expedition, with any battle in it.
struct DataVersionUpdate12 {
    static void Update();
};

// Owners of the pass get the free change of their first skill.
struct DataVersionUpdate13 {
    static void Update();
};

// Drops the keys of retired features.
struct DataVersionUpdate14 {
    static void Update();
};

// A purchase counter that exists counts at least one purchase.
struct DataVersionUpdate15 {
    static void Update();
};

// Works out which sections have been won.
struct DataVersionUpdate16 {
    static void Update();
};

using DataVersionUpdate17 = DropBattleResume;

// Currencies, level and experience move to new keys.
struct DataVersionUpdate18 {
    static void Update();
};

// The rewards drawn from the pass move into its record.
struct DataVersionUpdate19 {
    static void Update();
};

// Resets the activity sections.
struct DataVersionUpdate20 {
    static void Update();
};

using DataVersionUpdate21 = DropBattleResume;
using DataVersionUpdate22 = DropExpedition;
using DataVersionUpdate23 = DropExpedition;

// The expedition's record gains the best floor.
struct DataVersionUpdate24 {
    static void Update();
};

// Features that are now unlocked by progress stay open to those who had them.
struct DataVersionUpdate25 {
    static void Update();
};

// The pass counts experience in the place of kills.
struct DataVersionUpdate26 {
    static void Update();
};

// The expedition gains seasons and revives.
struct DataVersionUpdate27 {
    static void Update();
};

// Quests remember the best section reached.
struct DataVersionUpdate28 {
    static void Update();
};

// Places advanced players in the hero gift's trial.
struct DataVersionUpdate29 {
    static void Update();
};

}  // namespace tarnwick
