/* "EnvelopeHandler": motions, their keys, and the handler's motion panel. */
#ifndef KEYLOOM_HOSTAPI_ENVELOPE_HANDLER_H
#define KEYLOOM_HOSTAPI_ENVELOPE_HANDLER_H

#include <stddef.h>
#include <stdint.h>

#include "abi_check.h"
#include "panel_services.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KL_KEY_VALUE_PLACES 16
/* The place after the last channel holds the key's mark, so at most 15 channels fit. */
#define KL_MAX_CHANNELS (KL_KEY_VALUE_PLACES - 1)
#define KL_SCENE_CHANNELS 9

/* One key. The module allocates every key with std::calloc or std::malloc; once handed to
 * insertKey the handler owns it and releases it with std::free. */
typedef struct MotionKey MotionKey;
struct MotionKey {
  MotionKey *prev;
  MotionKey *next;
  double values[KL_KEY_VALUE_PLACES]; /* channels, then the mark: 1.0 marked, 0.0 not */
  double tension;
  double continuity;
  double bias;
  int32_t linear;
  int32_t frame;
};

/* The fields of a motion that both sides use; the handler's own record may be longer. */
typedef struct Motion {
  MotionKey *firstKey;
  int32_t keyCount;
  int32_t lastKeyFrame;
  int32_t channelCount;
  int32_t endBehavior;
} Motion;

typedef struct MotionChannelDesc {
  const char *name;
  float minimum;
  float maximum;
} MotionChannelDesc;

#define KL_MOTION_PANEL_CHANNELS 9

/* What editMotion is given: the panel services, a title, the channels and a null name. */
typedef struct MotionPanelDesc {
  PanelServices *panels;
  const char *title;
  MotionChannelDesc channels[KL_MOTION_PANEL_CHANNELS];
  const char *end; /* always null: no further channel */
} MotionPanelDesc;

/* editMotion results besides "keep the edits". */
#define KL_EDIT_DISCARD 0
#define KL_EDIT_REMOVE (-1)

typedef struct EnvelopeHandler {
  void (*unused0)(void);
  Motion *(*newMotion)(int32_t *info);
  void (*freeMotion)(Motion *motion); /* null: nothing */
  int32_t (*copyMotion)(const Motion *source, Motion *target); /* 0: copied */
  void (*unused4)(void);
  void (*unused5)(void);
  void (*unused6)(void);
  int32_t (*editMotion)(Motion *motion, const MotionPanelDesc *description);
  void (*unused8)(void);
  void (*unused9)(void);
  void (*unused10)(void);
  void (*insertKey)(Motion *motion, MotionKey *key);
  void (*unused12)(void);
  void (*removeKey)(MotionKey *key); /* does not change keyCount */
} EnvelopeHandler;

#if KL_HOST_ABI_32
KL_STATIC_ASSERT(sizeof(MotionKey) == 168, "key record is 168 bytes");
KL_STATIC_ASSERT(offsetof(MotionKey, values) == 8, "values at 8");
KL_STATIC_ASSERT(offsetof(MotionKey, tension) == 136, "tension at 136");
KL_STATIC_ASSERT(offsetof(MotionKey, continuity) == 144, "continuity at 144");
KL_STATIC_ASSERT(offsetof(MotionKey, bias) == 152, "bias at 152");
KL_STATIC_ASSERT(offsetof(MotionKey, linear) == 160, "linear at 160");
KL_STATIC_ASSERT(offsetof(MotionKey, frame) == 164, "frame at 164");
KL_STATIC_ASSERT(offsetof(Motion, firstKey) == 0, "firstKey at 0");
KL_STATIC_ASSERT(offsetof(Motion, keyCount) == 4, "keyCount at 4");
KL_STATIC_ASSERT(offsetof(Motion, lastKeyFrame) == 8, "lastKeyFrame at 8");
KL_STATIC_ASSERT(offsetof(Motion, channelCount) == 12, "channelCount at 12");
KL_STATIC_ASSERT(offsetof(Motion, endBehavior) == 16, "endBehavior at 16");
KL_STATIC_ASSERT(sizeof(MotionChannelDesc) == 12, "channel entry: name, two floats");
KL_STATIC_ASSERT(offsetof(MotionPanelDesc, channels) == 8, "channels follow title");
KL_STATIC_ASSERT(offsetof(MotionPanelDesc, end) == 116, "end word after nine entries");
KL_STATIC_ASSERT(sizeof(MotionPanelDesc) == 120, "packed: no gaps");
KL_STATIC_ASSERT(offsetof(EnvelopeHandler, insertKey) == 44, "insertKey is slot 11");
KL_STATIC_ASSERT(offsetof(EnvelopeHandler, removeKey) == 52, "removeKey is slot 13");
#endif

#ifdef __cplusplus
}
#endif

#endif
