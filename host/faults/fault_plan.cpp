/*
 * Keeps one process-wide plan of faults, filled from one KIND:ARGUMENT text at a time; a rejected
 * text leaves the plan unchanged.
 */
#include "faults/fault_plan.h"

#include <charconv>

namespace host {

FaultPlan& faultPlan() {
  static FaultPlan plan;
  return plan;
}

bool addFault(FaultPlan& plan, const std::string& what) {
  // Only the first colon splits, so "panel:A:B" stands for the title "A:B".
  const auto colon = what.find(':');
  if (colon == std::string::npos) return false;
  const std::string kind = what.substr(0, colon);
  const std::string arg = what.substr(colon + 1);
  if (kind == "panel") {
    plan.panelTitles.insert(arg);
  } else if (kind == "control") {
    plan.controlLabels.insert(arg);
  } else if (kind == "motion" || kind == "copy") {
    long long n = 0;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
    // The whole argument must be a count from 1 up: "3x", "0", an empty one and an overflowing one
    // are all refused.
    if (ec != std::errc() || end != arg.data() + arg.size() || n < 1) return false;
    (kind == "motion" ? plan.motionCalls : plan.copyCalls).insert(n);
  } else if (kind == "load") {
    if (arg == "*") {
      plan.refuseEveryLoad = true;
    } else {
      plan.loadPaths.insert(arg);
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace host
