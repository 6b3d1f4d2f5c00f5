// A whole editing session from any bytes: a small scene shaped by them (item kinds, parents,
// bones, channel counts, keys at frame 0, negative and very large frames, envelope blocks of
// items before and after their motion blocks and of the scene), then main panel
// actions as host script commands (every button, the key table and other codes, mouse presses,
// moves and releases anywhere with and without qualifiers, drags of marked keys, nudges and
// undo, slider values), with the dialogs
// that they open answered from the input too (extreme values, Cancel, motion panel edits and
// "Remove Motion"). The session runs in process through the stand-in host and ends with a save;
// any broken invariant, any difference of the saved scene from what the panel held, a motion
// not given back or a changed source file aborts, as the sanitizers do.
//
// The input is read from both ends: the scene and the actions from the front, the dialog
// answers from the back (they are asked for while the session runs). fuzz/seeds/make_seeds.py
// writes hand-made inputs in this form.
#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "panels/recording.h"
#include "support/session_run.h"

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : front_(data), back_(data + size) {}
  bool empty() const { return front_ >= back_; }
  uint8_t front() { return empty() ? 0 : *front_++; }
  uint8_t back() { return empty() ? 0 : *--back_; }
  int32_t frontInt() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t{front()} << (8 * i);
    return static_cast<int32_t>(value);
  }
  int32_t backInt() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t{back()} << (8 * i);
    return static_cast<int32_t>(value);
  }

 private:
  const uint8_t* front_;
  const uint8_t* back_;
};

template <typename T, size_t N>
const T& pick(const T (&table)[N], uint8_t choice) {
  return table[choice % N];
}

constexpr int32_t kInterestingInts[] = {
    0,  1,  -1,  2,   3,    5,      10,     29,        30,        31,        35,
    36, 60, 64,  65,  100,  1000,   100000, -30,       -1000,     2147483647, -2147483647 - 1,
    2147483646, -2147483647, 1000000000, -1000000000, 2147483000};

constexpr const char* kInterestingFloats[] = {"0",   "1",    "0.5",   "0.25",   "2",   "-2",
                                              "-0.5", "3.999999", "1e6", "1e9", "1e300", "-1e300",
                                              "1e-7", "inf",  "-inf",  "nan",    "-0.0", "123.4567891"};

int32_t interestingInt(Bytes& bytes, uint8_t choice) {
  return choice < 224 ? pick(kInterestingInts, choice) : bytes.frontInt();
}

// ---- the scene ----

class SceneWriter {
 public:
  explicit SceneWriter(Bytes& bytes) : bytes_(bytes) {}

  std::string write() {
    // Up to 31 null objects more, so that the rows outgrow the canvas's 35 and scroll.
    const uint8_t count = bytes_.front();
    const int objects = count % 4;
    const int moreNulls = count >= 128 ? (count - 128) / 4 : 0;
    // The lights' byte's high bit: scene envelopes, outside every item's section.
    const uint8_t lightShape = bytes_.front();
    const int lights = lightShape % 3;
    text_ = "LWSC\n1\n\n";
    text_ += "FirstFrame " + std::to_string(frameLineValue(0)) + "\n";
    text_ += "LastFrame " + std::to_string(frameLineValue(60)) + "\n";
    text_ += "FramesPerSecond 30\n\n";
    for (int o = 1; o <= objects; ++o) {
      const uint8_t shape = bytes_.front();
      text_ += shape % 2 ? "AddNullObject Null_" + std::to_string(o) + "\n"
                         : "LoadObject Objects/Part_" + std::to_string(o) + ".lwo\n";
      item("ShowObject", "ObjectMotion");
      parent(objects + 2);
      for (int b = 1; b <= shape / 2 % 3; ++b) {
        text_ += "AddBone\nBoneName Bone_" + std::to_string(o) + "_" + std::to_string(b) + "\n";
        item("ShowBone", "BoneMotion");
        parent(4);
      }
    }
    for (int n = 1; n <= moreNulls; ++n) {
      text_ += "AddNullObject Row_" + std::to_string(n) + "\n";
      item("ShowObject", "ObjectMotion");
    }
    if (lightShape >= 128) {
      // The line that holds only white space ends the last item's section; a line of its own
      // comes first, so that no empty line follows an EndBehavior line.
      text_ += "ShadowOptions 7\n\n";
      for (int e = 0; e <= lightShape / 32 % 2; ++e) envelope();
      text_ += "AmbientColor 255 255 255\n";
    }
    for (int l = 1; l <= lights; ++l) {
      text_ += "AddLight\nLightName Light_" + std::to_string(l) + "\n";
      item("ShowLight", "LightMotion");
      parent(objects + 2);
    }
    item("ShowCamera", "CameraMotion");
    text_ += "ZoomFactor 3.2\n";
    return text_;
  }

