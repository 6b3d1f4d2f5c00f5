// What each kind of item looks like in a scene file, for the reader and the writer alike.
#pragma once

#include <cstdint>
#include <string_view>

#include "hostapi/host_services.h"

struct ItemKind {
  int32_t itemType;  // ItemType
  // The words that a start line of the kind begins with; none for the camera, whose motion
  // header starts it.
  std::string_view startWords[2];
  std::string_view showWord;      // the line that gives the item's colour
  std::string_view motionHeader;  // the first word of the motion block
  // Shown first when the file ends between the item's start line and its motion header.
  const char* endedReport;
};

inline constexpr ItemKind kItemKinds[] = {
    {ItemTypeObject, {"LoadObject", "AddNullObject"}, "ShowObject", "ObjectMotion", "1"},
    {ItemTypeBone, {"AddBone"}, "ShowBone", "BoneMotion", "2"},
    {ItemTypeLight, {"AddLight"}, "ShowLight", "LightMotion", "3"},
    {ItemTypeCamera, {}, "ShowCamera", "CameraMotion", nullptr},
};
// The first characters of every start word above: the count of items passes over lines that
// begin with neither.
inline constexpr char kStartWordFirsts[] = {'L', 'A'};
inline constexpr const ItemKind& kCameraKind = kItemKinds[3];
static_assert(kCameraKind.itemType == ItemTypeCamera);

// The kind whose start line `line` is (an object, a bone or a light); null for any other line.
const ItemKind* itemKindStartedBy(std::string_view line);

// The kind of `itemType`; null for a number that is no kind.
const ItemKind* itemKindOf(int32_t itemType);
