// A large, valid scene made from a seed: objects (each followed by its bones), lights and the
// camera, every item with a motion block of the same number of keys. The text is the one the
// module's writer produces, so reading and writing it again gives back the same bytes.
#pragma once

#include <cstdint>
#include <ostream>

namespace scenegen {

struct SceneShape {
  int32_t objects = 1000;
  int32_t bonesPerObject = 0;
  int32_t lights = 1;
  int32_t keysPerMotion = 100;
  uint64_t seed = 1;
};

// Items in the scene: every object with its bones, the lights and the camera.
int64_t itemCount(const SceneShape& shape);
int64_t keyCount(const SceneShape& shape);

// Writes the scene; returns false when the stream failed.
bool writeGeneratedScene(const SceneShape& shape, std::ostream& out);

}  // namespace scenegen
