// Loading a module: its descriptor, its checks, startup and shutdown, and its servers.
#pragma once

#include <memory>
#include <string>

#include "hostapi/module_api.h"
#include "loader/shared_library.h"

namespace host {

class LoadedModule {
 public:
  // Opens the module at `path`, checks its descriptor and calls its startup. On failure the
  // result is null and `error` says what went wrong, naming the module.
  static std::unique_ptr<LoadedModule> load(const std::string& path, std::string& error);

  // Calls the module's shutdown, then unloads it.
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  // The "LayoutGeneric" server named `name`, or the first one when `name` is empty. On
  // failure null, and `error` says so.
  const ServerRecord* findGenericServer(const std::string& name, std::string& error) const;

 private:
  LoadedModule(std::string path, SharedLibrary library, const ModuleDescriptor* descriptor);

  std::string path_;
  SharedLibrary library_;
  const ModuleDescriptor* descriptor_;
};

}  // namespace host
