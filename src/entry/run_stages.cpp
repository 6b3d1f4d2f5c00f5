#include "entry/stages.h"

void runStages(EditorState& state, std::span<const Stage> stages) {
  for (Stage stage : stages) {
    // A stage's result is a 16-bit flag: bits above it do not count.
    if ((stage(state) & 0xFFFF) == 0) return;
  }
}
