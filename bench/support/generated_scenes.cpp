/*
 * Makes generated scene files on request and hands back their paths. The first request for a key
 * count and kind is turned into a scene shape, written to a temporary folder and remembered by
 * that pair. Later requests for the same pair cost only a lookup.
 */
#include "support/generated_scenes.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "entry/temp_folder.h"
#include "scene_gen/generated_scene.h"

namespace fs = std::filesystem;

namespace benchscenes {
namespace {

scenegen::SceneShape shapeOf(int64_t keys, int64_t kind) {
  scenegen::SceneShape shape;
  if (kind == OneItem) {
    shape.objects = 0;
    shape.lights = 0;
    shape.keysPerMotion = static_cast<int32_t>(keys);  // the camera's
    return shape;
  }
  shape.bonesPerObject = 1;
  shape.lights = 1;
  shape.keysPerMotion = 200;
  const int64_t items = keys / shape.keysPerMotion;
  // Takes off the light and the camera, then counts each object with its bone: 250000 keys give
  // 1250 items and (1250 - 1 - 1) / 2 = 624 objects.
  shape.objects = static_cast<int32_t>((items - shape.lights - 1) / (1 + shape.bonesPerObject));
  return shape;
}

}  // namespace

std::string generatedSceneFile(int64_t keys, int64_t kind) {
  static std::map<std::pair<int64_t, int64_t>, std::string> made;
  auto found = made.find({keys, kind});
  if (found != made.end()) return found->second;
  // A fresh folder of this run's own, removed when the program ends: runs side by side never
  // share their scenes.
  static const TempFolder folder;
  const fs::path path =
      folder.file("scene-" + std::to_string(keys) + (kind == OneItem ? "-one" : "-many") + ".lws");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  scenegen::writeGeneratedScene(shapeOf(keys, kind), out);
  return made.emplace(std::make_pair(keys, kind), path.string()).first->second;
}

}  // namespace benchscenes
