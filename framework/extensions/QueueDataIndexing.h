#pragma once

#include <string>
#include <vector>

namespace Orvelle::Core::Extensions {

/// Picks random indexes from 0 to lenghtMaxElements − 1 that avoid the last lenghtQueue picks, and
/// keeps those picks in the key-value store under SaveName (only on Save). The queue holds the
/// remembered indexes oldest first, −1 for an empty place. With lenghtQueue not below
/// lenghtMaxElements (or not above 0) there is no queue: picks are plainly random and nothing is
/// remembered. With no elements at all the picks are −1.
///
///     QueueDataIndexing tips("TipsQueue", 5, 3);
///     int tip = tips.GetNewRandomIndexQueue(); // never one of the last three
///     tips.Save();
class QueueDataIndexing {
public:
    /// Loads the queue saved under `saveName`, or starts it empty.
    QueueDataIndexing(std::string saveName, int lenghtMaxElements, int lenghtQueue);

    [[nodiscard]] const std::string& SaveName() const { return _saveName; }
    void SetSaveName(std::string saveName) { _saveName = std::move(saveName); }
    /// The newest entry; −1 when that place is empty, a new random pick when it is out of range.
    [[nodiscard]] int LastIndex();
    /// The oldest entry (−1 for an empty place or an empty queue).
    [[nodiscard]] int FirstIndex() const;
    [[nodiscard]] const std::vector<int>& QueueIndexing() const { return queueIndexing; }

    /// A random index not in the queue, written into it (plain random without a queue).
    int GetNewRandomIndexQueue();
    /// `index`, written into the queue when it may be (a new random pick when it is out of range).
    int GetNewIndexQueue(int index);
    /// The same, written without checks.
    int GetForceNewIndexQueue(int index);
    /// Puts `index` last, dropping the oldest; false for a negative index, without a queue, or when
    /// the index is already there.
    bool WriteInQueueIndex(int index);
    /// Puts `index` last, dropping the oldest, without checks.
    void ForceWriteInQueueIndex(int index);
    /// Steps the queue back: the newest entry is dropped and the front gets the old front minus 1
    /// (−1 when that was not above 0); false without a queue, with fewer than two places, or when
    /// the second-to-last place is empty.
    bool WritePrevStepQueueIndex();
    /// Every place empty.
    void ClearQueue();
    /// A fresh queue of lenghtQueue empty places.
    void NewQueue();
    void Save() const;
    /// Reads the saved queue, fitted to lenghtQueue places (the newest kept); false when nothing was saved.
    bool Load();
    /// One of the indexes not in the queue, uniformly; −1 when there is none.
    [[nodiscard]] int RandomValue();
    [[nodiscard]] static bool IsHaveIndex(int index, const std::vector<int>& arrayIndexing);

private:
    int QueueLength() const { return static_cast<int>(queueIndexing.size()); }

    std::string _saveName;
    int lenghtQueue;
    int lenghtMaxElements;
    std::vector<int> queueIndexing;
    bool isUseQueue;
    std::vector<int> trashIndexing;
};

} // namespace Orvelle::Core::Extensions
