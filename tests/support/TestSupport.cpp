#include "support/TestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"

namespace tarnwick {
namespace {

// Listeners hear the end of a test in reverse order, so the printer sees failures added here.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Random::Seed(1);
        setenv("LANGUAGE", "en_US", 1);
        setenv("TARNWICK_TIME_SERVERS", "off", 1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Engine::Shutdown();
        Prefs::Close();
        for (const std::string& error : Log::Recent(Log::Level::ERROR)) {
            ADD_FAILURE() << "Unexpected error in the log: " << error;
        }
        Log::Forget(Log::Level::ERROR);
        Log::Forget(Log::Level::WARNING);
    }
};

}  // namespace

void ExpectErrors(std::string_view containing) {
    EXPECT_THAT(Log::Recent(Log::Level::ERROR),
                testing::AllOf(testing::Not(testing::IsEmpty()),
                               testing::Each(testing::HasSubstr(std::string(containing)))));
    Log::Forget(Log::Level::ERROR);
}

bool WasWarned(std::string_view containing) {
    return std::ranges::any_of(Log::Recent(Log::Level::WARNING), [&](const std::string& line) {
        return Text::Contains(line, containing);
    });
}

}  // namespace tarnwick

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tarnwick::Log::SetPrintedLevel(tarnwick::Log::Level::WARNING);
    testing::UnitTest::GetInstance()->listeners().Append(new tarnwick::CleanSlate);
    return RUN_ALL_TESTS();
}
