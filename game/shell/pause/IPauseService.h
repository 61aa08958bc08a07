#pragma once

namespace Core::Pause {

class IPauseHandler;

/// Pauses and resumes a registered set of gameplay objects together. It keeps no pause state: two
/// Pause calls and one Unpause leave every handler resumed.
class IPauseService {
public:
    virtual ~IPauseService() = default;

    /// SetPause(true) on every handler, in registration order.
    virtual void Pause() = 0;
    /// SetPause(false) on every handler, in registration order.
    virtual void Unpause() = 0;
    /// Appends the handler (a second registration makes it hear everything twice); it is not told
    /// the current state.
    virtual void Register(IPauseHandler& handler) = 0;
    /// Removes the first registration of the handler; nothing when there is none.
    virtual void Unregister(IPauseHandler& handler) = 0;
};

} // namespace Core::Pause
