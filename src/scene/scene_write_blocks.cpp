#include "scene/scene_write_blocks.h"

#include "hostapi/host_services.h"

namespace {

int32_t countKeys(const Motion& motion) {
  int32_t count = 0;
  for (const MotionKey* key = motion.firstKey; key; key = key->next) ++count;
  return count;
}

void writeKey(SceneWriteBuffer& out, const MotionKey& key) {
  for (int channel = 0; channel < KL_SCENE_CHANNELS; ++channel) {
    out.fixed(key.values[channel]);
    out.text(" ");
  }
  out.lineBreak();
  out.text("  ");
  out.integer(key.frame);
  out.text(" ");
  out.integer(key.linear);
  for (double spline : {key.tension, key.continuity, key.bias}) {
    out.text(" ");
    out.fixed(spline);
  }
  out.lineBreak();
}

}  // namespace

const char* motionHeaderKeyword(int32_t itemType) {
  switch (itemType) {
    case ItemTypeObject: return "ObjectMotion";
    case ItemTypeLight: return "LightMotion";
    case ItemTypeCamera: return "CameraMotion";
    case ItemTypeBone: return "BoneMotion";
    default: return nullptr;
  }
}

void writeFrameLine(SceneWriteBuffer& out, const char* keyword, int32_t frame) {
  out.text(keyword);
  out.text(" ");
  out.integer(frame);
  out.lineBreak();
}

void writeMotionBlock(SceneWriteBuffer& out, const char* keyword, const Motion& motion) {
  out.text(keyword);
  out.text(" (unnamed)");
  out.lineBreak();
  out.text("  ");
  out.integer(KL_SCENE_CHANNELS);
  out.lineBreak();
  // The count written is that of the keys written, so the block always reads back whole.
  out.text("  ");
  out.integer(countKeys(motion));
  out.lineBreak();
  // These two blanks indent the first key's values line, or the end line when there is none.
  out.text("  ");
  for (const MotionKey* key = motion.firstKey; key; key = key->next) writeKey(out, *key);
  out.text("EndBehavior ");
  out.integer(motion.endBehavior);
  out.lineBreak();
}
