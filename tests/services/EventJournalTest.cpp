/*
 * Appends events to journals in temporary folders and reads the files back as one JSON value per
 * line. The tests cover what a line keeps, how the files stay within their limit, and what happens
 * when a write or a value is impossible.
 */
#include "services/local/EventJournal.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// A missing file gives an empty list, and the empty piece after the last line break is skipped.
List<Json> EventsIn(const std::filesystem::path& file) {
    List<Json> events;
    for (const std::string& line : Text::Split(Files::Read(file).value_or(""), '\n')) {
        if (!line.empty()) events.Add(Json::Parse(line));
    }
    return events;
}

TEST(EventJournalTest, KeepsTypesOrderAndRepeatedKeysOnOneLine) {
    const TempFolder folder;
    EventJournal journal(folder.path() / "new", "events");
    journal.userId = "abc123";
    // The number needs more than 32 bits, `n` comes twice, and the line break must be escaped to
    // keep the event on one line.
    journal.Append("WIN", {{"n", int64_t{1} << 40}, {"x", 1.5}, {"n", "two\nlines"}});
    // A second journal on the same files adds to them instead of starting over.
    EventJournal(folder.path() / "new", "events").Append("NEXT_RUN");

    const List<Json> events = EventsIn(folder.path() / "new/events.jsonl");
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(events[0].At("event").AsText(), "WIN");
    EXPECT_EQ(events[0].At("user").AsText(), "abc123");
    EXPECT_EQ(events[0].At("params").Dump(),
              R"([["n",1099511627776],["x",1.5],["n","two\nlines"]])");
}

TEST(EventJournalTest, StaysBoundedAndKeepsTheLatestEventsWithoutAGap) {
    constexpr uintmax_t LIMIT = 500;
    const TempFolder folder;
    EventJournal journal(folder.path(), "events", LIMIT);
    for (int number = 1; number <= 100; ++number) journal.Append(ToText(number));

    List<Json> kept;
    // The older file comes first, so the events line up in the order they were written.
    for (const char* file : {"events.jsonl.1", "events.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(folder.path() / file), LIMIT);
        kept.AddRange(EventsIn(folder.path() / file));
    }
    EXPECT_EQ(Files::List(folder.path()).size(), 2u);
    EXPECT_EQ(kept.back().At("event").AsInt(), 100);
    // Had 12 events been kept, the first would have to be 89; a gap would make it smaller.
    EXPECT_EQ(kept.front().At("event").AsInt(), 101 - kept.Count());
}

TEST(EventJournalTest, SurvivesAnUnwritableFolderAndValuesThatJsonLacks) {
    const TempFolder folder;
    // A plain file stands where the journal needs a folder, so both events fail, with one warning
    // between them.
    Files::Write(folder.path() / "file", "");
    EventJournal blocked(folder.path() / "file", "events");
    blocked.Append("A");
    blocked.Append("B");
    EXPECT_THAT(Log::Recent(Log::Level::WARNING),
                testing::ElementsAre(testing::HasSubstr("cannot write")));

    EventJournal(folder.path(), "events").Append("ODD", {{"x", std::nan("")}, {"text", "\xff"}});
    EXPECT_EQ(EventsIn(folder.path() / "events.jsonl").Count(), 1);
}

}  // namespace
}  // namespace tarnwick
