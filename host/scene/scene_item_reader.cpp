#include <charconv>
#include <cstring>
#include <numeric>

#include "scene/envelope_header.h"
#include "scene/item_lists.h"
#include "scene/scene_text.h"

namespace host {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

// The first word of a line, or nothing when the line is blank.
std::string_view firstWordOf(std::string_view line) {
  const auto start = line.find_first_not_of(kWhiteSpace);
  if (start == std::string_view::npos) return {};
  const auto end = line.find_first_of(kWhiteSpace, start);
  return line.substr(start, end == std::string_view::npos ? end : end - start);
}

// The leading integer of `text`; 0 when there is none, -1 when it does not fit (out of range
// for every list either way).
long long leadingInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) return -1;
  return ec == std::errc() ? value : 0;
}

// Parent sets for the loop check: links are only ever added, each from an item that is still
// the root of its tree, so a link closes a loop exactly when both ends are already joined.
class JoinedTrees {
 public:
  explicit JoinedTrees(std::size_t count) : set_(count), size_(count, 1) {
    std::iota(set_.begin(), set_.end(), std::size_t{0});
  }
  std::size_t find(std::size_t item) {
    while (set_[item] != item) {
      set_[item] = set_[set_[item]];
      item = set_[item];
    }
    return item;
  }
  void join(std::size_t a, std::size_t b) {
    a = find(a);
    b = find(b);
    if (size_[a] < size_[b]) std::swap(a, b);
    set_[b] = a;
    size_[a] += size_[b];
  }

 private:
  std::vector<std::size_t> set_;
  std::vector<std::size_t> size_;
};

class SceneItemReader {
 public:
  // Once the first word has been read, only lines that may start a keyword are looked at.
  bool looksOnlyAtKeywords() const { return sawFirstWord_; }
  // The text is no scene: no later line counts.
  bool looksAtNothingMore() const { return sawFirstWord_ && !isScene_; }

  void readLine(std::string_view line) {
    if (!sawFirstWord_) {
      const std::string_view word = firstWordOf(line);
      sawFirstWord_ = !word.empty();
      isScene_ = word == "LWSC";
    } else if (!isScene_ || !mayStartKeyword(line) || !envelopeWordOf(line).empty()) {
      // An envelope's header starts no item, whatever its word begins with.
      return;
    } else if (startsWith(line, "LoadObject")) {
      startObject(objectNameFromPath(trimmed(rest_)));
    } else if (startsWith(line, "AddNullObject")) {
      const auto name = trimmed(rest_);
      startObject(name.empty() ? std::string("Null") : std::string(name));
    } else if (startsWith(line, "AddBone")) {
      if (!objects_.empty()) startBone();
    } else if (startsWith(line, "AddLight")) {
      startListIfEmpty(lists_.firstLight, startItem(ItemTypeLight, "Light", lightTail_));
    } else if (startsWith(line, "ShowCamera") || startsWith(line, "CameraMotion")) {
      if (lists_.camera == kNoItem) {
        std::size_t noTail = kNoItem;
        lists_.camera = startItem(ItemTypeCamera, "Camera", noTail);
      }
    } else if (startsWith(line, "ParentObject")) {
      if (lastStarted_ != kNoItem) requestedParent_[lastStarted_] = leadingInteger(trimmed(rest_));
    } else if (startsWith(line, "BoneName")) {
      nameLastStarted(ItemTypeBone);
    } else if (startsWith(line, "LightName")) {
      nameLastStarted(ItemTypeLight);
    }
  }

  std::optional<ItemLists> finish() {
    if (!isScene_) return std::nullopt;
    resolveParents();
    return std::move(lists_);
  }

 private:
  // Every keyword read here begins with a capital letter, and most lines of a scene (the
  // keys' numbers) begin with none: those are passed over without a comparison.
  static bool mayStartKeyword(std::string_view line) {
    return !line.empty() && line.front() >= 'A' && line.front() <= 'Z';
  }

  bool startsWith(std::string_view line, std::string_view keyword) {
    if (line.substr(0, keyword.size()) != keyword) return false;
    rest_ = line.substr(keyword.size());
    return true;
  }

  // Appends an item to the list that `tail` ends, or starts that list with it.
  std::size_t startItem(ItemType type, std::string name, std::size_t& tail) {
    const std::size_t index = lists_.items.size();
    HostItem item;
    item.type = type;
    item.name = std::move(name);
    lists_.items.push_back(std::move(item));
    requestedParent_.push_back(0);
    ownerObject_.push_back(kNoItem);
    if (tail != kNoItem) lists_.items[tail].next = index;
    tail = index;
    lastStarted_ = index;
    return index;
  }

  static void startListIfEmpty(std::size_t& head, std::size_t item) {
    if (head == kNoItem) head = item;
  }

  void startObject(std::string name) {
    const std::size_t object = startItem(ItemTypeObject, std::move(name), objectTail_);
    startListIfEmpty(lists_.firstObject, object);
    objects_.push_back(object);
    bonesOf_.emplace_back();
    boneTails_.push_back(kNoItem);
  }

