/*
 * Turns a scene shape and a seed into the text of a whole scene, in one forward pass. One Random
 * and one SceneText are handed by reference through the writing helpers, so the order of the calls
 * fixes both the text and the numbers drawn: adding, dropping or moving a draw changes the values
 * after it for the same seed. Motions and envelopes share the helpers for block start, key timing
 * and end behavior. The counting functions work from the shape alone and must stay in step with
 * the loops that write the blocks.
 */
#include "scene_gen/generated_scene.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace scenegen {
namespace {

// splitmix64: the same numbers on every platform and standard library.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    // Unsigned arithmetic wraps by definition, and the odd increment takes the state through all
    // 64-bit values before it repeats, so seed 0 works like the others.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Needs low <= high: with high one below low the divisor would be 0. For -30 to -1 the span is
  // 30, the remainder 0 to 29, and the result -30 to -1.
  int64_t between(int64_t low, int64_t high) {  // both ends included
    return low + static_cast<int64_t>(next() % static_cast<uint64_t>(high - low + 1));
  }

 private:
  uint64_t state_;
};

// Collects the text in a buffer and hands it to the stream in large pieces.
class SceneText {
 public:
  explicit SceneText(std::ostream& out) : out_(out), buffer_(kCapacity) {}

  SceneText& text(std::string_view s) {
    put(s.data(), s.size());
    return *this;
  }
  SceneText& integer(int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    put(digits, static_cast<size_t>(end - digits));
    return *this;
  }
  // A number given in millionths, written as "%f" writes that value: six decimals.
  SceneText& fixed(int64_t millionths) {
    // The sign is written apart because the whole part may be 0: -500000 gives "-", "0" and
    // ".500000", where a plain integer would lose the minus.
    if (millionths < 0) put("-", 1);
    // Negating after the cast to unsigned keeps the lowest 64-bit value from overflowing.
    uint64_t magnitude = millionths < 0 ? 0 - static_cast<uint64_t>(millionths)
                                        : static_cast<uint64_t>(millionths);
    integer(static_cast<int64_t>(magnitude / 1000000));
    char fraction[7] = {'.'};
    uint64_t rest = magnitude % 1000000;
    // Filled from the right so that leading zeros stay: 250 millionths become ".000250". The array
    // has no terminator and is written by its size.
    for (int i = 6; i >= 1; --i, rest /= 10) fraction[i] = static_cast<char>('0' + rest % 10);
    put(fraction, sizeof fraction);
    return *this;
  }
  void endLine() { put("\n", 1); }
  // No destructor does this, so it must be called after the last text. A failed stream stays
  // failed, which is why put() can ignore the result and the final call still reports an earlier
  // failure.
  bool flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
    return static_cast<bool>(out_);
  }

 private:
  static constexpr size_t kCapacity = size_t{1} << 20;

  void put(const char* text, size_t size) {
    if (used_ + size > buffer_.size()) flush();
    // The buffer has just been emptied here, so writing a piece larger than it directly keeps the
    // text in order.
    if (size > buffer_.size()) {
      out_.write(text, static_cast<std::streamsize>(size));
      return;
    }
    std::copy(text, text + size, buffer_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ += size;
  }

  std::ostream& out_;
  std::vector<char> buffer_;
  size_t used_ = 0;
};

// The end of a block's header line, its channel count and key count in the writer's layout: the
// first values line carries the two blanks written after the key count.
void writeBlockStart(SceneText& scene, std::string_view channels, int32_t keys) {
  scene.endLine();
  scene.text("  ").text(channels);
  scene.endLine();
  scene.text("  ").integer(keys);
  scene.endLine();
  scene.text("  ");
}

// A key's second line: its frame, linear and the spline's three numbers.
void writeKeyTiming(SceneText& scene, Random& random, int64_t frame) {
  // One draw picks at most one departure from the plain key: 0 sets linear, 1 to 3 set one spline
  // number each, and 4 to 7, half of the keys on average, leave all four at zero.
  const int64_t shape = random.between(0, 7);
  scene.text("  ").integer(frame).text(" ").integer(shape == 0 ? 1 : 0).text(" ");
  scene.fixed(shape == 1 ? -500000 : 0).text(" ");
  scene.fixed(shape == 2 ? 250000 : 0).text(" ");
  scene.fixed(shape == 3 ? -750000 : 0);
  scene.endLine();
}

void writeEndBehavior(SceneText& scene, Random& random) {
  scene.text("EndBehavior ").integer(random.between(0, 2));
  scene.endLine();
}

void writeMotion(SceneText& scene, Random& random, std::string_view header, int32_t keys) {
  scene.text(header).text(" (unnamed)");
  writeBlockStart(scene, "9", keys);
  // About one motion in ten starts before frame 0. The steps of 1 to 6 below keep the frames
  // strictly rising, with no duplicates.
  int64_t frame = random.between(0, 9) == 0 ? random.between(-30, -1) : 0;
  // Drawn once a motion, so its keys either all get random scales or all stay at 1.000000.
  const bool scaled = random.between(0, 3) == 0;
  for (int32_t k = 0; k < keys; ++k) {
    for (int c = 0; c < 3; ++c) scene.fixed(random.between(-9999999, 9999999)).text(" ");
    for (int c = 0; c < 3; ++c) scene.fixed(random.between(-180000000, 180000000)).text(" ");
    for (int c = 0; c < 3; ++c) scene.fixed(scaled ? random.between(500000, 2000000) : 1000000).text(" ");
    scene.endLine();
    writeKeyTiming(scene, random, frame);
    frame += random.between(1, 6);
  }
  writeEndBehavior(scene, random);
}

