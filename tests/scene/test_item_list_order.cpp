// Binding the host's items, depths, indented names and the display order.
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entry/stages.h"
#include "scene/item_list.h"
#include "support/fake_host.h"

namespace {

using fake::HostItem;

constexpr int32_t kObj = ItemTypeObject;
constexpr int32_t kBone = ItemTypeBone;
constexpr int32_t kLight = ItemTypeLight;
constexpr int32_t kCam = ItemTypeCamera;

// One row of the table. A host entry begins with its id, its type and its parent's id, where 0
// means no parent; its name comes last. Parents are given by id, but the expected results use item
// indices, which start at 0.
struct OrderCase {
  // Also becomes part of the generated test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  std::vector<HostItem> host;       // walk order within each kind
  std::vector<int32_t> fileTypes;   // the file's items, in index order
  // Children follow their parent, bones first: in BonesBeforeOtherChildrenOfLowerIndex, item 1 is
  // the parent, so its bone, item 2, comes before its other child, item 0, and the order is 1, 2,
  // 0, 3.
  std::vector<int32_t> rowOrder;    // expected: item index of each row
  // A parent loop has no top to count from, so its items get the item count as their depth: 4 for
  // each of X, Y and Z among four items, and 2 for the object that is its own parent among two.
  std::vector<int32_t> depths;      // expected, per item index
  // Three spaces per level come before the host's name, so depth 2 gives six spaces.
  std::vector<std::string> names;   // expected, per item index
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

// The file's items as the reader leaves them, bound to `host` by buildItemList.
struct ListRun {
  ListRun(const std::vector<HostItem>& hostItems, const std::vector<int32_t>& fileTypes)
      : state(host.makeState()) {
    // The host's items and the zeroed arrays must be in place before buildItemList, which binds
    // the one to the other. The two counts may differ, as some cases of the table need.
    host.items = hostItems;
    state.scene.itemCount = static_cast<int32_t>(fileTypes.size());
    state.scene.trackCount = state.scene.itemCount;
    state.scene.items = static_cast<SceneItem*>(std::calloc(fileTypes.size(), sizeof(SceneItem)));
    state.scene.rowOrder = static_cast<int32_t*>(std::calloc(fileTypes.size(), sizeof(int32_t)));
    for (size_t i = 0; i < fileTypes.size(); ++i) state.scene.items[i].itemType = fileTypes[i];
    buildItemList(state);
  }
  // Runs before the members are destroyed, so the host still exists while the state is torn down.
  ~ListRun() { tearDown(state); }

