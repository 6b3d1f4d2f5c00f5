// The host's own reading of a scene: the item walk, names and parents that the module binds its
// items to, and what a failed load leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "faults/fault_plan.h"
#include "scene/item_lists.h"
#include "scene/scene_items.h"
#include "transcript/transcript.h"

namespace {

// A file of the running test's own: ctest runs the tests side by side.
std::string scenePath(const char* name) {
  // Parameterised tests have slashes in both names, and a slash left in would be read as a
  // directory that does not exist. For the first table row, "Scenes/SceneItemWalk" and
  // "GivesItemsNamesAndParents/0" give a file that begins
  // "Scenes_SceneItemWalk.GivesItemsNamesAndParents_0.".
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string unique = std::string(test->test_suite_name()) + "." + test->name() + "." + name;
  for (char& c : unique) {
    if (c == '/' || c == '\\') c = '_';
  }
  return (std::filesystem::temp_directory_path() / unique).string();
}

// Binary mode keeps each CR and LF as the case spells it. In text mode Windows would write LF as
// CR LF, and the line break cases would no longer test what they say.
void writeFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// Gives 1 for a scene that was read and 0 for a failed load, which leaves the items of the load
// before it in place.
int32_t load(const std::string& path) {
  return host::layoutFunctionTable()->loadScene(path.c_str(), path.c_str());
}

// Each call within a test overwrites the same file, so only the scene written last can be read
// again.
int32_t loadText(const std::string& text) {
  const std::string path = scenePath("keyloom_host_scene_items.lws");
  writeFile(path, text);
  return load(path);
}

// Gives "name<parent", with "-" where the parent id is 0: the bone tip under mid reads "tip<mid".
// The id must be one of the loaded scene's, since nameOf gives null for others and a std::string
// cannot be built from null.
std::string describe(ItemId id) {
  const ItemInfo* info = host::itemInfoTable();
  const ItemId parent = info->parentOf(id);
  return std::string(info->nameOf(id)) + "<" + (parent != 0 ? info->nameOf(parent) : "-");
}

// The whole walk as the module does it: objects each with its bones, the lights, the camera.
std::string walk() {
  // Id 0 ends every list. Bones are asked for with their object as the second argument, so they
  // come out under it wherever their lines stood in the file.
  const ItemInfo* info = host::itemInfoTable();
  std::string out;
  for (ItemId object = info->firstItem(ItemTypeObject, 0); object != 0;
       object = info->nextItem(object)) {
    out += "O " + describe(object) + "\n";
    for (ItemId bone = info->firstItem(ItemTypeBone, object); bone != 0;
         bone = info->nextItem(bone)) {
      out += "B " + describe(bone) + "\n";
    }
  }
  for (ItemId light = info->firstItem(ItemTypeLight, 0); light != 0;
       light = info->nextItem(light)) {
    out += "L " + describe(light) + "\n";
  }
  // A scene has one camera at most, so nothing may follow it; a scene that never mentions a camera
  // gives no C line.
  if (const ItemId camera = info->firstItem(ItemTypeCamera, 0); camera != 0) {
    out += "C " + describe(camera) + "\n";
    EXPECT_EQ(info->nextItem(camera), 0u);
  }
  return out;
}

// One scene text and the exact output of walk() for it, a line for each item.
struct WalkCase {
  const char* what;
  const char* scene;
  const char* expected;
};

// GoogleTest finds this by its name and argument type, and shows the case's description in
// failures instead of the struct's raw bytes.
void PrintTo(const WalkCase& walkCase, std::ostream* out) { *out << walkCase.what; }

class SceneItemWalk : public testing::TestWithParam<WalkCase> {};

// The load has to be asserted first: after a failed one the walk would show the items of an
// earlier scene, and the mismatch would mislead.
TEST_P(SceneItemWalk, GivesItemsNamesAndParents) {
  ASSERT_EQ(loadText(GetParam().scene), 1);
  EXPECT_EQ(walk(), GetParam().expected);
}

// ParentObject counts from 1, among the objects for an object, light or camera, and among the
// bones of its own object for a bone. In the object loop a takes c and b takes a; c asking for b
// would close the circle, so c stays without a parent, as does d, which names itself. A bone whose
// number is refused falls back to its object instead of having none.
const WalkCase kWalkCases[] = {
    {"envelope blocks, whatever their words begin with, start no item and name none",
     "LWSC\n1\n"
     "LoadObject a.lwo\nObjectMotion (unnamed)\n  9\n  0\nEndBehavior 1\n"
     "LoadObjectFade (envelope)\n  1\n  0\nEndBehavior 1\n"
     "AddLight\nLightNameGlow (envelope)\n  1\n  0\nEndBehavior 1\n"
     "AddBoneTwist (envelope)\n  1\n  0\nEndBehavior 1\n"
     "ParentObjectLink (envelope)  \n  1\n  0\nEndBehavior 1\n"
     "ShowCameraZoom (envelope)\n  1\n  0\nEndBehavior 1\n"
     "LightMotion (unnamed)\n  9\n  0\nEndBehavior 1\n"
     "ShowCamera 1 3\n",
     "O a<-\nL Light<-\nC Camera<-\n"},
    {"names",
     "LWSC\n1\n"
     "LoadObject Objects/Robot/Body.lwo\n"
     "LoadObject C:\\Scenes\\Arm.left.lwo\n"
     "LoadObject dir\\sub/.hidden\n"
     "LoadObject  plain  \n"
     "AddNullObject   Pivot Point  \n"
     "AddNullObject\n"
     "AddLight\nLightName   Key Light \n"
     "AddLight\nLightName\n"
     "ShowCamera 1 3\n",
     "O Body<-\nO Arm.left<-\nO .hidden<-\nO plain<-\nO Pivot Point<-\nO Null<-\n"
     "L Key Light<-\nL Light<-\nC Camera<-\n"},
    {"bones follow their object, however the file interleaves them",
     "LWSC\n"
     "LoadObject a.lwo\nAddBone\nBoneName a1\n"
     "LoadObject b.lwo\nAddBone\nAddBone\nBoneName b2\n"
     "AddLight\n"
     "LoadObject c.lwo\n"
     "CameraMotion\n",
     "O a<-\nB a1<a\nO b<-\nB Bone<b\nB b2<b\nO c<-\nL Light<-\nC Camera<-\n"},
    {"object parents: forward reference, last line counts, out of range, zero, no number",
     "LWSC\n"
     "LoadObject a.lwo\nParentObject 3\n"
     "LoadObject b.lwo\nParentObject 1\nParentObject 9\n"
     "LoadObject c.lwo\n"
     "LoadObject d.lwo\nParentObject 0\n"
     "LoadObject e.lwo\nParentObject x\n"
     "LoadObject f.lwo\nParentObject 99999999999999999999\n"
     "LoadObject g.lwo\nParentObject -2\n"
     "LoadObject h.lwo\nParentObject 2 trailing words\n"
     "AddLight\nParentObject 3\n"
     "ShowCamera\nParentObject 1\n",
     "O a<c\nO b<-\nO c<-\nO d<-\nO e<-\nO f<-\nO g<-\nO h<b\nL Light<c\nC Camera<a\n"},
    {"a loop among objects: the link made later is ignored",
     "LWSC\n"
     "LoadObject a.lwo\nParentObject 3\n"
     "LoadObject b.lwo\nParentObject 1\n"
     "LoadObject c.lwo\nParentObject 2\n"
     "LoadObject d.lwo\nParentObject 4\n",
     "O a<c\nO b<a\nO c<-\nO d<-\n"},
    {"bone parents: bones of the same object only, else the object",
     "LWSC\n"
     "LoadObject a.lwo\nAddBone\nBoneName root\n"
     "AddBone\nBoneName tip\nParentObject 3\n"
     "AddBone\nBoneName mid\nParentObject 1\n"
     "AddBone\nBoneName self\nParentObject 4\n"
     "AddBone\nBoneName far\nParentObject 7\n"
     "LoadObject b.lwo\nAddBone\nBoneName other\nParentObject 2\n"
     "AddBone\nBoneName back\nParentObject 1\n",
     "O a<-\nB root<a\nB tip<mid\nB mid<root\nB self<a\nB far<a\nO b<-\nB other<back\n"
     "B back<b\n"},
    {"a loop among bones is ignored",
     "LWSC\nLoadObject a.lwo\n"
     "AddBone\nBoneName one\nParentObject 2\n"
     "AddBone\nBoneName two\nParentObject 1\n",
     "O a<-\nB one<two\nB two<a\n"},
    {"names and parents go only to the item started last, and only of the right kind",
     "LWSC\n"
     "ParentObject 1\nBoneName nobody\n"
     "AddBone\nBoneName orphan\n"
     "LoadObject a.lwo\nBoneName not-a-bone\nLightName not-a-light\n"
     "AddBone\nLightName not-a-light\n"
     "AddLight\nBoneName not-a-bone\n"
     "ShowCamera\nLightName not-a-light\nCameraMotion\nShowCamera\n",
     "O a<-\nB Bone<a\nL Light<-\nC Camera<-\n"},
    {"CR LF line breaks, keywords that begin longer words, indented lines",
     "LWSC\r\n1\r\n\r\n"
     "LoadObject x/Ship.lwo\r\n"
     "AddBoneX\r\nBoneName Mast\r\n"
     "  AddLight\r\n"
     "AddLightning\r\nLightName Sun\r\n"
     "LoadObject last.lwo",
     "O Ship<-\nB Mast<Ship\nO last<-\nL Sun<-\n"},
    {"only the camera", "  LWSC\n\nCameraMotion\nParentObject 1\n", "C Camera<-\n"},
    {"a byte-order mark before the first word",
     "\xEF\xBB\xBFLWSC\n1\nLoadObject a.lwo\nAddLight\n", "O a<-\nL Light<-\n"},
    {"lines that end in a CR alone, mixed with LF and CR LF; a CR inside a line ends it",
     "LWSC\r1\r\rLoadObject a.lwo\rAddBone\r\nBoneName b\nAddLight\rLightName x\rAddLight\r"
     "LightName Key\r",
     "O a<-\nB b<a\nL x<-\nL Key<-\n"},
};

// Each row becomes a test of its own with its index in the name, which also gives each row its own
// scene file.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneItemWalk, testing::ValuesIn(kWalkCases));

// The object comes first in the walk although a light stands before it in the file, both unnamed
// lights keep their own entry, and without a camera line there is no camera.
TEST(SceneItemWalk, ObjectListEndsWithCamera) {
  // An order check that the table above cannot show: the light and camera lists are separate.
  ASSERT_EQ(loadText("LWSC\nAddLight\nLoadObject a.lwo\nAddLight\n"), 1);
  EXPECT_EQ(walk(), "O a<-\nL Light<-\nL Light<-\n");
}

// Runs of key lines are passed over in pieces of a few hundred characters: keyword lines after
// runs of every length, numbers with capital letters in them, and a keyword on the last line
// without a break are still found where they stand, whichever line break the lines end with.
TEST(SceneItemWalk, KeywordsAfterRunsOfKeyLinesOfEveryLength) {
  // Takes 100 lengths, from 0 to 693, so that the end of a run falls at many different places
  // within a piece.
  for (size_t run = 0; run < 700; run += 7) {
    SCOPED_TRACE(run);
    for (const std::string lineBreak : {"\n", "\r", "\r\n"}) {
      std::string keys;
      while (keys.size() < run) {
        // The length so far picks the line, which mixes indented lines and lines with a capital E
        // instead of repeating one pattern.
        keys += (keys.size() % 3 ? "  1.000000 -2.5 " : "0 1E3 0.0") + lineBreak;
      }
      // The cut may fall inside a line, so the last character is turned into a line break;
      // otherwise the next keyword would not start a line. With run 7 and LF, "0 1E3 0" becomes "0
      // 1E3 " and a break. An empty run has no last character to replace.
      keys.resize(run);
      if (!keys.empty()) keys.back() = lineBreak.back();
      // The runs stand once, twice and three times in a row, up to 2079 characters before the last
      // keyword. One stands between AddLight and LightName: key lines must not part a light from
      // its name.
      ASSERT_EQ(loadText("LWSC" + lineBreak + "1" + lineBreak + keys + "LoadObject a.lwo" +
                         lineBreak + keys + keys + "AddLight" + lineBreak + keys + "LightName Key" +
                         lineBreak + keys + keys + keys + "LoadObject b.lwo"),
                1);
      EXPECT_EQ(walk(), "O a<-\nO b<-\nL Key<-\n");
    }
  }
}

TEST(SceneItemIds, AreDistinctNonZeroAndUnknownIdsGiveNothing) {
  ASSERT_EQ(loadText("LWSC\nLoadObject a\nAddBone\nLoadObject b\nAddLight\nShowCamera\n"), 1);
  const ItemInfo* info = host::itemInfoTable();
  std::set<ItemId> ids;
  const ItemId a = info->firstItem(ItemTypeObject, 0);
  // The set drops duplicates, so a size of 5 proves that the two objects, the bone, the light and
  // the camera all have different ids.
  ids.insert({a, info->nextItem(a), info->firstItem(ItemTypeBone, a),
              info->firstItem(ItemTypeLight, 0), info->firstItem(ItemTypeCamera, 0)});
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids.count(0), 0u);

