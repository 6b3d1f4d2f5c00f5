#include "module_allocations.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace alloc_faults {
namespace {

struct AddressRange {
  uintptr_t begin = UINTPTR_MAX;
  uintptr_t end = 0;
  bool holds(const void* address) const {
    const auto at = reinterpret_cast<uintptr_t>(address);
    return at >= begin && at < end;
  }
};

AddressRange g_module;   // the module's shared library
AddressRange g_program;  // this program: the host, the watch, the tests
bool g_rangesKnown = false;

bool g_armed = false;
bool g_inHook = false;  // the hook's own calls (the stack walk) never count
int64_t g_count = 0;
int64_t g_failAt = 0;
void* g_failedCaller = nullptr;
bool g_failedThrowing = false;
// The module's frames at the failed call, innermost first.
void* g_failedFrames[16];
int g_failedDepth = 0;

AddressRange loadedRange(const dl_phdr_info& info) {
  AddressRange range;
  for (int i = 0; i < info.dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info.dlpi_phdr[i];
    if (header.p_type != PT_LOAD) continue;
    range.begin = std::min<uintptr_t>(range.begin, info.dlpi_addr + header.p_vaddr);
    range.end = std::max<uintptr_t>(range.end, info.dlpi_addr + header.p_vaddr + header.p_memsz);
  }
  return range;
}

bool endsWith(const char* text, const char* end) {
  const std::size_t length = std::strlen(text);
  const std::size_t endLength = std::strlen(end);
  return length >= endLength && std::strcmp(text + length - endLength, end) == 0;
}

int noteRange(dl_phdr_info* info, std::size_t, void*) {
  const char* name = info->dlpi_name != nullptr ? info->dlpi_name : "";
  // The program comes first, without a name.
  if (*name == '\0' && g_program.end == 0) g_program = loadedRange(*info);
  if (endsWith(name, "/" KEYLOOM_ALLOC_MODULE)) g_module = loadedRange(*info);
  return 0;
}

void findRanges() {
  if (g_rangesKnown) return;
  dl_iterate_phdr(noteRange, nullptr);
  if (g_module.end == 0 || g_program.end == 0) std::abort();  // the build is not what it says
  g_rangesKnown = true;
}

enum class Code { Module, Program, Runtime };

Code codeAt(const void* address) {
  if (g_module.holds(address)) return Code::Module;
  if (g_program.holds(address)) return Code::Program;
  return Code::Runtime;  // the C++ runtime and the C library
}

// The module's code that asked for memory through `returnAddress` (the caller of operator
// new), or null when the nearest caller outside the runtime is not the module.
void* moduleCaller(void* returnAddress) {
  switch (codeAt(returnAddress)) {
    case Code::Module: return returnAddress;
    case Code::Program: return nullptr;
    case Code::Runtime: break;
  }
  // Called from inside the runtime (a std::string growing): walk out to its caller.
  void* frames[128];
  const int depth = backtrace(frames, 128);
  const auto from = std::find(frames, frames + depth, returnAddress);
  for (auto frame = from; frame < frames + depth; ++frame) {
    switch (codeAt(*frame)) {
      case Code::Module: return *frame;
      case Code::Program: return nullptr;
      case Code::Runtime: break;
    }
  }
  return nullptr;
}

template <typename Function>
Function next(const char* name) {
  void* found = dlsym(RTLD_NEXT, name);
  if (found == nullptr) std::abort();
  return reinterpret_cast<Function>(found);
}

}  // namespace

void arm(int64_t failAt) {
  findRanges();
  g_count = 0;
  g_failAt = failAt;
  g_failedCaller = nullptr;
  g_failedThrowing = false;
  g_failedDepth = 0;
  g_armed = true;
}

void disarm() { g_armed = false; }

int64_t moduleAllocations() { return g_count; }

bool failed() { return g_failedCaller != nullptr; }

bool failedThrowing() { return g_failedThrowing; }

