// The host's own reading of a scene file and its item lists ("LW Item Info 2"), and the Layout
// function table whose slot 1 loads a scene.
#pragma once

#include <string>

#include "hostapi/host_services.h"

namespace host {

LayoutFunctions* layoutFunctionTable();
ItemInfo* itemInfoTable();

// The path of the scene that loadScene loaded last, for the windows' titles; empty before one.
const std::string& loadedScenePath();

}  // namespace host