  // Only an object owns bones: a light's id or 0 as the owner gives none.
  const ItemId light = info->firstItem(ItemTypeLight, 0);
  EXPECT_EQ(info->firstItem(ItemTypeBone, light), 0u);
  EXPECT_EQ(info->firstItem(ItemTypeBone, 0), 0u);
  EXPECT_EQ(info->firstItem(7, 0), 0u);
  EXPECT_EQ(info->nextItem(0), 0u);
  EXPECT_EQ(info->parentOf(0), 0u);
  EXPECT_EQ(info->nameOf(0), nullptr);
  // The set holds every item of this scene, so one more than its largest id belongs to no item.
  EXPECT_EQ(info->nameOf(*ids.rbegin() + 1), nullptr);
}

// The capture and the fault plan belong to the host, not to the test. Both are put back after each
// test: the host must not keep a pointer to a destroyed vector, nor refuse the loads of later
// tests.
class SceneLoad : public testing::Test {
 protected:
  void SetUp() override { host::captureTranscript(&transcript_); }
  void TearDown() override {
    host::captureTranscript(nullptr);
    host::faultPlan() = host::FaultPlan{};
  }
  std::vector<std::string> transcript_;
};

// The first word must be exactly LWSC: empty and blank files, lower case, a longer word and a
// leading "#" all fail.
TEST_F(SceneLoad, FailureKeepsThePreviousItems) {
  const std::string good = scenePath("keyloom_host_scene_good.lws");
  writeFile(good, "LWSC\nLoadObject kept.lwo\n");
  const std::string bad = scenePath("keyloom_host_scene_bad.lws");
  const std::string missing = scenePath("keyloom_host_scene_missing.lws");
  // A file left by an earlier run would make the load succeed.
  std::remove(missing.c_str());

  ASSERT_EQ(load(good), 1);
  for (const char* text : {"", "   \n", "lwsc\nLoadObject x\n", "LWSCX\nLoadObject x\n",
                           "# LWSC\nLoadObject x\n"}) {
    writeFile(bad, text);
    EXPECT_EQ(load(bad), 0) << text;
  }
  EXPECT_EQ(load(missing), 0);
  EXPECT_EQ(host::layoutFunctionTable()->loadScene(nullptr, nullptr), 0);
  EXPECT_EQ(walk(), "O kept<-\n");

  // Failed loads are recorded too, and a null path is written as an empty quoted string.
  EXPECT_EQ(transcript_.front(), "scene load " + host::quoted(good) + " ok");
  EXPECT_EQ(transcript_.back(), "scene load \"\" failed");
  EXPECT_EQ(transcript_[transcript_.size() - 2], "scene load " + host::quoted(missing) + " failed");
}

// Both files are well formed, so only the fault plan can make a load fail.
TEST_F(SceneLoad, RefusedLoadsFail) {
  const std::string first = scenePath("keyloom_host_scene_first.lws");
  const std::string second = scenePath("keyloom_host_scene_second.lws");
  writeFile(first, "LWSC\nLoadObject first\n");
  writeFile(second, "LWSC\nLoadObject second\n");

  host::faultPlan().loadPaths.insert(second);
  EXPECT_EQ(load(first), 1);
  EXPECT_EQ(load(second), 0);
  EXPECT_EQ(walk(), "O first<-\n");

  // This refuses even the path that loaded a moment ago and is not in loadPaths.
  host::faultPlan().refuseEveryLoad = true;
  EXPECT_EQ(load(first), 0);
  // Comparing the whole list also shows that each load, refused or not, leaves exactly one line.
  EXPECT_EQ(transcript_, (std::vector<std::string>{
                             "scene load " + host::quoted(first) + " ok",
                             "scene load " + host::quoted(second) + " failed",
                             "scene load " + host::quoted(first) + " failed"}));
}

}  // namespace
