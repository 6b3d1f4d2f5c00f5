// keyloom-scene-gen: writes a large valid scene for benchmarks and stress runs.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>

#include "scene_gen/generated_scene.h"
#include "tool_options.h"

namespace {

// The defaults repeat the initial values of SceneShape and the formula repeats keyCount(), so a
// change there belongs here too. With the defaults it gives (1000 x 1 + 1 + 1) x 100 = 100200
// keys.
constexpr std::string_view kUsage =
    "usage: keyloom-scene-gen [--objects N] [--bones N] [--lights N] [--keys N]\n"
    "                         [--envelopes N] [--seed N] [--output FILE]\n"
    "  --objects N  objects in the scene (default 1000)\n"
    "  --bones N    bones of each object (default 0)\n"
    "  --lights N   lights (default 1)\n"
    "  --keys N     keys of every motion (default 100)\n"
    "  --envelopes N  envelopes of one channel of each object, --keys keys each (default 0)\n"
    "  --seed N     seed of the key values; the same seed gives the same file (default 1)\n"
    "  --output F   file to write (default: standard output)\n"
    "Every item, the camera too, gets a motion of --keys keys: (objects x (1 + bones + envelopes)\n"
    "+ lights + 1) x keys keys in all, about 125 bytes each (an envelope's about 50).\n";

constexpr std::string_view kTool = "keyloom-scene-gen";

int usageError(std::string_view what) { return tooloptions::usageError(kTool, kUsage, what); }

}  // namespace

int main(int argc, char** argv) {
  scenegen::SceneShape shape;
  // Holds a view and no copy, so the option's characters must outlive the parsing.
  std::string_view outputPath;
  // Stores one option in the shape or the path. An empty result means that the option was taken,
  // any other is the message saying why not.
  const auto take = [&](std::string_view option, std::string_view value) -> std::string {
    bool valid = true;
    if (option == "--objects") {
      valid = tooloptions::parseNumber(value, shape.objects, 0);
    } else if (option == "--bones") {
      valid = tooloptions::parseNumber(value, shape.bonesPerObject, 0);
    } else if (option == "--lights") {
      valid = tooloptions::parseNumber(value, shape.lights, 0);
    } else if (option == "--keys") {
      valid = tooloptions::parseNumber(value, shape.keysPerMotion, 0);
    } else if (option == "--envelopes") {
      valid = tooloptions::parseNumber(value, shape.envelopesPerObject, 0);
    } else if (option == "--seed") {
      valid = tooloptions::parseNumber(value, shape.seed, uint64_t{0});
    } else if (option == "--output") {
      outputPath = value;
    } else {
      return "unknown option " + std::string(option);
    }
    return valid ? "" : "not a valid count for " + std::string(option) + ": " + std::string(value);
  };
  switch (tooloptions::parseOptions(argc, argv, kTool, kUsage, take)) {
    case tooloptions::Parsed::Help: return 0;
    case tooloptions::Parsed::Error: return 64;
    case tooloptions::Parsed::Run: break;
  }
  // The module numbers tracks and keys in 32 bits; a larger scene could not be read.
  if (scenegen::trackCount(shape) > INT32_MAX || scenegen::keyCount(shape) > INT32_MAX) {
    return usageError("the scene would hold more than 2147483647 items and envelopes, or keys");
  }

  // An empty --output value counts as no file and goes to standard output too.
  if (outputPath.empty()) {
    std::ios::sync_with_stdio(false);
    // The generator only hands its text to the stream, which may still hold some of it. Flushing
    // here lets a late write error reach the exit code.
    return scenegen::writeGeneratedScene(shape, std::cout) && std::cout.flush() ? 0 : 1;
  }
  // Binary mode keeps line ends as single newlines on Windows too, so the same shape and seed give
  // the same bytes.
  std::ofstream file(std::string(outputPath), std::ios::binary | std::ios::trunc);
  if (!file) {
    std::cerr << "keyloom-scene-gen: cannot create " << outputPath << "\n";
    return 1;
  }
  if (!scenegen::writeGeneratedScene(shape, file) || !file.flush()) {
    std::cerr << "keyloom-scene-gen: writing " << outputPath << " failed\n";
    return 1;
  }
  return 0;
}
