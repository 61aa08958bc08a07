#pragma once

namespace Engine {

/// Whether a query (overlap, ray) reports trigger colliders too.
enum class QueryTriggers { Collide, Ignore };

} // namespace Engine
