/*
 * Checks that files are written away from the main loop while their tasks finish on it. A call to
 * WriteAtomicAsync queues the write, WaitUntilIdle blocks until the queued writes are done, and
 * the next Tick completes or faults the tasks and logs failures. The tests keep these two steps
 * apart, so they can look at the state between the write and its report. Ending the loop, or never
 * having one, is covered as well.
 */
#include "engine/storage/BackgroundFileWriter.h"

#include "engine/async/Task.h"
#include "engine/storage/FileError.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::Testing::TempDir;

namespace {

class BackgroundFileWriterTest : public Orvelle::Testing::EngineTest {
protected:
    TempDir dir;
};

} // namespace

TEST_F(BackgroundFileWriterTest, TheFileLandsOffTheMainLoopAndTheTaskCompletesOnIt) {
    Task<void> task = BackgroundFileWriter::WriteAtomicAsync(dir / "Player.json", "{\"Money\":3}");
    BackgroundFileWriter::WaitUntilIdle();
    // Written without a frame having run, yet the task waits for the main loop.
    EXPECT_EQ(TempDir::Read(dir / "Player.json"), "{\"Money\":3}");
    EXPECT_FALSE(task.IsCompleted());
    Tick();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
}

TEST_F(BackgroundFileWriterTest, WritesOfOneFileLandInTheOrderAsked) {
    std::vector<Task<void>> tasks;
    for (int i = 0; i < 40; ++i) {
        tasks.push_back(BackgroundFileWriter::WriteAtomicAsync(dir / "Hero.json", std::to_string(i)));
    }
    BackgroundFileWriter::WaitUntilIdle();
    Tick();
    // The writes share one target, so the last one asked for, 39, must also be the last to land;
    // any overtaking would leave an older number.
    EXPECT_EQ(TempDir::Read(dir / "Hero.json"), "39");
    for (auto& task : tasks) {
        EXPECT_TRUE(task.IsCompleted() && !task.IsFaulted());
    }
    // The listing also shows that no temporary file is left beside the target after 40 writes.
    EXPECT_EQ(TempDir::List(dir.Path()), std::vector<std::string>{"Hero.json"});
}

TEST_F(BackgroundFileWriterTest, AFailureFaultsTheTaskAndIsLogged) {
    // Nothing creates the Characters folder, and the writer does not create it either, so the
    // write must fail.
    auto file = dir / "Characters" / "Character_a.json";
    bool caught = false;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named variable that outlives the task. A temporary would be gone when the task resumes in
    // Tick.
    auto awaiting = [&]() -> Task<void> {
        try {
            co_await BackgroundFileWriter::WriteAtomicAsync(file, "{}");
        } catch (const FileError& e) {
            caught = e.Path() == file;
        }
    };
    Task<void> task = awaiting();
    BackgroundFileWriter::WaitUntilIdle();
    // The write has failed by now, but logging is left to the main loop, so nothing shows before
    // the next frame.
    EXPECT_EQ(log.Count(LogType::Error), 0);
    Tick();
    EXPECT_TRUE(caught);
    EXPECT_TRUE(
        log.Contains("Background write failed: Could not write '" + file.string() + "'", LogType::Error));
}

TEST_F(BackgroundFileWriterTest, AFailureNobodyAwaitsIsStillLogged) {
    BackgroundFileWriter::WriteAtomicAsync(dir / "missing" / "a.json", "{}").Forget();
    BackgroundFileWriter::WaitUntilIdle();
    Tick();
    EXPECT_TRUE(log.Contains("Background write failed", LogType::Error));
}

TEST_F(BackgroundFileWriterTest, EndingTheLoopWaitsForQueuedWritesAndReportsTheirFailures) {
    std::string big(2 * 1024 * 1024, 'x');
    Task<void> written = BackgroundFileWriter::WriteAtomicAsync(dir / "big.json", big);
    Task<void> failed = BackgroundFileWriter::WriteAtomicAsync(dir / "missing" / "b.json", "{}");
    // Destroying the runtime ends the loop with two writes possibly still queued. It must wait for
    // the 2 MiB file to be complete and log the failure itself, as no later frame can. The
    // successful task stays incomplete for the same reason.
    runtime.reset();
    EXPECT_EQ(std::filesystem::file_size(dir / "big.json"), big.size());
    EXPECT_TRUE(log.Contains("Background write failed", LogType::Error));
    EXPECT_FALSE(written.IsCompleted());
}

// Uses plain TEST and its own LogCapture, since the engine fixture would start a main loop. With
// no loop to finish on, the task is faulted at once and nothing is written.
TEST(BackgroundFileWriterWithoutLoopTest, RefusesAndSaysSo) {
    LogCapture log;
    TempDir dir;
    Task<void> task = BackgroundFileWriter::WriteAtomicAsync(dir / "a.json", "{}");
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(log.Contains("needs a running main loop", LogType::Error));
    EXPECT_FALSE(std::filesystem::exists(dir / "a.json"));
}
