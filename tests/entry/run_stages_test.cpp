#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "entry/stages.h"
#include "support/fake_host.h"

namespace {

// Each fake stage notes its letter in the scene path and gives the result set for it.
int32_t g_results[3];
int32_t stageWith(EditorState& state, int index) {
  std::string ran = state.scene.scenePath;
  ran += static_cast<char>('a' + index);
  ran.copy(state.scene.scenePath, ran.size());
  return g_results[index];
}
int32_t stageA(EditorState& state) { return stageWith(state, 0); }
int32_t stageB(EditorState& state) { return stageWith(state, 1); }
int32_t stageC(EditorState& state) { return stageWith(state, 2); }

TEST(RunStages, EachStageRunsOnlyWhenTheOneBeforeSaidToGoOn) {
  struct Row {
    int32_t results[3];
    const char* ran;
  };
  const Row rows[] = {
      {{1, 1, 1}, "abc"},
      {{1, 0, 1}, "ab"},
      {{0, 1, 1}, "a"},
      {{-1, 0x8000, 1}, "abc"},
      // Only the low 16 bits of a result count.
      {{0x10000, 1, 1}, "a"},
      {{1, 0x10001, 0}, "abc"},
  };
  const Stage stages[] = {stageA, stageB, stageC};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.ran);
    std::copy(std::begin(row.results), std::end(row.results), g_results);
    fake::Host host;
    EditorState state = host.makeState();
    runStages(state, stages);
    EXPECT_STREQ(state.scene.scenePath, row.ran);
  }
}

}  // namespace
