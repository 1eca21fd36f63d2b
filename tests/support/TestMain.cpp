// The tests' entry point. It lies apart from the helpers, so that a program with a main of its
// own can link them.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"
#include "support/TestSupport.h"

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
}  // namespace tarnwick

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tarnwick::Log::SetPrintedLevel(tarnwick::Log::Level::WARNING);
    testing::UnitTest::GetInstance()->listeners().Append(new tarnwick::CleanSlate);
    return RUN_ALL_TESTS();
}
