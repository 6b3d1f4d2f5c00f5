/* Compile-time layout checks that work from both C and C++. */
#ifndef KEYLOOM_HOSTAPI_ABI_CHECK_H
#define KEYLOOM_HOSTAPI_ABI_CHECK_H

#include <stdint.h>

#ifdef __cplusplus
#define KL_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define KL_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

/* The real host is a 32-bit program: there the record layouts are fixed byte for byte. */
#if defined(_WIN32) && !defined(_WIN64)
#define KL_HOST_ABI_32 1
#elif UINTPTR_MAX == 0xffffffffu
#define KL_HOST_ABI_32 1
#else
#define KL_HOST_ABI_32 0
#endif

#endif
