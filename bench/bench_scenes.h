// The scenes that the benchmarks measure, in one place for the in-process and the whole-process
// benchmarks: every object with one bone, one light, the camera, 200 keys in every motion, in a
// small and a large size (the large one four times the keys of the small one).
#pragma once

#include <cstdint>

#include "scene_gen/generated_scene.h"

namespace bench {

inline constexpr scenegen::SceneShape kSceneShape = {
    .objects = 0, .bonesPerObject = 1, .lights = 1, .keysPerMotion = 200};
// 250 000 and 1 000 000 keys.
inline constexpr int32_t kSmallObjects = 624;
inline constexpr int32_t kLargeObjects = 2499;

inline scenegen::SceneShape sceneWithObjects(int32_t objects) {
  scenegen::SceneShape shape = kSceneShape;
  shape.objects = objects;
  return shape;
}

}  // namespace bench
