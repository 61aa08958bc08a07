#pragma once

namespace Core::Configs::Meta {

/// One computed level of a table: what it adds to the stat and what it costs.
struct StatLevel {
    float Value = 0.0f;
    int Price = 0;

    bool operator==(const StatLevel&) const = default;
};

} // namespace Core::Configs::Meta
