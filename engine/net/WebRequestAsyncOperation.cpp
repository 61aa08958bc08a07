/*
 * Marks the operation done before raising Completed, so handlers already see IsDone as true;
 * repeated calls do nothing.
 */
#include "engine/net/WebRequestAsyncOperation.h"

namespace Engine {

void WebRequestAsyncOperation::Finish() {
    if (_done) {
        return;
    }
    _done = true;
    Completed.Raise();
}

} // namespace Engine
