/*
 * Checks the log's recent errors and warnings for tests, and runs work in a child process that is
 * killed partway. ExpectErrors forgets the errors even when its check fails, so that they are not
 * reported again at the end of the test.
 */
#include "support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/system/FileDescriptor.h"

namespace tarnwick {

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

int KillMidway(const std::function<void(int report)>& work, std::chrono::microseconds delay) {
    int ends[2];
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe for the child's reports";
        return 0;
    }
    const FileDescriptor reports(ends[0]);
    const pid_t child = fork();
    if (child == 0) {
        work(ends[1]);
        _exit(3);
    }
    // The parent must give up its copy of the writing end: a read gives 0 only once no process
    // holds that end, and the loop below would otherwise wait for ever.
    close(ends[1]);
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return 0;
    }
    int reported = 0;
    EXPECT_GT(read(reports.number(), &reported, sizeof reported), 0) << "the child never reported";
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    // Counts written before the kill stay in the pipe, so the rest is read once the child has
    // gone: 1, 2 and 3 written give 3.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
    while (read(reports.number(), &reported, sizeof reported) > 0) continue;
    return reported;
}

}  // namespace tarnwick
