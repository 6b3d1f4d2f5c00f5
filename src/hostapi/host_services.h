/* Layout's plain services: messages, the Layout function table and the item lists. */
#ifndef KEYLOOM_HOSTAPI_HOST_SERVICES_H
#define KEYLOOM_HOSTAPI_HOST_SERVICES_H

#include <stdint.h>

#include "abi_check.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KL_GLOBAL_INFO_MESSAGES "Info Messages"
#define KL_GLOBAL_PANEL_SERVICES "LWPanelServices"
#define KL_GLOBAL_ITEM_INFO "LW Item Info 2"
#define KL_GLOBAL_ENVELOPE_HANDLER "EnvelopeHandler"

/* "Info Messages": slot 1 shows an error with a first and an optional second line. */
typedef struct InfoMessages {
  void (*unused0)(void);
  void (*showError)(const char *first, const char *second);
} InfoMessages;

/* The Layout function table handed to the entry call: slot 1 loads a scene, 0 on failure. */
typedef struct LayoutFunctions {
  void (*unused0)(void);
  int32_t (*loadScene)(const char *path, const char *name);
} LayoutFunctions;

/* Opaque host item identifier; 0 means no item. Only ever compared for equality. */
typedef uintptr_t ItemId;

/* Item kinds; also the kinds that firstItem walks. */
typedef enum ItemType {
  ItemTypeObject = 0,
  ItemTypeLight = 1,
  ItemTypeCamera = 2,
  ItemTypeBone = 3
} ItemType;

/* "LW Item Info 2": the host's item lists. A list ends with 0. */
typedef struct ItemInfo {
  ItemId (*firstItem)(int32_t type, ItemId parent);
  ItemId (*nextItem)(ItemId item);
  void (*unused2)(void);
  void (*unused3)(void);
  ItemId (*parentOf)(ItemId item);
  void (*unused5)(void);
  void (*unused6)(void);
  void (*unused7)(void);
  const char *(*nameOf)(ItemId item);
} ItemInfo;

#if KL_HOST_ABI_32
KL_STATIC_ASSERT(sizeof(InfoMessages) == 8, "two slots");
KL_STATIC_ASSERT(sizeof(LayoutFunctions) == 8, "two slots");
KL_STATIC_ASSERT(sizeof(ItemInfo) == 36, "nine slots");
KL_STATIC_ASSERT(sizeof(ItemId) == 4, "item identifiers are 32 bits");
#endif

#ifdef __cplusplus
}
#endif

#endif