 private:
  int32_t frameLineValue(int32_t usual) {
    const uint8_t choice = bytes_.front();
    return choice < 128 ? usual : interestingInt(bytes_, choice);
  }

  void parent(int range) {
    const uint8_t choice = bytes_.front();
    if (choice % 3 == 0) text_ += "ParentObject " + std::to_string(choice / 3 % (range + 1)) + "\n";
  }

  // The colour byte's high bits also give the item envelopes: one or two after its motion
  // block from 128 on, and from 224 on one more between its start line and its motion header.
  void item(const char* showWord, const char* motionWord) {
    const uint8_t colour = bytes_.front();
    if (colour % 5 != 0) text_ += std::string(showWord) + " 1 " + std::to_string(colour % 10) + "\n";
    if (colour >= 224) envelope();
    motion(motionWord);
    if (colour >= 128) {
      for (int e = 0; e <= colour / 32 % 2; ++e) envelope();
    }
  }

  // As "%f" prints it, without the cost of printf's exact arithmetic.
  static std::string fixed(double value) {
    char text[512];
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
  }

  int32_t nextFrame(int32_t previous, bool first) {
    const uint8_t choice = bytes_.front();
    if (choice < 176) {
      const int64_t next = (first ? 0 : int64_t{previous}) + choice % 12;
      return next > INT32_MAX ? INT32_MAX : static_cast<int32_t>(next);
    }
    return interestingInt(bytes_, choice);
  }

  void motion(const char* header) {
    const uint8_t shape = bytes_.front();
    const int channels = shape < 224 ? 9 : shape % 16;  // mostly the 9 of the host's scenes
    block(std::string(header) + " (unnamed)", channels, shape % 3);
  }

  // An envelope block: mostly of one channel, as the package writes them, else of 0 to 15.
  void envelope() {
    static const char* const kWords[] = {"ObjDissolve", "LgtIntensity", "ZoomFactor",
                                         "AmbientIntensity", "MorphAmount", "FlareRotation"};
    const uint8_t shape = bytes_.front();
    const int channels = shape < 192 ? 1 : shape % 16;
    block(std::string(pick(kWords, shape)) + " (envelope)", channels, shape / 6 % 3);
  }

  // A block's header line, its channel count, a key count of 0 to 7, the keys and the
  // EndBehavior line, laid out as the writer lays them out.
  void block(const std::string& header, int channels, int endBehavior) {
    const int keys = bytes_.front() % 8;
    text_ += header + "\n  " + std::to_string(channels) + "\n  " + std::to_string(keys) + "\n  ";
    int32_t frame = 0;
    for (int k = 0; k < keys; ++k) {
      frame = nextFrame(frame, k == 0);
      const uint8_t seed = bytes_.front();
      for (int c = 0; c < channels; ++c) {
        const double value = seed > 250 ? 1e15 * (c + 1) : ((seed * 31 + c * 17) % 2001 - 1000) / 8.0;
        text_ += fixed(value) + " ";
      }
      const uint8_t spline = bytes_.front();
      text_ += "\n  " + std::to_string(frame) + " " + std::to_string(spline % 2) + " " +
               fixed((spline >> 1) % 3 - 1.0) + " " + fixed(((spline >> 3) % 5 - 2) / 4.0) + " " +
               fixed(((spline >> 5) % 3 - 1) / 2.0) + "\n";
    }
    text_ += "EndBehavior " + std::to_string(endBehavior) + "\n";
  }

  Bytes& bytes_;
  std::string text_;
};

// ---- the main panel's actions ----

