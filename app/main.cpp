#include <cstdio>

#include "engine/runtime/Runtime.h"

int main() {
    Engine::Runtime runtime;
    runtime.RunFrames(1);
    std::puts("orvelle-arena: engine loop ran");
    return 0;
}