  void startBone() {
    const std::size_t objectPlace = objects_.size() - 1;
    const std::size_t object = objects_.back();
    const std::size_t bone = startItem(ItemTypeBone, "Bone", boneTails_[objectPlace]);
    startListIfEmpty(lists_.items[object].firstBone, bone);
    ownerObject_[bone] = objectPlace;
    lists_.items[bone].parent = object;
    bonesOf_[objectPlace].push_back(bone);
  }

  void nameLastStarted(ItemType type) {
    if (lastStarted_ == kNoItem || lists_.items[lastStarted_].type != type) return;
    const auto name = trimmed(rest_);
    if (!name.empty()) lists_.items[lastStarted_].name = name;
  }

  // The item that "ParentObject N" names for `item`, or kNoItem when N names none.
  std::size_t namedParent(std::size_t item) const {
    const long long n = requestedParent_[item];
    const auto& candidates = lists_.items[item].type == ItemTypeBone
                                 ? bonesOf_[ownerObject_[item]]
                                 : objects_;
    if (n < 1 || static_cast<unsigned long long>(n) > candidates.size()) return kNoItem;
    return candidates[static_cast<std::size_t>(n - 1)];
  }

  void resolveParents() {
    JoinedTrees trees(lists_.items.size());
    for (std::size_t item = 0; item < lists_.items.size(); ++item) {
      const std::size_t parent = namedParent(item);
      if (parent == kNoItem || trees.find(parent) == trees.find(item)) continue;
      lists_.items[item].parent = parent;
      trees.join(item, parent);
    }
  }

  bool sawFirstWord_ = false;
  bool isScene_ = false;
  ItemLists lists_;
  std::string_view rest_;  // the line after the keyword just matched
  std::size_t lastStarted_ = kNoItem;
  std::size_t objectTail_ = kNoItem;
  std::size_t lightTail_ = kNoItem;
  std::vector<std::size_t> objects_;               // object items in file order
  std::vector<std::vector<std::size_t>> bonesOf_;  // per object (file order), its bones
  std::vector<std::size_t> boneTails_;
  std::vector<long long> requestedParent_;  // per item, N of its last "ParentObject"
  std::vector<std::size_t> ownerObject_;    // per bone, the file place of its object
};

}  // namespace

std::string objectNameFromPath(std::string_view path) {
  const auto separator = path.find_last_of("/\\");
  if (separator != std::string_view::npos) path.remove_prefix(separator + 1);
  const auto dot = path.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
  return std::string(path);
}

// Whether any of the kChunk characters at `at` is a capital letter. The loop has a fixed length,
// so that it becomes a few vector instructions.
constexpr std::size_t kChunk = 256;
bool holdsCapital(const char* at) {
  unsigned char found = 0;
  for (std::size_t i = 0; i < kChunk; ++i) {
    found |= static_cast<unsigned char>(at[i] - 'A') < 26;
  }
  return found != 0;
}

// Where the lines that begin in the run of chunks without a capital letter at the start of
// `text` end: a keyword begins with a capital, so none of them holds one. 0 when there is no
// such run or no line ends in it.
std::size_t afterLinesWithoutKeywords(std::string_view text) {
  std::size_t at = 0;
  while (text.size() - at >= kChunk && !holdsCapital(text.data() + at)) at += kChunk;
  if (at == 0) return 0;
  // The last LF, then a CR after it that may end a later line: both searches are short in a
  // scene of LF or CR LF lines.
  const std::size_t lastFeed = text.rfind('\n', at - 1);
  const std::size_t afterFeed = lastFeed == std::string_view::npos ? 0 : lastFeed + 1;
  for (std::size_t end = at; end > afterFeed; --end) {
    if (text[end - 1] != '\r') continue;
    // The CR of a CR LF ends its line after the LF.
    return end < text.size() && text[end] == '\n' ? end + 1 : end;
  }
  return afterFeed;
}

// The length of the line at the start of `text` without its line break, which is an LF, a CR
// LF, or a CR that no LF follows; and the length of the break (0 for a last line without one).
struct LineSpan {
  std::size_t length;
  std::size_t breakLength;
};
LineSpan firstLineOf(std::string_view text) {
  // Two searches for one character each are quicker than one for either.
  const auto* feed = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
  const std::size_t beforeFeed = feed ? static_cast<std::size_t>(feed - text.data()) : text.size();
  const auto* cr = static_cast<const char*>(std::memchr(text.data(), '\r', beforeFeed));
  if (cr) {
    const auto crAt = static_cast<std::size_t>(cr - text.data());
    return {crAt, crAt + 1 == beforeFeed && feed ? std::size_t{2} : std::size_t{1}};
  }
  return {beforeFeed, feed ? std::size_t{1} : std::size_t{0}};
}

std::optional<ItemLists> readSceneItems(std::string_view text) {
  SceneItemReader reader;
  // A byte-order mark that an editor put before the first word is passed over.
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  // Each line is looked at where it stands in the text, without its line break. The keys'
  // lines, most of a scene, are passed over in runs.
  while (!text.empty()) {
    if (reader.looksAtNothingMore()) break;
    if (reader.looksOnlyAtKeywords()) {
      text.remove_prefix(afterLinesWithoutKeywords(text));
      if (text.empty()) break;
    }
    const LineSpan line = firstLineOf(text);
    reader.readLine(text.substr(0, line.length));
    text.remove_prefix(line.length + line.breakLength);
  }
  return reader.finish();
}

}  // namespace host
