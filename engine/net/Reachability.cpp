/*
 * Keeps one process-wide reachability value, which starts as local network, can be overridden, and
 * returns to that default on Reset; no network is probed.
 */
#include "engine/net/Reachability.h"

namespace Engine {

namespace {
constexpr NetworkReachability DesktopReachability = NetworkReachability::ReachableViaLocalNetwork;
NetworkReachability g_reachability = DesktopReachability;
} // namespace

NetworkReachability Reachability::InternetReachability() {
    return g_reachability;
}

void Reachability::SetInternetReachability(NetworkReachability reachability) {
    g_reachability = reachability;
}

void Reachability::Reset() {
    g_reachability = DesktopReachability;
}

} // namespace Engine
