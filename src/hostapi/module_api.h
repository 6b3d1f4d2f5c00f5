/* The module descriptor and the entry call through which the host starts a server. */
#ifndef KEYLOOM_HOSTAPI_MODULE_API_H
#define KEYLOOM_HOSTAPI_MODULE_API_H

#include <stdint.h>

#include "abi_check.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KL_MODULE_SYNC_WORD 0x04121994u
#define KL_MODULE_DESCRIPTOR_VERSION 2u
#define KL_MODULE_MACHINE_CODE 0x300u
#define KL_HOST_INTERFACE_VERSION 1

/* Returns the service table registered under `name`, or null. `use` is always 0 here. */
typedef void *(*GlobalLookup)(const char *name, int32_t use);

/* The entry function of a server: 0 the run took place, 1 wrong interface version,
 * 2 a required service is missing. */
typedef int32_t (*ServerEntry)(int32_t version, GlobalLookup globalLookup, void *localTable,
                               void *serverData);

typedef struct ServerRecord {
  const char *className;
  const char *serverName;
  ServerEntry entry;
} ServerRecord;

typedef struct ModuleDescriptor {
  uint32_t syncWord;
  uint32_t descriptorVersion;
  uint32_t machineCode;
  int32_t (*startup)(void); /* nonzero: the module may be used */
  void (*shutdown)(void);
  const ServerRecord *servers; /* ends with a record of three nulls */
} ModuleDescriptor;

#if KL_HOST_ABI_32
KL_STATIC_ASSERT(sizeof(ModuleDescriptor) == 24, "module descriptor is six 32-bit words");
KL_STATIC_ASSERT(sizeof(ServerRecord) == 12, "server record is three pointers");
#endif

/* The exported data symbol's name, as the host looks it up. */
#define KL_MODULE_DESCRIPTOR_SYMBOL "_mod_descrip"

#ifdef __cplusplus
}
#endif

#endif
