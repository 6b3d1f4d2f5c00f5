// The motion panel on an envelope's row: the handler's panel for that envelope, its channels
// named by its word, and the result kept, undone or replaced by an empty motion of its own
// channel count.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "edit/history.h"
#include "editing_host.h"
#include "envelope/envelope_table.h"
#include "panel/commands.h"

namespace {

using edittest::EditingHost;

struct Entry {
  std::optional<std::string> name;
  float minimum;
  float maximum;
  bool operator==(const Entry&) const = default;
};

// What the handler was last handed, taken before the stand-in host's own panel runs.
std::vector<Entry> gEntries;
const char* gEnd = "";

int32_t recordDescription(Motion* motion, const MotionPanelDesc* description) {
  gEntries.clear();
  for (const MotionChannelDesc& channel : description->channels) {
    gEntries.push_back({channel.name != nullptr ? std::optional<std::string>(channel.name)
                                                : std::nullopt,
                        channel.minimum, channel.maximum});
  }
  gEnd = description->end;
  return host::envelopeHandlerTable()->editMotion(motion, description);
}

std::vector<Entry> named(const std::vector<std::string>& names) {
  std::vector<Entry> entries;
  for (const std::string& name : names) entries.push_back({name, -1'000'000.0f, 1'000'000.0f});
  while (entries.size() < KL_MOTION_PANEL_CHANNELS) entries.push_back({std::nullopt, 0.0f, 0.0f});
  return entries;
}

std::string answered(const char* answers) {
  return std::string("expect panel \"Keyloom version 1.3\"\n") + answers;
}

TEST(EnvelopeMotionPanel, TheDescriptionNamesTheEnvelopesChannelsByItsWord) {
  struct Case {
    int32_t channels;
    std::vector<Entry> entries;
  };
  const Case cases[] = {
      {1, named({"ObjDissolve"})},
      {3, named({"ObjDissolve 1", "ObjDissolve 2", "ObjDissolve 3"})},
      {12, named({"ObjDissolve 1", "ObjDissolve 2", "ObjDissolve 3", "ObjDissolve 4",
                  "ObjDissolve 5", "ObjDissolve 6", "ObjDissolve 7", "ObjDissolve 8",
                  "ObjDissolve 9"})},
      {0, named({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channels);
    EditingHost host(answered("ok\n"));
    host.addItems({edittest::keysAt({0, 10})});
    host.state.scene.currentItem = host.addEnvelope(0, "ObjDissolve", {{0}, {5}}, c.channels);
    EnvelopeHandler recording = *host.state.envelopes;
    recording.editMotion = recordDescription;
    host.state.envelopes = &recording;
    gEnd = "";
    runCommand(host.state, MotionPanelCommand);
    host.state.envelopes = host::envelopeHandlerTable();
    EXPECT_EQ(gEntries, c.entries);
    EXPECT_EQ(gEnd, nullptr);
    EXPECT_FALSE(host.scriptFailed());
  }
}

// The panel shows one field per named channel; 0 restores, -1 gives an empty motion with the
// envelope's own channels, anything else keeps the edits. Undo gives back the envelope as it
// was before the panel.
TEST(EnvelopeMotionPanel, TheResultKeepsRestoresOrRemovesTheEnvelope) {
  struct Case {
    const char* answers;
    std::vector<int32_t> frames;
    double secondChannel;  // of the first key
    bool stepKept;
  };
  const Case cases[] = {
      {"set \"ObjDissolve 2\" 7\nok\n", {0, 5}, 7.0, true},
      {"set \"ObjDissolve 2\" 7\npress \"Add Key\"\ncancel\n", {0, 5}, 0.1, false},
      {"press \"Remove Motion\"\n", {}, 0.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    EditingHost host(answered(c.answers));
    host.addItems({edittest::keysAt({0, 10})});
    const int32_t envelope = host.addEnvelope(0, "ObjDissolve", {{0}, {5}}, 3);
    host.state.scene.currentItem = envelope;
    runCommand(host.state, MotionPanelCommand);
    EXPECT_FALSE(host.scriptFailed());
    const Motion& motion = *host.state.scene.items[envelope].motion;
    EXPECT_EQ(host.frames(envelope), c.frames);
    EXPECT_EQ(motion.keyCount, static_cast<int32_t>(c.frames.size()));
    EXPECT_EQ(motion.channelCount, 3);
    if (motion.firstKey != nullptr) {
      EXPECT_EQ(motion.firstKey->values[1], c.secondChannel);
    }
    EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 10}));
    runCommand(host.state, UndoCommand);
    EXPECT_EQ(host.frames(envelope), (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(host.state.scene.items[envelope].motion->firstKey->values[1], 0.1);
    EXPECT_EQ(host.state.scene.history != nullptr && !host.state.scene.history->redo.empty(),
              c.stepKept);
  }
}

}  // namespace
