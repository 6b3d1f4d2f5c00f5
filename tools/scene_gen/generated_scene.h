// A large, valid scene made from a seed: objects (each followed by its bones), lights and the
// camera, every item with a motion block of the same number of keys, and each object with as
// many envelope blocks of one channel as asked, of that number of keys too. The text is the one
// the module's writer produces, so reading and writing it again gives back the same bytes.
#pragma once

#include <cstdint>
#include <ostream>

namespace scenegen {

struct SceneShape {
  int32_t objects = 1000;
  int32_t bonesPerObject = 0;
  int32_t lights = 1;
  int32_t keysPerMotion = 100;
  int32_t envelopesPerObject = 0;
  uint64_t seed = 1;
};

// Items in the scene: every object with its bones, the lights and the camera.
int64_t itemCount(const SceneShape& shape);
// Rows in the editor: the items and the envelopes.
int64_t trackCount(const SceneShape& shape);
int64_t keyCount(const SceneShape& shape);

// Writes the scene; returns false when the stream failed.
bool writeGeneratedScene(const SceneShape& shape, std::ostream& out);

}  // namespace scenegen
