#include "engine/runtime/Runtime.h"

#include <cstdio>

int main() {
    Engine::Runtime runtime;
    runtime.RunFrames(1);
    std::puts("orvelle-arena: engine loop ran");
    return 0;
}