constexpr int32_t kCanvasX = 20;  // the canvas's drawing origin under the host's fixed metrics
constexpr int32_t kCanvasY = 10;

constexpr const char* kButtons[] = {"One",   "Multi",        "Select", "Select All", "Shift",
                                    "Scale", "Motion Panel", "Cut",    "Copy",       "Paste",
                                    "Delete", "Options",     "Auto Scale", "Reduction"};

constexpr int32_t kKeyTable[] = {0x2C, 0x2E, 0x2F, 0x43, 0x53, 0x5B, 0x5D, 0x61, 0x63, 0x6D, 0x6F,
                                 0x70, 0x72, 0x73, 0x1001, 0x1010, 0x1011, 0x1012, 0x1013, 0x1020,
                                 0x2B, 0x3D, 0x2D, 0x7A, 0x5A};

// A key drag's pointer travel in pixels: within a frame, whole frames at the usual scales, and
// far past the 32-bit frames at any scale.
constexpr int32_t kDragTravel[] = {0,   1,    -1,   2,    -2,    3,     7,         -7,
                                   13,  -13,  40,   -40,  133,   -133,  400,       -400,
                                   401, 1000, -1000, 100000, -100000, 2147483647, -2147483647 - 1};

constexpr int32_t kEdgesX[] = {-50, -1, 0, 1, 8, 100, 215, 216, 217, 300, 615, 616, 617, 700};
constexpr int32_t kEdgesY[] = {-5, 0, 29, 30, 31, 36, 37, 38, 519, 520, 521, 600};

class ActionWriter {
 public:
  explicit ActionWriter(Bytes& bytes) : bytes_(bytes) {}

  // A count first, so that the bytes after the actions are left to the dialogs' answers.
  std::string write() {
    const int actions = bytes_.front();
    for (int a = 0; a < actions && !bytes_.empty(); ++a) action();
    return text_;
  }

 private:
  void line(const std::string& text) { text_ += text + "\n"; }

  void pressButton(const std::string& label) {
    // Cut, Copy and Motion Panel are ghosted in MULTI mode, where a press is refused.
    if (multi_ && (label == "Cut" || label == "Copy" || label == "Motion Panel")) {
      line(std::string("key ") + (label == "Cut" ? "c" : label == "Copy" ? "C" : "m"));
      return;
    }
    line("press \"" + label + "\"");
    if (label == "One" || label == "Multi") multi_ = !multi_;  // a click turns the pair over
  }

  void key() {
    const uint8_t choice = bytes_.front();
    const int32_t code = choice < 200 ? pick(kKeyTable, choice) : bytes_.frontInt() & 0x7FFFFFFF;
    char word[16];
    std::snprintf(word, sizeof word, "0x%" PRIX32, static_cast<uint32_t>(code));
    line(std::string("key ") + word);
    if ((code & 0xFFFF) == 0x5B) multi_ = false;
    if ((code & 0xFFFF) == 0x5D) multi_ = true;
  }

  int32_t x() {
    const uint8_t choice = bytes_.front();
    switch (choice % 4) {
      case 0: return kCanvasX + pick(kEdgesX, choice / 4);
      case 1: return kCanvasX + 217 + choice * 3 % 399;
      case 2: return kCanvasX + 1 + choice % 215;
      default: return bytes_.frontInt();
    }
  }

  int32_t y() {
    const uint8_t choice = bytes_.front();
    switch (choice % 4) {
      case 0: return kCanvasY + pick(kEdgesY, choice / 4);
      case 1: return kCanvasY + 37 + 14 * (choice / 4 % 37) + (choice / 128 ? 1 : -1) * (choice / 64 % 2);
      case 2: return kCanvasY + 30 + choice % 491;
      default: return bytes_.frontInt();
    }
  }

  std::string qualifiers() {
    const uint8_t bits = bytes_.front();
    return std::string(bits & 1 ? " shift" : "") + (bits & 2 ? " ctrl" : "");
  }

  void mouse(const char* what, bool withQualifiers) {
    const int32_t px = x();
    const int32_t py = y();
    line(std::string("mouse ") + what + " " + std::to_string(px) + " " + std::to_string(py) +
         (withQualifiers ? qualifiers() : ""));
  }