// An object's envelope of one channel, with a value from 0 to 1 a key (a dissolve, a morph),
// written right after its motion block, inside its section.
void writeEnvelope(SceneText& scene, Random& random, int32_t envelope, int32_t keys) {
  static constexpr std::string_view kHeaders[] = {
      "ObjDissolve (envelope)", "MorphAmount (envelope)", "PolygonSize (envelope)"};
  // The names repeat after three: a fourth envelope is an ObjDissolve again.
  scene.text(kHeaders[envelope % 3]);
  writeBlockStart(scene, "1", keys);
  int64_t frame = 0;
  for (int32_t k = 0; k < keys; ++k) {
    scene.fixed(random.between(0, 1000000)).text(" ");
    scene.endLine();
    writeKeyTiming(scene, random, frame);
    frame += random.between(1, 6);
  }
  writeEndBehavior(scene, random);
}

void writeShow(SceneText& scene, Random& random, std::string_view keyword) {
  scene.text(keyword).text(" 1 ").integer(random.between(1, 7));
  scene.endLine();
}

// Objects form a tree: each object after the first few hangs under an earlier one.
void writeObjectParent(SceneText& scene, Random& random, int32_t object) {
  // Objects count from 1, and a parent's number is always lower than the object's own, so the tree
  // has no cycles: object 5 gets one of 1 to 4.
  if (object <= 4) return;
  scene.text("ParentObject ").integer(random.between(1, object - 1));
  scene.endLine();
}

}  // namespace

int64_t itemCount(const SceneShape& shape) {
  // Widened before multiplying, so that large 32-bit counts do not overflow. The last 1 is the
  // camera.
  return int64_t{shape.objects} * (1 + int64_t{shape.bonesPerObject}) + shape.lights + 1;
}

int64_t trackCount(const SceneShape& shape) {
  return itemCount(shape) + int64_t{shape.objects} * shape.envelopesPerObject;
}

int64_t keyCount(const SceneShape& shape) { return trackCount(shape) * shape.keysPerMotion; }

bool writeGeneratedScene(const SceneShape& shape, std::ostream& out) {
  Random random(shape.seed);
  SceneText scene(out);
  scene.text("LWSC");
  scene.endLine();
  scene.text("1");
  scene.endLine();
  scene.endLine();
  scene.text("FirstFrame 0");
  scene.endLine();
  // Keys lie 3.5 frames apart on average, so motions can run past this frame: 100 keys give 300,
  // while the last key falls near 346.
  scene.text("LastFrame ").integer(std::max<int64_t>(60, int64_t{shape.keysPerMotion} * 3));
  scene.endLine();
  scene.text("FramesPerSecond 30");
  scene.endLine();
  scene.endLine();

  for (int32_t object = 1; object <= shape.objects; ++object) {
    if (object % 5 == 0) {
      scene.text("AddNullObject Group_").integer(object);
    } else {
      scene.text("LoadObject Objects/Generated/Part_").integer(object).text(".lwo");
    }
    scene.endLine();
    writeShow(scene, random, "ShowObject");
    writeMotion(scene, random, "ObjectMotion", shape.keysPerMotion);
    for (int32_t envelope = 0; envelope < shape.envelopesPerObject; ++envelope) {
      writeEnvelope(scene, random, envelope, shape.keysPerMotion);
    }
    writeObjectParent(scene, random, object);
    scene.text("ShadowOptions 7");
    scene.endLine();
    for (int32_t bone = 1; bone <= shape.bonesPerObject; ++bone) {
      scene.text("AddBone");
      scene.endLine();
      scene.text("BoneName Bone_").integer(object).text("_").integer(bone);
      scene.endLine();
      writeShow(scene, random, "ShowBone");
      writeMotion(scene, random, "BoneMotion", shape.keysPerMotion);
      // The bones of an object form a chain: bone 3 names bone 2, and the first names none.
      if (bone > 1) {
        scene.text("ParentObject ").integer(bone - 1);
        scene.endLine();
      }
      scene.text("BoneActive 1");
      scene.endLine();
    }
  }
  for (int32_t light = 1; light <= shape.lights; ++light) {
    scene.text("AddLight");
    scene.endLine();
    scene.text("LightName Light_").integer(light);
    scene.endLine();
    writeShow(scene, random, "ShowLight");
    writeMotion(scene, random, "LightMotion", shape.keysPerMotion);
    // Without objects the draw from 1 to 0 would divide by zero, so the lights then stay without a
    // parent.
    if (shape.objects > 0 && light % 2 == 0) {
      scene.text("ParentObject ").integer(random.between(1, shape.objects));
      scene.endLine();
    }
    scene.text("LgtIntensity 1.0");
    scene.endLine();
  }
  writeShow(scene, random, "ShowCamera");
  writeMotion(scene, random, "CameraMotion", shape.keysPerMotion);
  scene.text("ZoomFactor 3.2");
  scene.endLine();
  return scene.flush();
}

}  // namespace scenegen