  // Must stay declared before `state`, which is initialised from it.
  fake::Host host;
  EditorState state;
};

class ItemListOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ItemListOrder, RowsDepthsAndNames) {
  const OrderCase& c = GetParam();
  ListRun run(c.host, c.fileTypes);
  const int32_t count = run.state.scene.itemCount;
  EXPECT_EQ(std::vector<int32_t>(run.state.scene.rowOrder, run.state.scene.rowOrder + count),
            c.rowOrder);
  // The row stored in each item must be the inverse of rowOrder: the item shown in row r has r as
  // its row.
  for (int32_t r = 0; r < count; ++r)
    EXPECT_EQ(run.state.scene.items[run.state.scene.rowOrder[r]].row, r);
  for (int32_t i = 0; i < count; ++i) {
    EXPECT_EQ(run.state.scene.items[i].depth, c.depths[i]) << "item " << i;
    EXPECT_EQ(run.state.scene.items[i].name, c.names[i]) << "item " << i;
  }
}

// Longer than the 255 characters that a name field holds, so it has to be cut even without
// indentation.
const std::string kLongName(300, 'n');

// Items are bound by position, not by the type in the file: when the host holds just a camera,
// item 0 takes its name although the file calls it an object, and the remaining names stay empty.
// Extra host items are dropped. An item whose parent id is unknown gets depth 1 and its tree comes
// after the rooted ones: with O under the missing 99, R and the camera come first, then O and its
// child C at depth 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemListOrder,
    testing::Values(
        OrderCase{"CameraAlone", {{9, kCam, 0, 0, "Camera"}}, {kCam}, {0}, {0}, {"Camera"}},
        OrderCase{"BonesUnderTheirObject",
                  {{1, kObj, 0, 0, "A"},
                   {2, kBone, 1, 1, "b1"},
                   {3, kBone, 2, 1, "b2"},
                   {4, kObj, 1, 0, "N"},
                   {5, kLight, 0, 0, "L"},
                   {6, kCam, 0, 0, "Camera"}},
                  {kObj, kBone, kBone, kObj, kLight, kCam},
                  {0, 1, 2, 3, 4, 5},
                  {0, 1, 2, 1, 0, 0},
                  {"A", "   b1", "      b2", "   N", "L", "Camera"}},
        OrderCase{"BonesBeforeOtherChildrenOfLowerIndex",
                  {{1, kObj, 2, 0, "N"},
                   {2, kObj, 0, 0, "A"},
                   {3, kBone, 2, 2, "b"},
                   {4, kCam, 0, 0, "Camera"}},
                  {kObj, kObj, kBone, kCam},
                  {1, 2, 0, 3},
                  {1, 0, 1, 0},
                  {"   N", "A", "   b", "Camera"}},
        OrderCase{"LightUnderItsObject",
                  {{1, kObj, 0, 0, "O"},
                   {2, kObj, 0, 0, "P"},
                   {3, kLight, 1, 0, "L"},
                   {4, kCam, 0, 0, "Camera"}},
                  {kObj, kObj, kLight, kCam},
                  {0, 2, 1, 3},
                  {0, 0, 1, 0},
                  {"O", "P", "   L", "Camera"}},
        OrderCase{"ParentNotAmongTheItemsHeadsItsOwnTree",
                  {{1, kObj, 99, 0, "O"},
                   {2, kObj, 0, 0, "R"},
                   {3, kObj, 1, 0, "C"},
                   {4, kCam, 0, 0, "Camera"}},
                  {kObj, kObj, kObj, kCam},
                  {1, 3, 0, 2},
                  {1, 0, 2, 0},
                  {"   O", "R", "      C", "Camera"}},
        OrderCase{"ParentLoopComesLastInIndexOrder",
                  {{1, kObj, 2, 0, "X"},
                   {2, kObj, 1, 0, "Y"},
                   {3, kObj, 1, 0, "Z"},
                   {4, kCam, 0, 0, "Camera"}},
                  {kObj, kObj, kObj, kCam},
                  {3, 0, 1, 2},
                  {4, 4, 4, 0},
                  {std::string(12, ' ') + "X", std::string(12, ' ') + "Y",
                   std::string(12, ' ') + "Z", "Camera"}},
        OrderCase{"OwnParent",
                  {{1, kObj, 1, 0, "S"}, {2, kCam, 0, 0, "Camera"}},
                  {kObj, kCam},
                  {1, 0},
                  {2, 0},
                  {"      S", "Camera"}},
        OrderCase{"HostHoldsFewerItemsThanTheFile",
                  {{5, kCam, 0, 0, "Camera"}},
                  {kObj, kLight, kCam},
                  {0, 1, 2},
                  {0, 0, 0},
                  {"Camera", "", ""}},
        OrderCase{"HostHoldsMoreItemsThanTheFile",
                  {{1, kObj, 0, 0, "A"}, {2, kObj, 0, 0, "B"}, {3, kCam, 0, 0, "Camera"}},
                  {kCam},
                  {0},
                  {0},
                  {"A"}},
        OrderCase{"NameCutToFitWithItsIndentation",
                  {{1, kObj, 0, 0, "A"}, {2, kObj, 1, 0, kLongName}, {3, kCam, 0, 0, "Camera"}},
                  {kObj, kObj, kCam},
                  {0, 1, 2},
                  {0, 1, 0},
                  {"A", "   " + std::string(252, 'n'), "Camera"}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// Each object is the child of the one before it, and the first has parent 0, so item i has depth i
// and the rows keep the index order.
TEST(ItemListOrder, DeepChainIsIndentedAsFarAsTheNameFieldGoes) {
  std::vector<HostItem> host;
  std::vector<int32_t> types;
  for (ItemId id = 1; id <= 100; ++id) {
    host.push_back({id, kObj, id - 1, 0, "o"});
    types.push_back(kObj);
  }
  ListRun run(host, types);
  EXPECT_EQ(run.state.scene.items[99].depth, 99);
  // Depth 99 asks for 297 spaces, but the field holds 255 characters, so the spaces fill it and no
  // letter of the name is left.
  EXPECT_EQ(std::string(run.state.scene.items[99].name), std::string(255, ' '));
  // Depth 84 takes 84 x 3 = 252 spaces, which leaves room for the one-letter name.
  EXPECT_EQ(std::string(run.state.scene.items[84].name), std::string(252, ' ') + "o");
  for (int32_t r = 0; r < 100; ++r) EXPECT_EQ(run.state.scene.rowOrder[r], r);
}

// An envelope track as the reader leaves it after the items: its word, its owner (-1 for the
// scene's) and no colour, depth or row yet.
struct EnvelopeTrack {
  const char* word;
  int32_t owner;
};

// The file's items with their colours, then the envelopes, bound to `host` by buildItemList.
struct EnvelopeListRun {
  EnvelopeListRun(const std::vector<HostItem>& hostItems, const std::vector<int32_t>& fileTypes,
                  const std::vector<int32_t>& colours, const std::vector<EnvelopeTrack>& envelopes)
      : state(host.makeState()) {
    host.items = hostItems;
    // Both arrays have room for items and envelopes together. The envelopes start at index
    // itemCount, so envelope e is track itemCount + e.
    const size_t tracks = fileTypes.size() + envelopes.size();
    state.scene.itemCount = static_cast<int32_t>(fileTypes.size());
    state.scene.trackCount = static_cast<int32_t>(tracks);
    state.scene.items = static_cast<SceneItem*>(std::calloc(tracks, sizeof(SceneItem)));
    state.scene.rowOrder = static_cast<int32_t*>(std::calloc(tracks, sizeof(int32_t)));
    for (size_t i = 0; i < fileTypes.size(); ++i) {
      state.scene.items[i].itemType = fileTypes[i];
      state.scene.items[i].colour = colours[i];
      state.scene.items[i].owner = -1;
    }
    for (size_t e = 0; e < envelopes.size(); ++e) {
      SceneItem& track = state.scene.items[fileTypes.size() + e];
      const int32_t owner = envelopes[e].owner;
      track.trackKind = owner < 0 ? TrackKind::SceneEnvelope : TrackKind::ItemEnvelope;
      track.owner = owner;
      // An envelope takes the type of the item that owns it; one of the scene has no owner to take
      // it from and gets 0.
      track.itemType = owner < 0 ? 0 : fileTypes[static_cast<size_t>(owner)];
      // At most kNameSize - 1 characters are copied into zeroed memory, so the last byte stays 0
      // and ends even a word that fills the field.
      std::strncpy(track.name, envelopes[e].word, kNameSize - 1);
      // The word is kept apart from the name because buildItemList puts the indentation into the
      // name.
      std::strncpy(track.word, envelopes[e].word, kNameSize - 1);
    }
    buildItemList(state);
  }
  ~EnvelopeListRun() { tearDown(state); }

  fake::Host host;
  EditorState state;
};

// Each envelope right under its item, before the item's children (bones first), in file order;
// indented a level below its item, in its colour. The scene's envelopes close the list.
TEST(ItemListOrder, EnvelopeRowsFollowTheirItemAndTheScenesComeLast) {
  EnvelopeListRun run({{1, kObj, 0, 0, "A"},
                       {2, kBone, 1, 1, "b"},
                       {3, kObj, 1, 0, "C"},
                       {4, kLight, 0, 0, "L"},
                       {5, kCam, 0, 0, "Camera"}},
                      {kObj, kBone, kObj, kLight, kCam}, {3, 4, 5, 6, 1},
                      {{"ObjDissolve", 0},
                       {"AmbientIntensity", -1},
                       {"BoneStrength", 1},
                       {"MorphAmount", 0},
                       {"LightIntensity", 3},
                       {"FogEnd", -1},
                       {"ZoomFactor", 4}});
  const SceneDocument& scene = run.state.scene;
  // Items are tracks 0 to 4 and envelopes 5 to 11. Item 0 is followed by its envelopes 5 and 8,
  // then by its bone 1 with envelope 7, then by its child 2; the scene's envelopes 6 and 10 end
  // the list.
  EXPECT_EQ(std::vector<int32_t>(scene.rowOrder, scene.rowOrder + scene.trackCount),
            (std::vector<int32_t>{0, 5, 8, 1, 7, 2, 3, 9, 4, 11, 6, 10}));
  for (int32_t r = 0; r < scene.trackCount; ++r) EXPECT_EQ(scene.items[scene.rowOrder[r]].row, r);
  struct Expected {
    const char* name;
    int32_t depth;
    int32_t colour;
  };
  // BoneStrength belongs to the bone at depth 1, so it gets depth 2, six spaces and the bone's
  // colour 4. The scene's envelopes have no item to follow and get depth 0 and colour 7.
  const std::vector<Expected> envelopes = {
      {"   ObjDissolve", 1, 3},   {"AmbientIntensity", 0, 7}, {"      BoneStrength", 2, 4},
      {"   MorphAmount", 1, 3},   {"   LightIntensity", 1, 6}, {"FogEnd", 0, 7},
      {"   ZoomFactor", 1, 1}};
  for (size_t e = 0; e < envelopes.size(); ++e) {
    const SceneItem& track = scene.items[scene.itemCount + static_cast<int32_t>(e)];
    EXPECT_EQ(track.name, std::string(envelopes[e].name)) << "envelope " << e;
    EXPECT_EQ(track.depth, envelopes[e].depth) << "envelope " << e;
    EXPECT_EQ(track.colour, envelopes[e].colour) << "envelope " << e;
  }
  EXPECT_EQ(scene.items[2].name, std::string("   C"));  // the items' own rows as without them
}

// The saved scene names an envelope by the word its row shows: when the word and its
// indentation do not fit the field together, the indentation gives way, never the word.
TEST(ItemListOrder, AnEnvelopeKeepsItsWholeWordBeforeItsIndentation) {
  // With three spaces of indentation, 252 characters make exactly the 255 that fit, and 253 are
  // one too many. The longer word then loses all three spaces, not just one.
  const std::string fits(252, 'n');
  const std::string tooLong(253, 'n');
  EnvelopeListRun run({{1, kObj, 0, 0, "A"}}, {kObj}, {2},
                      {{fits.c_str(), 0}, {tooLong.c_str(), 0}});
  EXPECT_EQ(run.state.scene.items[1].name, "   " + fits);
  EXPECT_EQ(run.state.scene.items[2].name, tooLong);
}

// Id 7 is held by items 0 and 2 and the lower index is returned; an id that no item has gives -1.
TEST(ItemListOrder, FindItemByIdGivesTheFirstMatch) {
  ListRun run({{7, kObj, 0, 0, "A"}, {8, kObj, 0, 0, "B"}, {7, kCam, 0, 0, "Camera"}},
              {kObj, kObj, kCam});
  EXPECT_EQ(findItemById(run.state, 7), 0);
  EXPECT_EQ(findItemById(run.state, 8), 1);
  EXPECT_EQ(findItemById(run.state, 3), -1);
}

}  // namespace
