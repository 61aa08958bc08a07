#pragma once

#include <string>

namespace Orvelle::Core {

/// The network probe's settings, a configuration asset.
struct NetworkSettings {
    /// The web server the probe sends its HEAD requests to.
    std::string EchoServer;

    template <class V>
    void Fields(V& v) {
        v("EchoServer", EchoServer);
    }
};

} // namespace Orvelle::Core
