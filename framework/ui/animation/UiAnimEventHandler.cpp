/*
 * Counts the players of one request and runs its callback when the last has ended, or straight
 * after delivery if none is running.
 */
#include "framework/ui/animation/UiAnimEventHandler.h"

#include "framework/ui/animation/AnimTypeEvent.h"

namespace Orvelle::Core::Ui {

std::shared_ptr<UiAnimEventHandler> UiAnimEventHandler::Invoke(const AnimTypeEvent* changeButtonState,
                                                               AnimType type,
                                                               std::function<void()> callback) {
    auto handler = std::make_shared<UiAnimEventHandler>(std::move(callback));
    if (changeButtonState != nullptr) {
        // A first player that starts and ends at once takes the count from 0 to 1 and back before
        // the second is reached; the flag stops that 0 from completing the request.
        handler->_delivering = true;
        struct EndDelivery {
            UiAnimEventHandler& handler;
            ~EndDelivery() { handler._delivering = false; }
        } endDelivery{*handler};
        changeButtonState->Invoke(type, handler->CounterCallback());
    }
    if (handler->m_counter == 0) {
        handler->Complete();
    }
    return handler;
}

void UiAnimEventHandler::Counter(int count) {
    m_counter += count;
    if (m_counter == 0 && !_delivering) {
        Complete();
    }
}

PlayState UiAnimEventHandler::CounterCallback() {
    return [self = shared_from_this()](int count) { self->Counter(count); };
}

void UiAnimEventHandler::Complete() {
    if (_completed) {
        return;
    }
    // Marked and emptied before the call, so a callback that leads back here finds nothing to run.
    _completed = true;
    std::function<void()> callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) {
        callback();
    }
}

} // namespace Orvelle::Core::Ui