namespace {

// The function at `address` in the module's library, without its parameters; for a function
// local to a file (not among the dynamic symbols) its offset in the library, for addr2line.
std::string functionAt(void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0) return "?";
  const auto offset =
      reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase);
  char place[64];
  std::snprintf(place, sizeof place, KEYLOOM_ALLOC_MODULE "+0x%lx",
                static_cast<unsigned long>(offset));
  if (info.dli_sname == nullptr) return place;
  int status = 0;
  char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : info.dli_sname;
  std::free(demangled);
  if (name.starts_with("std::")) return place;  // a template of the library: the caller says more
  return name.substr(0, name.find('('));
}

}  // namespace

std::string failedSite() {
  std::string site;
  for (int i = 0; i < g_failedDepth; ++i) site += (i ? " < " : "") + functionAt(g_failedFrames[i]);
  return site;
}

namespace {

void noteModuleFrames() {
  void* frames[128];
  const int depth = backtrace(frames, 128);
  g_failedDepth = 0;
  for (int i = 0; i < depth && g_failedDepth < 16; ++i) {
    if (codeAt(frames[i]) == Code::Module) g_failedFrames[g_failedDepth++] = frames[i];
  }
}

}  // namespace

// Counts an allocation of the module's code at `caller`; true when it is the one to fail.
bool failModuleCall(void* caller, bool throwing = false) {
  if (!g_armed || ++g_count != g_failAt) return false;
  g_failedCaller = caller;
  g_failedThrowing = throwing;
  const bool inHook = std::exchange(g_inHook, true);
  noteModuleFrames();
  g_inHook = inHook;
  return true;
}

// Whether the operator new call made through `returnAddress` is the module's one to fail.
bool failHere(void* returnAddress, bool throwing) {
  if (!g_armed || g_inHook) return false;
  g_inHook = true;
  void* caller = moduleCaller(returnAddress);
  g_inHook = false;
  return caller != nullptr && failModuleCall(caller, throwing);
}

}  // namespace alloc_faults

// The module's library is linked with its C allocation calls renamed to these (the key records
// it hands to the envelope handler): every call counts.
extern "C" void* __wrap_malloc(std::size_t size) {
  return alloc_faults::failModuleCall(__builtin_return_address(0)) ? nullptr : std::malloc(size);
}

extern "C" void* __wrap_calloc(std::size_t count, std::size_t size) {
  return alloc_faults::failModuleCall(__builtin_return_address(0)) ? nullptr
                                                                   : std::calloc(count, size);
}

extern "C" void* __wrap_realloc(void* block, std::size_t size) {
  return alloc_faults::failModuleCall(__builtin_return_address(0)) ? nullptr
                                                                   : std::realloc(block, size);
}

// The replaceable forms the module can reach (it allocates nothing over-aligned); each passes
// on to the one it replaces (the sanitizers' or the runtime's) unless its call is the one to
// fail.
void* operator new(std::size_t size) {
  static const auto passOn = alloc_faults::next<void* (*)(std::size_t)>("_Znwm");
  if (alloc_faults::failHere(__builtin_return_address(0), true)) throw std::bad_alloc();
  return passOn(size);
}

void* operator new[](std::size_t size) {
  static const auto passOn = alloc_faults::next<void* (*)(std::size_t)>("_Znam");
  if (alloc_faults::failHere(__builtin_return_address(0), true)) throw std::bad_alloc();
  return passOn(size);
}

void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
  static const auto passOn =
      alloc_faults::next<void* (*)(std::size_t, const std::nothrow_t&)>("_ZnwmRKSt9nothrow_t");
  if (alloc_faults::failHere(__builtin_return_address(0), false)) return nullptr;
  return passOn(size, tag);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  static const auto passOn =
      alloc_faults::next<void* (*)(std::size_t, const std::nothrow_t&)>("_ZnamRKSt9nothrow_t");
  if (alloc_faults::failHere(__builtin_return_address(0), false)) return nullptr;
  return passOn(size, tag);
}
