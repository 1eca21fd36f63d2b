/*
 * Checks JSON at two levels: text parsed and dumped again, and records filled from parsed values.
 * Dumping must give back the same text, order included, and records must forgive absent or unknown
 * members but not values of the wrong kind. Bad syntax and bad shapes both surface as a Fault.
 */
#include "engine/data/DateTime.h"
#include "engine/data/JsonCodec.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// The defaults differ from zero and empty, so a member that was left alone can be told from one
// that was cleared.
struct Stack {
    std::string name = "unnamed";
    int count = 1;
    float weight = 0.1f;
    DateTime found;
    JSON_FIELDS(name, count, weight, found)
};

TEST(JsonTest, WritesCompactlyWhatItReadInTheSameOrder) {
    const std::string text =
        R"({"z":[1,-2.5,1.0,1e+30,true,null,{},[]],"a":"金\"\\\n\u0001","m":9007199254740993})";
    // The last number is 2^53 + 1, which a double cannot hold, so whole numbers have to be kept as
    // integers. 1.0 must likewise keep its point.
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::Parse(Json::Parse(text).DumpIndented()).Dump(), text);
    // A repeated key takes the later value but keeps its first place.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
}

TEST(JsonTest, WhateverIsWrittenCanBeReadAgain) {
    for (const float number : {0.1f, 16777216.f, 1e-20f, std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(Json::Parse(Json(number).Dump()).AsFloat(), number);
    }
    // These are the first two bytes of a three-byte UTF-8 character; together they become one
    // replacement character.
    EXPECT_EQ(Json::Parse(Json("cut \xE9\x87").Dump()).AsText(), "cut \uFFFD");
}

TEST(JsonTest, RecordsKeepTheDefaultsOfMissingMembersAndIgnoreStrangers) {
    const auto stacks = FromJson<Map<int, Stack>>(Json::Parse(R"({"7":{"count":"3","x":[]}})"));
    EXPECT_EQ(ToJson(stacks).Dump(),
              R"({"7":{"name":"unnamed","count":3,"weight":0.1,"found":"0001-01-01T00:00:00"}})");
}

TEST(JsonTest, RefusesBadSyntaxAndWrongShapes) {
    // 2147483648 is one more than an int holds. The 100,000 open brackets must end in a Fault too,
    // not in an exhausted stack.
    const std::string texts[] = {"",
                                 "{",
                                 "{} x",
                                 "[]",
                                 R"({"count":2147483648})",
                                 R"({"count":1e300})",
                                 R"({"count":"many"})",
                                 R"({"count":null})",
                                 R"({"name":{}})",
                                 R"({"found":"soon"})",
                                 std::string(100'000, '[')};
    for (const std::string& text : texts) {
        EXPECT_THROW(FromJson<Stack>(Json::Parse(text)), Fault) << text.substr(0, 30);
    }
}

}  // namespace
}  // namespace tarnwick
