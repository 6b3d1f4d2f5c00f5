// The generated scenes that the in-process benchmarks open: many items of 200 keys each, or
// one item (the camera) holding every key.
#pragma once

#include <cstdint>
#include <string>

namespace benchscenes {

enum SceneKind : int64_t { ManyItems = 0, OneItem = 1 };

// The path of the scene of about `keys` keys of that kind, written into a fresh temporary
// folder of the run's own the first time the run asks for it.
std::string generatedSceneFile(int64_t keys, int64_t kind);

}  // namespace benchscenes
