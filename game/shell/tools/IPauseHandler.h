#pragma once

namespace Core::Pause {

/// Something the pause service stops and resumes.
class IPauseHandler {
public:
    virtual ~IPauseHandler() = default;
    virtual void SetPause(bool pause) = 0;
};

} // namespace Core::Pause
