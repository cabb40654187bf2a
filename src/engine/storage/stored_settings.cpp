/*
 * Keeps typed settings in a map and mirrors them to a text file that is read once when the object
 * is built. Setters only alter the map and raise two flags; `FlushIfChanged` or `Save` later has
 * `Write` turn the whole map into text and hand it to the write queue, which reports the outcome
 * to `Landed`. A failure there raises the flags again, so the next flush makes another attempt.
 * One mutex guards the map and the bookkeeping, and it is released before logging or calling the
 * queue, as either may come back into this object.
 */
#include "engine/storage/stored_settings.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <utility>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/write_queue.h"

namespace engine {
namespace {

// The first line of the file; a later format would change the number.
constexpr std::string_view kHeader = "vantorr settings 1\n";
constexpr const char* kFileName = "settings.txt";
// Indexed by the variant's `index()`, so the order must match the alternatives of `Value`. The
// parser compares against the same words, so renaming one here alone would make existing files
// read as damaged.
constexpr std::array<std::string_view, 3> kTypeNames = {"int", "float", "string"};
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Quotes bytes so that any of them, NUL included, comes back the same, and a line stays a line.
// Bytes from 0x80 up pass unchanged: UTF-8 stays readable.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          // Two lowercase hex digits, high half first: byte 0x1F gives 1 and 15, written as
          // `\x1f`.
          out += "\\x";
          out += kHexDigits[byte >> 4];
          out += kHexDigits[byte & 15];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Without a precision, `to_chars` writes the shortest text that reads back as the same number,
// whatever the locale. 64 characters hold any int or float in that form, which is why `error` is
// not looked at.
template <typename Number>
void AppendNumber(std::string& out, Number value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// Floats by their bits: setting NaN again is no change, and 0 to -0 is one.
template <typename Value>
bool SameValue(const Value& a, const Value& b) {
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  if (x != nullptr && y != nullptr) {
    return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
  }
  // Values of different types are unequal here, so replacing the int 1 with the float 1 counts as
  // a change.
  return a == b;
}

// Gives -1 for anything but 0-9 and a-f. Uppercase digits are refused too, since `AppendQuoted`
// does not write them.
int HexValue(char c) {
  std::size_t at = kHexDigits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Reads what Serialize writes, and nothing else: the first thing out of place makes the whole
// file damaged rather than half read.
class SettingsParser {
 public:
  explicit SettingsParser(std::string_view text) : text_(text) {}

  // Entries go into `values` as lines are read, so after a false result it may hold the lines
  // before the bad one; the caller has to clear it. It should also start out empty, because a key
  // already present counts as a duplicate.
  template <typename Map>
  bool Parse(Map& values) {
    if (!Take(kHeader)) {
      return false;
    }
    while (!text_.empty()) {
      std::string_view type = Word();
      std::string key;
      if (!Take(" ") || !Quoted(key) || !Take(" ")) {
        return false;
      }
      typename Map::mapped_type value;
      if (type == "int") {
        // Assigning first selects the int alternative, so that `std::get` has an int to hand out
        // by reference; the float and string branches do the same.
        value = 0;
        if (!Number(std::get<int>(value))) {
          return false;
        }
      } else if (type == "float") {
        value = 0.0f;
        if (!Number(std::get<float>(value))) {
          return false;
        }
      } else if (type == "string") {
        value = std::string();
        if (!Quoted(std::get<std::string>(value))) {
          return false;
        }
      } else {
        return false;
      }
      // A last line without its newline is damage, and so is a key that appears twice.
      if (!Take("\n") || !values.emplace(std::move(key), std::move(value)).second) {
        return false;
      }
    }
    return true;
  }

 private:
  bool Take(std::string_view expected) {
    if (!text_.starts_with(expected)) {
      return false;
    }
    text_.remove_prefix(expected.size());
    return true;
  }

  // Stops in front of the space, which the caller takes itself. With no space left it swallows the
  // rest, and that next `Take` fails.
  std::string_view Word() {
    std::size_t end = text_.find(' ');
    std::string_view word = text_.substr(0, end);
    text_.remove_prefix(word.size());
    return word;
  }

  template <typename T>
  bool Number(T& value) {
    std::size_t end = text_.find('\n');
    if (end == std::string_view::npos || end == 0) {
      return false;
    }
    // The number must fill the line up to the newline: for an int, `3.5` stops at the dot and is
    // refused, as is a value out of range.
    auto [stop, error] = std::from_chars(text_.data(), text_.data() + end, value);
    if (error != std::errc() || stop != text_.data() + end) {
      return false;
    }
    text_.remove_prefix(end);
    return true;
  }

  bool Quoted(std::string& out) {
    if (!Take("\"")) {
      return false;
    }
    while (!text_.empty()) {
      char c = text_.front();
      text_.remove_prefix(1);
      if (c == '"') {
        return true;
      }
      // A raw newline cannot belong to a quoted text, since the writer escapes it; meeting one
      // means the closing quote is lost.
      if (c == '\n') {
        return false;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (text_.empty()) {
        return false;
      }
      char escaped = text_.front();
      text_.remove_prefix(1);
      switch (escaped) {
        case '"':
        case '\\':
          out += escaped;
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'x': {
          if (text_.size() < 2 || HexValue(text_[0]) < 0 || HexValue(text_[1]) < 0) {
            return false;
          }
          // Undoes the two digits: `1f` becomes 1 * 16 + 15 = 31.
          out += static_cast<char>(HexValue(text_[0]) * 16 + HexValue(text_[1]));
          text_.remove_prefix(2);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  // What is still unread. It is a view, so the text handed to the constructor must outlive the
  // parser.
  std::string_view text_;
};

}  // namespace

StoredSettings& StoredSettings::Instance() {
  static StoredSettings settings(DataFolder() / kFileName);
  return settings;
}

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) { Load(); }

StoredSettings::~StoredSettings() {
  Save();
  // From here on the callbacks still held by the queue find `alive_` expired and leave this object
  // alone. It comes after `Save`, which still needs to hear its own outcome.
  alive_.reset();
}

void StoredSettings::Load() {
  ReadResult read = ReadFile(file_);
  // No file is the normal state before the first save, so nothing is logged.
  if (read.error == FileError::Missing) {
    return;
  }
  if (read.error == FileError::None && ReadText(read.bytes)) {
    return;
  }
  // Moved away before anything is saved, as the next write to `file_` would replace the old
  // contents.
  std::optional<std::filesystem::path> aside = SetAside(file_);
  std::string_view problem = read.error == FileError::None ? "damaged" : "unreadable";
  if (aside) {
    log::Error("The settings file {} was {}; it is kept as {} and the settings start afresh",
               file_.string(), problem, aside->string());
  } else {
    log::Error(
        "The settings file {} was {} and could not be moved aside; the settings start "
        "afresh",
        file_.string(), problem);
  }
}

template <typename T>
std::optional<T> StoredSettings::Get(std::string_view key) const {
  std::string_view storedAs;
  {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) {
      return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
      // Copied while the lock is held; a reference into the map could change or vanish once it is
      // released.
      return *value;
    }
    // Once per key: a setting read every tick would otherwise flood the log.
    if (!mismatchesReported_.emplace(key).second) {
      return std::nullopt;
    }
    storedAs = kTypeNames[found->second.index()];
  }
  // Outside the lock, so that a log sink may read settings.
  log::Warning("The setting \"{}\" is stored as {}, not {}; the default is used", key, storedAs,
               kTypeNames[Value(T()).index()]);
  return std::nullopt;
}

void StoredSettings::Store(std::string_view key, Value value) {
  std::lock_guard lock(mutex_);
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (SameValue(found->second, value)) {
    return;
  } else {
    found->second = std::move(value);
  }
  // The new value may have another type, so a later mismatch on this key is worth one more
  // warning.
  if (auto reported = mismatchesReported_.find(key); reported != mismatchesReported_.end()) {
    mismatchesReported_.erase(reported);
  }
  unsaved_ = true;
  changed_ = true;
}

void StoredSettings::SetInt(std::string_view key, int value) { Store(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Store(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) {
  Store(key, std::string(value));
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  // The fallback stands in only for a missing or mistyped key; a stored 0 is returned as 0.
  return Get<int>(key).value_or(fallback);
}
float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  return Get<float>(key).value_or(fallback);
}
std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  std::optional<std::string> value = Get<std::string>(key);
  return value ? std::move(*value) : std::string(fallback);
}

bool StoredSettings::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void StoredSettings::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto found = values_.find(key);
  if (found == values_.end()) {
    return;
  }
  values_.erase(found);
  unsaved_ = true;
  changed_ = true;
}

void StoredSettings::DeleteAll() {
  std::lock_guard lock(mutex_);
  if (values_.empty()) {
    return;
  }
  values_.clear();
  unsaved_ = true;
  changed_ = true;
}

bool StoredSettings::ReadText(std::string_view text) {
  std::lock_guard lock(mutex_);
  values_.clear();
  mismatchesReported_.clear();
  if (SettingsParser(text).Parse(values_)) return true;
  // Drops the settings read before the damaged line.
  values_.clear();
  return false;
}

std::string StoredSettings::Text() const {
  std::lock_guard lock(mutex_);
  return TextLocked();
}

// The caller must hold `mutex_`, which cannot be locked twice by one thread; hence `Write` uses
// this and not `Text`. An int 5 under the key volume becomes the line `int "volume" 5`.
std::string StoredSettings::TextLocked() const {
  std::string text(kHeader);
  for (const auto& [key, value] : values_) {
    text += kTypeNames[value.index()];
    text += ' ';
    AppendQuoted(text, key);
    text += ' ';
    if (const int* whole = std::get_if<int>(&value)) {
      AppendNumber(text, *whole);
    } else if (const float* number = std::get_if<float>(&value)) {
      AppendNumber(text, *number);
    } else {
      AppendQuoted(text, std::get<std::string>(value));
    }
    text += '\n';
  }
  return text;
}

bool StoredSettings::Save() {
  Write();
  // Waits for the write, and for those queued before it, so that the answer is the disk's.
  WriteQueue& queue = WriteQueue::Instance();
  // `Flush` runs `Landed` on this thread, so `mutex_` must be free here. When the queue is not
  // running, `Write` has already landed the bytes and told the outcome.
  if (queue.running()) queue.Flush();
  std::lock_guard lock(mutex_);
  return !unsaved_;
}

void StoredSettings::FlushIfChanged() {
  // Relaxed is enough, as the flag is only a hint: `Write` looks again under the lock, and a
  // change missed now is seen at a later tick.
  if (changed_.load(std::memory_order_relaxed)) {
    Write();
  }
}

void StoredSettings::Write() {
  std::string text;
  std::uint64_t write = 0;
  {
    std::lock_guard lock(mutex_);
    // Cleared under the same lock that `Store` holds, so a change made after the text is taken
    // raises it again.
    changed_ = false;
    if (!unsaved_) return;
    text = TextLocked();
    write = ++writesQueued_;
    // The disk will hold these settings once the write lands; a failure says otherwise again.
    unsaved_ = false;
  }
  std::weak_ptr<int> alive = alive_;
  // Called with the lock released: without a queue thread the write happens inside `Replace`, and
  // `Landed` locks `mutex_` before it returns. The weak pointer covers the other case, an outcome
  // told after this object is gone.
  WriteQueue::Instance().Replace(file_, std::move(text), [this, alive, write](FileError error) {
    if (!alive.expired()) Landed(write, error);
  });
}

void StoredSettings::Landed(std::uint64_t write, FileError error) {
  {
    std::lock_guard lock(mutex_);
    // Success leaves `unsaved_` as it is. `Write` cleared it already, so if it is set now, a later
    // change or failure did that.
    if (error == FileError::None) {
      // A newer write may still be on its way; this one only tells that the disk took one.
      if (write == writesQueued_) failureReported_ = false;
      return;
    }
    // A failed write is tried again at every flush, so that the changes reach the disk as soon
    // as it can take them; it is reported once until a write succeeds.
    unsaved_ = true;
    // Without this `FlushIfChanged` would see nothing to do, and the retry would wait for the next
    // change or `Save`.
    changed_ = true;
    if (failureReported_) return;
    failureReported_ = true;
  }
  log::Error("Cannot write the settings file {}; the changes are kept until it can be written",
             file_.string());
}

}  // namespace engine