  void band() {
    const int32_t y0 = kCanvasY + 30 + bytes_.front() * 2;
    const int32_t x0 = kCanvasX + 217 + bytes_.front();
    line("mouse down " + std::to_string(x0) + " " + std::to_string(y0) + qualifiers());
    const int moves = bytes_.front() % 4;
    for (int m = 0; m < moves; ++m) mouse("move", false);
    mouse("up", true);
  }

  // A press on the name of a row's item makes it the current one (or, in MULTI mode, the only
  // selected one, or a run up to it with shift), a click marks the keys under a point of that
  // row, then a press at the same point lands on them and drags them: moves by some travel, now
  // and then a key (a nudge, an undo) in between, and a release where the last move went or
  // anywhere. Each of these parts may be left out.
  void keyDrag() {
    const uint8_t row = bytes_.front();
    const uint8_t how = bytes_.front();
    const int32_t px = kCanvasX + 217 + bytes_.front() * 3 % 399;
    const int32_t py = kCanvasY + 37 + 14 * (row % 37);
    const std::string point = std::to_string(px) + " " + std::to_string(py);
    if (how & 1) {
      const std::string name = std::to_string(kCanvasX + 100) + " " + std::to_string(py);
      line("mouse down " + name + (how & 2 ? " shift" : ""));
      line("mouse up " + name);
    }
    if (!(how & 4)) {
      line("mouse down " + point + (how & 8 ? " shift" : ""));
      line("mouse up " + point);
    }
    line("mouse down " + point + (how >= 248 ? qualifiers() : ""));
    const int moves = bytes_.front() % 5;
    int32_t travelled = px;
    for (int m = 0; m < moves; ++m) {
      const uint8_t step = bytes_.front();
      if (step >= 240) {
        key();
        continue;
      }
      const int64_t next = int64_t{px} + pick(kDragTravel, step);
      travelled = static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX));
      line("mouse move " + std::to_string(travelled) + " " + std::to_string(py + step % 3 - 1));
    }
    if (bytes_.front() < 224) {
      line("mouse up " + std::to_string(travelled) + " " + std::to_string(py));
    } else {
      mouse("up", true);
    }
  }

  // The marked keys nudged a few frames later or earlier, now and then undone.
  void nudge() {
    const uint8_t shape = bytes_.front();
    static const char* const kNudges[] = {"+", "=", "-"};
    for (int n = 0; n <= shape % 4; ++n) line(std::string("key ") + pick(kNudges, bytes_.front()));
    if (shape >= 192) line(shape / 4 % 2 ? "key z" : "key Z");
  }

  void action() {
    const uint8_t kind = bytes_.front();
    switch (kind % 10) {
      case 0: pressButton(pick(kButtons, bytes_.front())); break;
      case 1: key(); break;
      case 2: mouse("down", true); break;
      case 3: mouse("up", true); break;
      case 4: mouse("move", false); break;
      case 5: {
        const uint8_t which = bytes_.front();
        const int32_t value = interestingInt(bytes_, bytes_.front());
        line("set #" + std::to_string(2 + which % 3) + " " + std::to_string(value));
        break;
      }
      case 6: {
        const uint8_t which = bytes_.front();
        const bool one = which % 2 == 0;
        const bool on = which / 2 % 2 != 0;
        line(std::string("set \"") + (one ? "One" : "Multi") + "\" " + (on ? "1" : "0"));
        if (one ? (multi_ == on) : (multi_ != on)) multi_ = !multi_;
        break;
      }
      case 7: band(); break;
      case 8: keyDrag(); break;
      default: nudge(); break;
    }
  }

  Bytes& bytes_;
  std::string text_;
  bool multi_ = false;  // the selection mode the module is in, as the actions so far set it
};

// ---- the dialogs' answers, from the back of the input ----

bool isBoolField(const std::string& title, const std::string& label) {
  return label == "Add Frame" || label == "Linear" || (title == "Reduction" && label == "Last Frame");
}

