#pragma once

#include "engine/async/Task.h"

#include <filesystem>
#include <string>

namespace Engine {

/// Writes files atomically (Files::WriteAtomic) on one worker thread, in the order they were asked
/// for, so two writes of one file never overlap and the later one wins.
class BackgroundFileWriter {
public:
    /// Queues the write. The task completes on the main loop, on a frame after the file is in place,
    /// or faults there with the FileError; a failure is also logged as an error, so it is never silent
    /// when nobody awaits the task. Needs a running main loop (a Runtime).
    static Task<void> WriteAtomicAsync(std::filesystem::path path, std::string text);

    /// Blocks until every queued write has been done; their tasks still complete on the main loop.
    static void WaitUntilIdle();

    /// The main loop is ending: waits for the queued writes and logs the failures whose tasks will
    /// never complete now. The Runtime calls it before it drops the work posted to its loop.
    static void OnMainLoopEnding();
};

} // namespace Engine
