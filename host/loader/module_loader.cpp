/*
 * Brings a module from a path to a running state and finds its servers. load opens the library,
 * looks up the descriptor symbol, checks the descriptor and calls startup, and only then creates a
 * LoadedModule. That object owns the library, and its descriptor pointer leads into it, so the
 * pointer is good only while the library stays open.
 */
#include "loader/module_loader.h"

#include <cstdio>
#include <cstring>

#include "transcript/transcript.h"

namespace host {
namespace {

constexpr const char* kGenericClass = "LayoutGeneric";

std::string hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(value));
  return text;
}

// What is wrong with the descriptor, or "" when the host can use it.
std::string descriptorProblem(const ModuleDescriptor& descriptor) {
  // The sync word comes first: until it matches, the other fields cannot be taken to mean
  // anything.
  if (descriptor.syncWord != KL_MODULE_SYNC_WORD) {
    return "its descriptor's sync word is " + hex(descriptor.syncWord) + ", not " +
           hex(KL_MODULE_SYNC_WORD);
  }
  if (descriptor.descriptorVersion != KL_MODULE_DESCRIPTOR_VERSION) {
    return "its descriptor version is " + std::to_string(descriptor.descriptorVersion) + ", not " +
           std::to_string(KL_MODULE_DESCRIPTOR_VERSION);
  }
  if (descriptor.startup == nullptr) return "its descriptor has no startup function";
  return "";
}

}  // namespace

std::unique_ptr<LoadedModule> LoadedModule::load(const std::string& path, std::string& error) {
  const std::string where = "module " + quoted(path);
  std::string reason;
  SharedLibrary library = SharedLibrary::open(path, reason);
  if (!library.isOpen()) {
    error = "cannot load " + where + ": " + reason;
    return nullptr;
  }
  const auto* descriptor =
      static_cast<const ModuleDescriptor*>(library.symbol(KL_MODULE_DESCRIPTOR_SYMBOL));
  if (descriptor == nullptr) {
    error = where + " does not export " KL_MODULE_DESCRIPTOR_SYMBOL;
    return nullptr;
  }
  if (const std::string problem = descriptorProblem(*descriptor); !problem.empty()) {
    error = where + ": " + problem;
    return nullptr;
  }
  // When startup gives 0 no LoadedModule exists, so shutdown is not called; the local `library`
  // closes the module on return, as it does after a failed descriptor check.
  if (descriptor->startup() == 0) {
    error = where + " refused to start (its startup gave 0)";
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<LoadedModule>(new LoadedModule(path, std::move(library), descriptor));
}

LoadedModule::LoadedModule(std::string path, SharedLibrary library,
                           const ModuleDescriptor* descriptor)
    : path_(std::move(path)), library_(std::move(library)), descriptor_(descriptor) {}

LoadedModule::~LoadedModule() {
  // The body runs before the members are destroyed, so the module's code is still loaded here;
  // library_ unloads it afterwards.
  if (descriptor_->shutdown != nullptr) descriptor_->shutdown();
}

const ServerRecord* LoadedModule::findGenericServer(const std::string& name,
                                                    std::string& error) const {
  // The server array has no count: it ends at a record whose className is null.
  for (const ServerRecord* server = descriptor_->servers;
       server != nullptr && server->className != nullptr; ++server) {
    if (std::strcmp(server->className, kGenericClass) != 0 || server->serverName == nullptr) {
      continue;
    }
    if (!name.empty() && name != server->serverName) continue;
    // A matching server without an entry function ends the search with an error; later records are
    // not tried, even when `name` is empty.
    if (server->entry == nullptr) {
      error = "module " + quoted(path_) + ": server " + quoted(server->serverName) +
              " has no entry function";
      return nullptr;
    }
    return server;
  }
  error = "module " + quoted(path_) + " has no " + kGenericClass + " server" +
          (name.empty() ? std::string() : " " + quoted(name));
  return nullptr;
}

}  // namespace host