bool isIntegerField(const std::string& title, const std::string& label) {
  static const std::string kIntegers[] = {"Minimum Frame", "Maximum Frame", "Paste Frame", "Low Frame",
                                          "High Frame", "Shift Frames by", "Step 1/", "Frames Range",
                                          "First Frame", "Last Frame", "Zoom Factor", "Key", "Frame"};
  if (isBoolField(title, label)) return false;
  for (const std::string& name : kIntegers) {
    if (name == label) return true;
  }
  return false;
}

std::string valueFor(Bytes& bytes, const std::string& title, const std::string& label) {
  const uint8_t choice = bytes.back();
  if (isBoolField(title, label)) return choice % 2 ? "1" : "0";
  if (isIntegerField(title, label)) return std::to_string(choice < 224 ? pick(kInterestingInts, choice) : bytes.backInt());
  return pick(kInterestingFloats, choice);
}

std::string quotedLabel(const std::string& label) { return "\"" + label + "\""; }

std::vector<std::string> answer(Bytes& bytes, const std::string& title, const std::vector<std::string>& labels) {
  std::vector<std::string> lines;
  const bool motionPanel = !labels.empty() && labels.back() == "Remove Motion";
  if (motionPanel) {
    const int edits = bytes.back() % 8;
    for (int e = 0; e < edits; ++e) {
      const std::string& label = labels[bytes.back() % labels.size()];
      if (label == "Add Key" || label == "Delete Key" || label == "Remove Motion") {
        lines.push_back("press " + quotedLabel(label));
        if (label == "Remove Motion") return lines;
      } else {
        lines.push_back("set " + quotedLabel(label) + " " + valueFor(bytes, title, label));
      }
    }
  } else {
    for (const std::string& label : labels) {
      if (bytes.back() % 5 == 0) continue;  // left at what the dialog shows
      lines.push_back("set " + quotedLabel(label) + " " + valueFor(bytes, title, label));
    }
  }
  lines.push_back(bytes.back() % 4 == 0 ? "cancel" : "ok");
  return lines;
}

[[noreturn]] void abortWith(const std::string& what, const session::SessionSetup& setup) {
  std::fprintf(stderr, "session finding: %s\n--- scene ---\n%s--- main panel commands ---\n%s",
               what.c_str(), setup.sceneText.c_str(), setup.mainCommands.c_str());
  std::abort();
}

}  // namespace

// The session's files live in memory where the system offers a folder that does, and no picture
// is recorded (no input dumps one): the kernel's file work and the recording of every redraw
// were a third of the time of a run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  host::recordPictures(false);
  return 0;
}

namespace {

const char* memoryFolder() {
  static const bool offered = std::filesystem::is_directory("/dev/shm");
  return offered ? "/dev/shm" : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  session::SessionSetup setup;
  setup.folderIn = memoryFolder();
  setup.sceneText = SceneWriter(bytes).write();
  setup.mainCommands = ActionWriter(bytes).write();
  // KEYLOOM_SESSION_PRINT=1 shows the session that an input decodes to, answers included.
  const bool print = std::getenv("KEYLOOM_SESSION_PRINT") != nullptr;
  if (print) std::printf("--- scene ---\n%s--- main panel ---\n%s", setup.sceneText.c_str(), setup.mainCommands.c_str());
  setup.answers = [&bytes, print](const std::string& title, const std::vector<std::string>& labels) {
    std::vector<std::string> lines = answer(bytes, title, labels);
    if (print) {
      std::printf("--- answer to \"%s\" ---\n", title.c_str());
      for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    }
    return lines;
  };
  setup.onFinding = [&setup](const std::string& what) { abortWith(what, setup); };
  const session::SessionReport report = session::runSession(setup);
  if (print) std::printf("--- %lld drags of marked keys started\n", static_cast<long long>(report.keyDragsStarted));
  // The actions are written for the main panel as the module keeps it (Cut, Copy and Motion
  // Panel are pressed only when they are not ghosted): a command that fails there means that
  // the module's panel and its selection mode disagree.
  if (report.scriptFailed && report.mainPanelOpened) {
    std::string failure = "a main panel command failed:";
    for (const std::string& line : report.transcript) {
      if (line.rfind("script line", 0) == 0) failure += "\n" + line;
    }
    abortWith(failure, setup);
  }
  return 0;
}
