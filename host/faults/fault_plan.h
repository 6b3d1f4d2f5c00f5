// Fault injection asked for with --refuse.
#pragma once

#include <set>
#include <string>

namespace host {

struct FaultPlan {
  std::set<std::string> panelTitles;    // panel:TITLE, createPanel gives null
  std::set<std::string> controlLabels;  // control:LABEL, addControl gives null
  std::set<long long> motionCalls;      // motion:N, the N-th newMotion (from 1) gives null
  std::set<long long> copyCalls;        // copy:N, the N-th copyMotion (from 1) fails, changing nothing
  bool refuseEveryLoad = false;         // load:*
  std::set<std::string> loadPaths;      // load:PATH
};

FaultPlan& faultPlan();

// Takes the text after --refuse. Returns false for a form it does not know.
bool addFault(FaultPlan& plan, const std::string& what);

}  // namespace host
