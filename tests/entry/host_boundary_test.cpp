// Whatever a body throws stops at the boundary: the host gets control back with one message,
// never an exception it cannot unwind.
#include "state/host_boundary.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fake_host.h"

namespace {

// Derives from nothing, so a handler for std::exception would let it through; it takes a catch-all
// to stop it.
struct NotAnException {};

struct ThrowRow {
  const char* what;
  std::function<void()> body;
};

const std::vector<ThrowRow>& throwingBodies() {
  // Built on the first call and kept until the program ends, so the reference handed to both tests
  // stays valid.
  static const std::vector<ThrowRow> rows = {
      {"std::bad_alloc", [] { throw std::bad_alloc(); }},
      {"std::length_error", [] { throw std::length_error("too long"); }},
      {"std::runtime_error", [] { throw std::runtime_error("other"); }},
      {"an int", [] { throw 7; }},
      {"a type of no standard kind", [] { throw NotAnException(); }},
  };
  return rows;
}

TEST(RunGuarded, AnythingThrownIsReportedOnceAndGoesNoFurther) {
  for (const ThrowRow& row : throwingBodies()) {
    SCOPED_TRACE(row.what);
    fake::Host host;
    const EditorState state = host.makeState();
    // Starts true, so the false expected below has to come from runGuarded and not from the
    // initial value.
    bool result = true;
    EXPECT_NO_THROW(result = runGuarded(&state, row.body));
    EXPECT_FALSE(result);
    // Ends the test when nothing was shown, since the next lines index the first message.
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].first, kMsgNoMemory);
    EXPECT_FALSE(host.shown[0].hasSecond);
  }
}

TEST(RunGuarded, WithoutAStateNothingIsReported) {
  for (const ThrowRow& row : throwingBodies()) {
    SCOPED_TRACE(row.what);
    bool result = true;
    // A null state offers no host to show a message through, yet the throw must still be stopped
    // and false returned.
    EXPECT_NO_THROW(result = runGuarded(nullptr, row.body));
    EXPECT_FALSE(result);
  }
}

TEST(RunGuarded, ABodyThatReturnsSaysNothing) {
  fake::Host host;
  const EditorState state = host.makeState();
  int ran = 0;
  EXPECT_TRUE(runGuarded(&state, [&] { ++ran; }));
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(host.shown.empty());
}

// A callback of the host's shape whose body throws something other than an allocation failure.
void throwsOther(int* /*host*/, void* /*userData*/, int code) {
  throw std::runtime_error(std::to_string(code));
}

TEST(GuardedCallback, ACallbackThatThrowsReturnsToTheHost) {
  fake::Host host;
  EditorState state = host.makeState();
  int control = 0;
  // The state travels as the user data, which gives the guard its way to the host's messages. The
  // body throws a runtime_error, yet the message expected is the same kMsgNoMemory.
  EXPECT_NO_THROW(guardedCallback<throwsOther>(&control, &state, 3));
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].first, kMsgNoMemory);
}

}  // namespace
