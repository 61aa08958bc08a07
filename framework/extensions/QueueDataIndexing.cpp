/*
 * Keeps recent picks in a vector of fixed length that works as a sliding window: a write shifts it
 * by one place and fills the back, so the front is the oldest entry. Random picks are drawn from
 * the indexes outside this window and then written into it, which is what prevents early repeats.
 * The constructor loads the stored window, and later changes stay in memory until Save is called.
 */
#include "framework/extensions/QueueDataIndexing.h"

#include "engine/core/Random.h"
#include "framework/data/Data.h"

#include <algorithm>

namespace Orvelle::Core::Extensions {

// The this-> prefix selects the clamped members over the raw parameters of the same name. A queue
// shorter than the element count leaves a free index to draw: 5 elements and 3 places leave at
// least 2.
QueueDataIndexing::QueueDataIndexing(std::string saveName, int lenghtMaxElements, int lenghtQueue)
    : _saveName(std::move(saveName)), lenghtQueue(std::max(lenghtQueue, 0)),
      lenghtMaxElements(std::max(lenghtMaxElements, 0)),
      isUseQueue(this->lenghtQueue > 0 && this->lenghtQueue < this->lenghtMaxElements) {
    // A failed Load leaves zeros, which would count index 0 as recently picked, so they are turned
    // into empty places.
    if (!Load()) {
        ClearQueue();
    }
}

int QueueDataIndexing::LastIndex() {
    if (queueIndexing.empty() || queueIndexing.back() < 0) {
        return -1;
    }
    // A stored index can exceed a smaller element count. The replacement pick is also written to
    // the queue, so this getter can change it.
    if (queueIndexing.back() >= lenghtMaxElements) {
        return GetNewRandomIndexQueue();
    }
    return queueIndexing.back();
}

int QueueDataIndexing::FirstIndex() const {
    return queueIndexing.empty() ? -1 : queueIndexing.front();
}

int QueueDataIndexing::GetNewRandomIndexQueue() {
    if (!isUseQueue) {
        return lenghtMaxElements > 0 ? Engine::Random::Range(0, lenghtMaxElements) : -1;
    }
    int index = RandomValue();
    WriteInQueueIndex(index);
    return index;
}

int QueueDataIndexing::GetNewIndexQueue(int index) {
    if (index >= lenghtMaxElements) {
        return GetNewRandomIndexQueue();
    }
    // The write is refused when the index is already queued, yet the index is still returned.
    WriteInQueueIndex(index);
    return index;
}

int QueueDataIndexing::GetForceNewIndexQueue(int index) {
    if (index >= lenghtMaxElements) {
        return GetNewRandomIndexQueue();
    }
    ForceWriteInQueueIndex(index);
    return index;
}

bool QueueDataIndexing::WriteInQueueIndex(int index) {
    if (index < 0 || !isUseQueue || IsHaveIndex(index, queueIndexing)) {
        return false;
    }
    ForceWriteInQueueIndex(index);
    return true;
}

void QueueDataIndexing::ForceWriteInQueueIndex(int index) {
    if (queueIndexing.empty()) {
        return;
    }
    // Writing 4 into [1, 2, 3] rotates it to [2, 3, 1], then overwrites the back to give [2, 3,
    // 4].
    std::rotate(queueIndexing.begin(), queueIndexing.begin() + 1, queueIndexing.end());
    queueIndexing.back() = index;
}

bool QueueDataIndexing::WritePrevStepQueueIndex() {
    if (!isUseQueue || QueueLength() < 2 || queueIndexing[queueIndexing.size() - 2] < 0) {
        return false;
    }
    int first = queueIndexing.front();
    // [2, 3, 4] rotates to [4, 2, 3], and the front becomes 2 - 1, giving [1, 2, 3]. The entry
    // dropped earlier is not stored, so the front is only derived from its neighbour.
    std::rotate(queueIndexing.rbegin(), queueIndexing.rbegin() + 1, queueIndexing.rend());
    queueIndexing.front() = first > 0 ? first - 1 : -1;
    return true;
}

void QueueDataIndexing::ClearQueue() {
    std::fill(queueIndexing.begin(), queueIndexing.end(), -1);
}

void QueueDataIndexing::NewQueue() {
    queueIndexing.assign(static_cast<size_t>(lenghtQueue), -1);
}

void QueueDataIndexing::Save() const {
    Ui::Data::Save(queueIndexing, _saveName);
}

bool QueueDataIndexing::Load() {
    std::vector<int> saved = Ui::Data::Get<std::vector<int>>(_saveName);
    if (saved.empty()) {
        queueIndexing.assign(static_cast<size_t>(lenghtQueue), 0);
        return false;
    }
    NewQueue();
    size_t kept = std::min(saved.size(), queueIndexing.size());
    // Both ranges are aligned at their ends: [1, 2, 3, 4, 5] fitted to 3 places gives [3, 4, 5],
    // and [1, 2] gives [-1, 1, 2].
    std::copy(saved.end() - static_cast<std::ptrdiff_t>(kept), saved.end(),
              queueIndexing.end() - static_cast<std::ptrdiff_t>(kept));
    return true;
}

int QueueDataIndexing::RandomValue() {
    trashIndexing.clear();
    for (int i = 0; i < lenghtMaxElements; ++i) {
        if (!IsHaveIndex(i, queueIndexing)) {
            trashIndexing.push_back(i);
        }
    }
    if (trashIndexing.empty()) {
        return -1;
    }
    return trashIndexing[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(trashIndexing.size())))];
}

bool QueueDataIndexing::IsHaveIndex(int index, const std::vector<int>& arrayIndexing) {
    return std::find(arrayIndexing.begin(), arrayIndexing.end(), index) != arrayIndexing.end();
}

} // namespace Orvelle::Core::Extensions
