/*
 * Reads field values from content nodes, copies them between instances and formats them for
 * listings, with one codec object per field type. A codec reports a bad node through the context
 * and returns false, and reading mostly goes on, so that one pass can find several errors.
 * Described types walk their fields and hand each to its own codec. Object references take two
 * steps: a path is queued during `Read` and assigned once the file is built, so the field must
 * stay at its address until then. Template references are also noted in a shared table, which
 * `ObjectRefCodec` consults when it copies.
 */
#include "engine/scene/field_codecs.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

// --- names ------------------------------------------------------------------------------------

namespace {

// Levenshtein distance without regard to case, kept in one row instead of a full table. After
// round i, row[j] is the number of insertions, deletions and substitutions that turn the first i
// characters of `a` into the first j of `b`. For "sped" and "speed" the result is 1, for "Loop"
// and "loop" it is 0.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // `row[j]` is about to be overwritten, and the next column needs its old value as the
      // diagonal, so it is saved first.
      std::size_t above = row[j];
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

// The strict comparison keeps the earliest candidate on a tie. There is no upper limit on the
// distance: however far off the name is, a candidate comes back unless the list is empty.
std::string NearestName(std::string_view name, const std::vector<std::string>& candidates) {
  std::string best;
  std::size_t bestDistance = std::numeric_limits<std::size_t>::max();
  for (const std::string& candidate : candidates) {
    std::size_t distance = EditDistance(name, candidate);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
  std::string nearest = NearestName(name, candidates);
  return nearest.empty() ? std::string() : fmt::format("; did you mean '{}'?", nearest);
}

// --- numbers ----------------------------------------------------------------------------------

namespace {

// from_chars takes no leading '+', which people write.
std::string_view WithoutPlus(std::string_view text) {
  // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it instead of reading
  // -5. A lone "+" is kept too and fails the same way.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

// Takes the whole text or nothing: from_chars stops at the first character it cannot use, so
// "12px" and "3.5" parse a prefix, and the check on `end` turns them down. A number outside the
// range of N comes back as an error, not as a wrapped value.
template <typename N>
std::optional<N> ParseWhole(std::string_view text) {
  text = WithoutPlus(text);
  N value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <typename N>
std::optional<N> ParseReal(std::string_view text) {
  // These are YAML's spellings of infinity; from_chars does not know the leading dot, so they are
  // matched before it runs.
  if (text == ".inf" || text == "+.inf") return std::numeric_limits<N>::infinity();
  if (text == "-.inf") return -std::numeric_limits<N>::infinity();
  text = WithoutPlus(text);
  if (text.empty()) return std::nullopt;
  N value{};
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars accepts "nan", so it is refused here. Text left over, as in "1.5m", and values out
  // of range, such as 1e99 for a float, are refused as well.
  if (error != std::errc() || end != text.data() + text.size() || std::isnan(value))
    return std::nullopt;
  return value;
}

// to_chars without a precision writes the fewest digits that read back to the same floating-point
// value, so 0.1f shows as 0.1 and not 0.100000001.
template <typename N>
std::string FormatShortest(N value) {
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc()) return "?";
  return std::string(buffer.data(), end);
}

}  // namespace

template <>
std::optional<float> ParseNumber<float>(std::string_view text) {
  return ParseReal<float>(text);
}
template <>
std::optional<double> ParseNumber<double>(std::string_view text) {
  return ParseReal<double>(text);
}
template <>
std::optional<int> ParseNumber<int>(std::string_view text) {
  return ParseWhole<int>(text);
}
template <>
std::optional<std::int64_t> ParseNumber<std::int64_t>(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}
// from_chars takes a minus sign for signed types only, so "-1" is refused here; 4294967295 is the
// largest value that passes.
template <>
std::optional<std::uint32_t> ParseNumber<std::uint32_t>(std::string_view text) {
  return ParseWhole<std::uint32_t>(text);
}

// --- helpers for messages ---------------------------------------------------------------------

namespace detail {

const char* NodeKindName(const ContentNode& node) {
  switch (node.kind) {
    case ContentNode::Kind::Null:
      return "nothing";
    case ContentNode::Kind::List:
      return "a list";
    case ContentNode::Kind::Map:
      return "a map";
    case ContentNode::Kind::Scalar:
      return node.quoted ? "a quoted text" : "a scalar";
  }
  return "?";
}

// The demangled name comes from malloc and is released here after it has been copied; when
// demangling fails, the raw name is used. Only the part after the last "::" is kept, so
// engine::Curve reads as Curve.
std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string DescribeComponents(const SceneObject& object) {
  if (object.components().empty()) return "it has no components";
  std::string text = "it has ";
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    if (i) text += ", ";
    text += object.components()[i]->type().name;
  }
  return text;
}

std::string FormatObjectReference(const SceneObject* target) {
  return target ? target->Path() : "null";
}

namespace {
// Maps the address of a reference field to the id of the template it was authored to point at. The
// address is only a key and is never followed, so an entry may outlast its field.
std::unordered_map<const void*, std::uint64_t>& TemplateFields() {
  static std::unordered_map<const void*, std::uint64_t> fields;
  return fields;
}
}  // namespace

void TemplateReferences::Note(const void* field, std::uint64_t target) {
  TemplateFields()[field] = target;
}

void TemplateReferences::Forget(const void* field) { TemplateFields().erase(field); }

// The id must match as well as the address, so a note left from before the field was pointed
// elsewhere no longer counts.
bool TemplateReferences::Is(const void* field, std::uint64_t target) {
  auto it = TemplateFields().find(field);
  return it != TemplateFields().end() && it->second == target;
}

// Handles three authored forms: nothing, a path, and {template: path}. True can mean no more than
// that the path was queued: `accept` then runs when the context resolves it, after this call has
// returned, so whatever it points to has to stay in place until then.
bool ReadObjectReference(const ContentNode& node, ReadContext& context, const void* field,
                         std::function<std::string(SceneObject* target)> accept) {
  // Drops the note of an earlier read, so that the mark reflects only the form read now.
  TemplateReferences::Forget(field);
  if (node.IsNull()) {
    // The answer is ignored, so a caller that cannot do without a target has to refuse null
    // beforehand, as CallbacksCodec::ReadOne does.
    accept(nullptr);
    return true;
  }
  if (node.IsMap()) {
    const ContentNode* path = node.Find("template");
    if (!path || node.entries.size() != 1 || !path->IsScalar()) {
      context.Error(node, "expected a path or {template: path}");
      return false;
    }
    SceneObject* root = context.Template(*path);
    if (!root) return false;
    if (!root->isTemplate()) {
      // The template refers to itself while it is being built: its components are not all there
      // yet, so the reference is taken once the file is complete, by the root's path.
      ContentNode rootPath = *path;
      rootPath.scalar = "/" + root->name();
      context.ResolveObject(rootPath, [accept = std::move(accept), field](SceneObject* target) {
        std::string error = accept(target);
        if (error.empty()) TemplateReferences::Note(field, target->id());
        return error;
      });
      return true;
    }
    std::string error = accept(root);
    if (!error.empty()) {
      context.Error(*path, std::move(error));
      return false;
    }
    TemplateReferences::Note(field, root->id());
    return true;
  }
  if (!node.IsScalar() || node.scalar.empty()) {
    context.Error(node, fmt::format("expected a path, found {}", NodeKindName(node)));
    return false;
  }
  // No note is made for a plain path, so ObjectRefCodec::Copy sends its target through
  // CopyContext::Map.
  context.ResolveObject(node, std::move(accept));
  return true;
}

std::shared_ptr<void> ReadAssetPath(const std::type_info& kind, const ContentNode& node,
                                    ReadContext& context, std::string& path) {
  if (!node.IsScalar() || node.scalar.empty()) {
    context.Error(node, fmt::format("expected an asset path, found {}", NodeKindName(node)));
    return nullptr;
  }
  path = node.scalar;
  return context.Asset(kind, node);
}

}  // namespace detail

// --- described fields -------------------------------------------------------------------------

bool ReadDescribedFields(const TypeInfo& type, void* root, const ContentNode& map,
                         ReadContext& context, const std::vector<std::string_view>& reserved) {
  // An empty section is valid and leaves the fields at the values they have; DescribedCodec::Read
  // refuses it before getting here.
  if (map.IsNull()) return true;
  if (!map.IsMap()) {
    context.Error(map, fmt::format("expected a map of {} fields, found {}", type.name,
                                   detail::NodeKindName(map)));
    return false;
  }
  bool ok = true;
  for (const auto& [key, value] : map.entries) {
    // Reserved keys belong to the caller and are skipped, yet they join the suggestions further
    // down, since a misspelt key may be meant for one of them.
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    TypeInfo::FieldRef field = type.FindFieldRef(key);
    if (!field) {
      std::vector<std::string> names;
      for (const TypeInfo::FieldRef& known : type.AllFields()) names.push_back(known.field->name);
      for (std::string_view word : reserved) names.emplace_back(word);
      context.Error(value,
                    fmt::format("{} has no field '{}'{}", type.name, key, DidYouMean(key, names)));
      ok = false;
      continue;
    }
    // `Read` stands left of `&&` so that it runs even after an earlier failure; the other way
    // round, the first bad field would hide errors in the rest. Fields that were read well keep
    // their new values though the result is false.
    ok = field.field->codec->Read(field.Address(root), value, context) && ok;
  }
  return ok;
}

void CopyDescribedFields(const TypeInfo& type, void* to, const void* from,
                         const CopyContext& context) {
  // Copying field by field, not by assigning the whole object, lets the codecs of references
  // re-point them. The cast only serves `Address`; the codec takes its source as const.
  for (const TypeInfo::FieldRef& field : type.AllFields())
    field.field->codec->Copy(field.Address(to), field.Address(const_cast<void*>(from)), context);
}

std::string FormatDescribedFields(const TypeInfo& type, const void* root) {
  std::string text = "{";
  bool first = true;
  for (const TypeInfo::FieldRef& field : type.AllFields()) {
    if (!first) text += ", ";
    first = false;
    text += field.field->name + ": " +
            field.field->codec->Format(field.Address(const_cast<void*>(root)));
  }
  return text + "}";
}

std::string DescribedCodec::TypeName() const { return type_().name; }

bool DescribedCodec::Read(void* value, const ContentNode& node, ReadContext& context) const {
  if (!node.IsMap()) {
    context.Error(node, fmt::format("expected a map of {} fields, found {}", type_().name,
                                    detail::NodeKindName(node)));
    return false;
  }
  return ReadDescribedFields(type_(), value, node, context);
}

void DescribedCodec::Copy(void* to, const void* from, const CopyContext& context) const {
  CopyDescribedFields(type_(), to, from, context);
}

std::string DescribedCodec::Format(const void* value) const {
  return FormatDescribedFields(type_(), value);
}

// --- scalars ----------------------------------------------------------------------------------

namespace {

// `out` is written only after the whole text has parsed, so a bad node leaves the field as it was.
// Quoted text is refused even if it holds digits: "5" in quotes is a text.
template <typename N>
bool ReadNumber(N& out, const ContentNode& node, ReadContext& context, const char* what) {
  if (!node.IsScalar() || node.quoted) {
    context.Error(node, fmt::format("expected {}, found {}", what, detail::NodeKindName(node)));
    return false;
  }
  std::optional<N> parsed = ParseNumber<N>(node.scalar);
  if (!parsed) {
    context.Error(node, fmt::format("'{}' is not {}", node.scalar, what));
    return false;
  }
  out = *parsed;
  return true;
}

template <typename N>
class NumberCodec final : public FieldCodec {
 public:
  // Only the pointers are kept, so both texts must live as long as the codec; the `Get` functions
  // pass string literals. `name` is the type shown in listings, `what` fits after "expected" in an
  // error.
  NumberCodec(const char* name, const char* what) : name_(name), what_(what) {}
  std::string TypeName() const override { return name_; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    return ReadNumber(*static_cast<N*>(value), node, context, what_);
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<N*>(to) = *static_cast<const N*>(from);
  }
  std::string Format(const void* value) const override {
    return FormatShortest(*static_cast<const N*>(value));
  }

 private:
  const char* name_;
  const char* what_;
};

class BoolCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "bool"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    if (node.IsScalar() && !node.quoted) {
      if (node.scalar == "true" || node.scalar == "True" || node.scalar == "TRUE") {
        *static_cast<bool*>(value) = true;
        return true;
      }
      if (node.scalar == "false" || node.scalar == "False" || node.scalar == "FALSE") {
        *static_cast<bool*>(value) = false;
        return true;
      }
    }
    context.Error(node,
                  fmt::format("expected true or false, found {}{}", detail::NodeKindName(node),
                              node.IsScalar() ? " '" + node.scalar + "'" : ""));
    return false;
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<bool*>(to) = *static_cast<const bool*>(from);
  }
  std::string Format(const void* value) const override {
    return *static_cast<const bool*>(value) ? "true" : "false";
  }
};

class TextCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "string"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    // A null node empties the text, where the number and bool codecs report an error.
    if (node.IsNull()) {
      static_cast<std::string*>(value)->clear();
      return true;
    }
    if (!node.IsScalar()) {
      context.Error(node, fmt::format("expected a text, found {}", detail::NodeKindName(node)));
      return false;
    }
    *static_cast<std::string*>(value) = node.scalar;
    return true;
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<std::string*>(to) = *static_cast<const std::string*>(from);
  }
  std::string Format(const void* value) const override {
    return fmt::format("\"{}\"", *static_cast<const std::string*>(value));
  }
};

// Reads a list of exactly `count` numbers.
bool ReadFloats(float* out, std::size_t count, const ContentNode& node, ReadContext& context) {
  if (!node.IsList() || node.items.size() != count) {
    context.Error(node, fmt::format("expected a list of {} numbers, found {}", count,
                                    node.IsList() ? fmt::format("{} items", node.items.size())
                                                  : detail::NodeKindName(node)));
    return false;
  }
  // Items are read one by one even after a bad one, so that all bad items are reported. `out` may
  // be partly filled when the result is false, which is why callers read into a local array and
  // copy it over on success.
  bool ok = true;
  for (std::size_t i = 0; i < count; ++i)
    ok = ReadNumber(out[i], node.items[i], context, "a number") && ok;
  return ok;
}

std::string FormatFloats(const float* values, std::size_t count) {
  std::string text = "[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += ", ";
    text += FormatShortest(values[i]);
  }
  return text + "]";
}

template <int N>
class VectorCodec final : public FieldCodec {
 public:
  using V = glm::vec<N, float, glm::defaultp>;
  std::string TypeName() const override { return fmt::format("vec{}", N); }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    float read[N];
    if (!ReadFloats(read, N, node, context)) return false;
    V& vector = *static_cast<V*>(value);
    for (int i = 0; i < N; ++i) vector[i] = read[i];
    return true;
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<V*>(to) = *static_cast<const V*>(from);
  }
  std::string Format(const void* value) const override {
    const V& vector = *static_cast<const V*>(value);
    float values[N];
    for (int i = 0; i < N; ++i) values[i] = vector[i];
    return FormatFloats(values, N);
  }
};

class RotationCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "rotation (Euler degrees)"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    float degrees[3];
    if (!ReadFloats(degrees, 3, node, context)) return false;
    *static_cast<glm::quat*>(value) = FromEuler({degrees[0], degrees[1], degrees[2]});
    return true;
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<glm::quat*>(to) = *static_cast<const glm::quat*>(from);
  }
  std::string Format(const void* value) const override {
    // The quaternion does not keep the authored numbers; the angles are worked back from it and
    // may differ from the ones in the file while meaning the same rotation.
    glm::vec3 degrees = ToEuler(*static_cast<const glm::quat*>(value));
    float values[3] = {degrees.x, degrees.y, degrees.z};
    return FormatFloats(values, 3);
  }
};

class ColorCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "colour"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    Color& color = *static_cast<Color*>(value);
    if (node.IsScalar()) {
      if (std::optional<Color> parsed = Color::TryParseHex(node.scalar)) {
        color = *parsed;
        return true;
      }
      context.Error(node, fmt::format("'{}' is not a colour: write \"#RRGGBB\", \"#RRGGBBAA\" "
                                      "or [r, g, b, a]",
                                      node.scalar));
      return false;
    }
    // Three channels get an alpha of 1, so [1, 0, 0] becomes (1, 0, 0, 1).
    if (node.IsList() && node.items.size() == 3) {
      float rgb[3];
      if (!ReadFloats(rgb, 3, node, context)) return false;
      color = Color{rgb[0], rgb[1], rgb[2], 1.0f};
      return true;
    }
    float rgba[4];
    if (!ReadFloats(rgba, 4, node, context)) return false;
    color = Color{rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<Color*>(to) = *static_cast<const Color*>(from);
  }
  std::string Format(const void* value) const override {
    const Color& color = *static_cast<const Color*>(value);
    float values[4] = {color.r, color.g, color.b, color.a};
    return FormatFloats(values, 4);
  }
};

// Reading and formatting share this table. A mode missing from it could not be authored and would
// show as "?".
constexpr std::array<std::pair<const char*, WrapMode>, 3> kWrapModes = {{
    {"Clamp", WrapMode::Clamp},
    {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong},
}};

// Names match exactly, case included, but the suggestion ignores case: "loop" is refused with "did
// you mean 'Loop'?", at distance 0.
bool ReadWrapMode(WrapMode& mode, const ContentNode& node, ReadContext& context) {
  std::vector<std::string> names;
  for (const auto& [name, value] : kWrapModes) {
    if (node.IsScalar() && node.scalar == name) {
      mode = value;
      return true;
    }
    names.emplace_back(name);
  }
  context.Error(
      node, fmt::format("unknown wrap mode '{}'{}", node.scalar, DidYouMean(node.scalar, names)));
  return false;
}

const char* WrapModeName(WrapMode mode) {
  for (const auto& [name, value] : kWrapModes)
    if (value == mode) return name;
  return "?";
}

// Refuses keys that a fixed-shape map does not have, naming the nearest.
bool CheckKeys(const ContentNode& node, const std::vector<std::string>& keys, const char* what,
               ReadContext& context) {
  // Unknown keys are all reported in one go, each at its value's line. For a rect, "widht" is 2
  // edits from "width" and 3 from "height", so "width" is suggested.
  bool ok = true;
  for (const auto& [key, value] : node.entries)
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      context.Error(value, fmt::format("{} has no '{}'{}", what, key, DidYouMean(key, keys)));
      ok = false;
    }
  return ok;
}

class CurveCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "curve"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    if (!node.IsMap()) {
      context.Error(node, fmt::format("expected a curve {{keys: [[time, value], ...]}}, found {}",
                                      detail::NodeKindName(node)));
      return false;
    }
    // Built apart and moved in at the end, so that a bad node leaves the old curve alone. It
    // starts from a default Curve, not from the field's value: a curve authored without `pre` gets
    // the default mode, not the one the field had.
    Curve curve;
    bool ok = CheckKeys(node, {"keys", "pre", "post"}, "a curve", context);
    if (const ContentNode* keys = node.Find("keys")) {
      if (!keys->IsList()) {
        context.Error(*keys, "expected a list of [time, value, inTangent, outTangent]");
        ok = false;
      } else {
        for (const ContentNode& key : keys->items) {
          float read[4] = {0, 0, 0, 0};
          // A key of two numbers leaves both tangents at 0: [0.5, 1] becomes a keyframe of time
          // 0.5, value 1 and tangents 0, 0. Any other shape is held against four, so three numbers
          // are an error.
          std::size_t count = key.IsList() && key.items.size() == 2 ? 2 : 4;
          if (!ReadFloats(read, count, key, context)) {
            ok = false;
            continue;
          }
          curve.keys.push_back(Keyframe{read[0], read[1], read[2], read[3]});
        }
      }
    }
    if (const ContentNode* pre = node.Find("pre"))
      ok = ReadWrapMode(curve.preWrap, *pre, context) && ok;
    if (const ContentNode* post = node.Find("post"))
      ok = ReadWrapMode(curve.postWrap, *post, context) && ok;
    // Keys were added in authored order, so they are sorted once all are in, before the curve is
    // stored.
    curve.Sort();
    if (ok) *static_cast<Curve*>(value) = std::move(curve);
    return ok;
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<Curve*>(to) = *static_cast<const Curve*>(from);
  }
  std::string Format(const void* value) const override {
    const Curve& curve = *static_cast<const Curve*>(value);
    std::string keys;
    for (const Keyframe& key : curve.keys) {
      float values[4] = {key.time, key.value, key.inTangent, key.outTangent};
      keys += (keys.empty() ? "" : ", ") + FormatFloats(values, 4);
    }
    return fmt::format("{{keys: [{}], pre: {}, post: {}}}", keys, WrapModeName(curve.preWrap),
                       WrapModeName(curve.postWrap));
  }
};

class BoundsCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "box"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    if (!node.IsMap()) {
      context.Error(node, fmt::format("expected a box {{center: [x, y, z], size: [x, y, z]}}, "
                                      "found {}",
                                      detail::NodeKindName(node)));
      return false;
    }
    bool ok = CheckKeys(node, {"center", "size", "extents"}, "a box", context);
    const ContentNode* size = node.Find("size");
    const ContentNode* extents = node.Find("extents");
    // Both keys set the same member, so giving both would leave one ignored.
    if (size && extents) {
      context.Error(node, "a box takes its size or its extents, not both");
      return false;
    }
    // Starts from the present value, so a map with only `center` keeps the extents the field
    // already had. The field itself is written at the end, and only if every part was good.
    Bounds bounds = *static_cast<Bounds*>(value);
    float read[3];
    if (const ContentNode* center = node.Find("center")) {
      if (ReadFloats(read, 3, *center, context))
        bounds.center = {read[0], read[1], read[2]};
      else
        ok = false;
    }
    // A size is the full width of the box and extents are half of it: size [2, 4, 6] is stored as
    // extents [1, 2, 3].
    if (size) {
      if (ReadFloats(read, 3, *size, context))
        bounds.extents = glm::vec3(read[0], read[1], read[2]) * 0.5f;
      else
        ok = false;
    }
    if (extents) {
      if (ReadFloats(read, 3, *extents, context))
        bounds.extents = {read[0], read[1], read[2]};
      else
        ok = false;
    }
    if (ok) *static_cast<Bounds*>(value) = bounds;
    return ok;
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<Bounds*>(to) = *static_cast<const Bounds*>(from);
  }
  std::string Format(const void* value) const override {
    const Bounds& bounds = *static_cast<const Bounds*>(value);
    float center[3] = {bounds.center.x, bounds.center.y, bounds.center.z};
    float extents[3] = {bounds.extents.x, bounds.extents.y, bounds.extents.z};
    return fmt::format("{{center: {}, extents: {}}}", FormatFloats(center, 3),
                       FormatFloats(extents, 3));
  }
};

class RectCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "rect"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    Rect& rect = *static_cast<Rect*>(value);
    if (node.IsMap()) {
      bool ok = CheckKeys(node, {"x", "y", "width", "height"}, "a rect", context);
      // A partial map is allowed: parts that are not named keep the field's current values.
      // `parts` points into this copy, so the field changes only if all goes well.
      Rect read = rect;
      std::pair<const char*, float*> parts[] = {
          {"x", &read.x}, {"y", &read.y}, {"width", &read.width}, {"height", &read.height}};
      for (auto& [key, target] : parts)
        if (const ContentNode* part = node.Find(key))
          ok = ReadNumber(*target, *part, context, "a number") && ok;
      if (ok) rect = read;
      return ok;
    }
    // The list form needs all four numbers, in the order x, y, width, height.
    float read[4];
    if (!ReadFloats(read, 4, node, context)) return false;
    rect = Rect{read[0], read[1], read[2], read[3]};
    return true;
  }
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<Rect*>(to) = *static_cast<const Rect*>(from);
  }
  std::string Format(const void* value) const override {
    const Rect& rect = *static_cast<const Rect*>(value);
    float values[4] = {rect.x, rect.y, rect.width, rect.height};
    return FormatFloats(values, 4);
  }
};

class ObjectRefCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "ref<SceneObject>"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    auto* ref = static_cast<Ref<SceneObject>*>(value);
    // The lambda holds a pointer to the field itself, and for a path it runs after `Read` has
    // returned. It never refuses: any object fits, and null makes an empty reference.
    return detail::ReadObjectReference(node, context, ref, [ref](SceneObject* target) {
      *ref = Ref<SceneObject>(target);
      return std::string();
    });
  }
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    auto& target = *static_cast<Ref<SceneObject>*>(to);
    const auto& source = *static_cast<const Ref<SceneObject>*>(from);
    SceneObject* pointed = source.TryGet();
    // A field that was authored as {template: path} keeps pointing at the template when it is
    // copied. Without this test, a template that refers to itself would, once copied, refer to the
    // new copy instead. The note is passed on to `to`, so that a copy of the copy behaves the
    // same.
    if (pointed && detail::TemplateReferences::Is(from, source.id())) {
      detail::TemplateReferences::Note(to, source.id());
      target = source;
      return;
    }
    // A live target goes through `Map`, which leaves objects outside the copied tree as they are;
    // an empty or dead reference is copied unchanged.
    target = pointed ? Ref<SceneObject>(context.Map(pointed)) : source;
  }
  std::string Format(const void* value) const override {
    return detail::FormatObjectReference(static_cast<const Ref<SceneObject>*>(value)->TryGet());
  }
};

// Operations that every object answers to (see SceneObject::Send).
constexpr std::array<std::string_view, 2> kBuiltInOperations = {"Start", "OnDestroy"};

// Gives an error text, or an empty one when the operation is built in or some component on the
// object has it. Each component's own type is searched first and then its bases, so inherited
// operations count.
std::string CheckOperation(const SceneObject& target, const std::string& operation) {
  if (std::find(kBuiltInOperations.begin(), kBuiltInOperations.end(), operation) !=
      kBuiltInOperations.end())
    return {};
  std::vector<std::string> names;
  for (const Component* component : target.components())
    for (const TypeInfo* type = &component->type(); type; type = type->base)
      for (const OperationInfo& known : type->operations) {
        if (known.name == operation) return {};
        names.push_back(known.name);
      }
  return fmt::format("{} has no operation '{}'{}", target.name(), operation,
                     DidYouMean(operation, names));
}

bool ReadArgument(Value& argument, const ContentNode& node, ReadContext& context) {
  if (node.IsNull()) {
    argument = Value();
    return true;
  }
  if (node.IsMap()) {
    const ContentNode* path = node.Find("object");
    if (!path || node.entries.size() != 1) {
      context.Error(node, "an argument is a bool, a number, a text or {object: path}");
      return false;
    }
    // The slot has to stay put: a path resolves later and writes through this pointer. Until then
    // the argument keeps its earlier value.
    Value* slot = &argument;
    return detail::ReadObjectReference(*path, context, slot, [slot](SceneObject* target) {
      *slot = Value(Ref<SceneObject>(target));
      return std::string();
    });
  }
  if (!node.IsScalar()) {
    context.Error(node, "an argument is a bool, a number, a text or {object: path}");
    return false;
  }
  // A text, unless unquoted it reads as a bool or a number.
  argument = Value(node.scalar);
  if (node.quoted) return true;
  // Whole numbers are tried before floats, since a float would accept them too. So 12 becomes an
  // int, 1.5 a float, and 12px stays a text; 3000000000 does not fit an int and becomes a float.
  if (node.scalar == "true" || node.scalar == "false") {
    argument = Value(node.scalar == "true");
  } else if (std::optional<int> whole = ParseNumber<int>(node.scalar)) {
    argument = Value(*whole);
  } else if (std::optional<float> number = ParseNumber<float>(node.scalar)) {
    argument = Value(*number);
  }
  return true;
}

class CallbacksCodec final : public FieldCodec {
 public:
  std::string TypeName() const override { return "callbacks"; }
  bool Read(void* value, const ContentNode& node, ReadContext& context) const override {
    if (!node.IsList()) {
      context.Error(node, fmt::format("expected a list of {{target, operation, argument}}, "
                                      "found {}",
                                      detail::NodeKindName(node)));
      return false;
    }
    auto& items = static_cast<Callbacks*>(value)->items();
    // The list replaces what the field had, and gets its full size before any item is read.
    // `ReadOne` leaves pointers to the items with the context for later, and growing the vector
    // one by one could move the items and leave those pointers dangling.
    items.clear();
    items.resize(node.items.size());
    bool ok = true;
    for (std::size_t i = 0; i < node.items.size(); ++i)
      ok = ReadOne(items[i], node.items[i], context) && ok;
    return ok;
  }
  void Copy(void* to, const void* from, const CopyContext& context) const override {
    auto& target = static_cast<Callbacks*>(to)->items();
    const auto& source = static_cast<const Callbacks*>(from)->items();
    // Everything is copied first, then the live references are re-pointed: the target, and the
    // argument when it holds an object. `Map` gives back objects outside the copied tree
    // unchanged.
    target = source;
    for (Callback& callback : target) {
      if (SceneObject* pointed = callback.target.TryGet())
        callback.target = Ref<SceneObject>(context.Map(pointed));
      if (auto* object = std::get_if<Ref<SceneObject>>(&callback.argument.storage()))
        if (SceneObject* pointed = object->TryGet())
          callback.argument = Value(Ref<SceneObject>(context.Map(pointed)));
    }
  }
  std::string Format(const void* value) const override {
    std::string text = "[";
    for (const Callback& callback : static_cast<const Callbacks*>(value)->items()) {
      // The text starts with "[", so a length above 1 means that an item is already there.
      if (text.size() > 1) text += ", ";
      text +=
          fmt::format("{{target: {}, operation: {}}}",
                      detail::FormatObjectReference(callback.target.TryGet()), callback.operation);
    }
    return text + "]";
  }

 private:
  static bool ReadOne(Callback& callback, const ContentNode& node, ReadContext& context) {
    if (!node.IsMap()) {
      context.Error(node, fmt::format("expected {{target, operation, argument}}, found {}",
                                      detail::NodeKindName(node)));
      return false;
    }
    bool ok = CheckKeys(node, {"target", "operation", "argument"}, "a callback", context);
    const ContentNode* operation = node.Find("operation");
    const ContentNode* target = node.Find("target");
    if (!operation || !operation->IsScalar() || operation->scalar.empty()) {
      context.Error(node, "a callback needs an operation");
      return false;
    }
    if (!target || target->IsNull()) {
      context.Error(node, "a callback needs a target");
      return false;
    }
    // Stored before the target is read, because the lambda below checks this operation against the
    // target's components and may run at once, as for a finished template, or only when the path
    // resolves.
    callback.operation = operation->scalar;
    if (const ContentNode* argument = node.Find("argument"))
      ok = ReadArgument(callback.argument, *argument, context) && ok;
    Callback* slot = &callback;
    // `ok` stands last, so the target is still read after a bad argument. A target that lacks the
    // operation is refused through the text that the lambda returns.
    ok = detail::ReadObjectReference(*target, context, &slot->target,
                                     [slot](SceneObject* object) -> std::string {
                                       if (!object) return "a callback needs a target";
                                       slot->target = Ref<SceneObject>(object);
                                       return CheckOperation(*object, slot->operation);
                                     }) &&
         ok;
    return ok;
  }
};

}  // namespace

// Defines a `Get` whose codec is a function-local static: made once, on the first call, and shared
// by all fields of that type. It therefore exists even when it is asked for while another file's
// static objects are being built.
#define VANTORR_DEFINE_CODEC(M, ...)          \
  const FieldCodec& FieldCodecFor<M>::Get() { \
    static const __VA_ARGS__ codec;           \
    return codec;                             \
  }

// The number codecs are spelt out because their constructor takes two texts, and the macro
// declares a codec without arguments.
const FieldCodec& FieldCodecFor<int>::Get() {
  static const NumberCodec<int> codec("int", "a whole number");
  return codec;
}
const FieldCodec& FieldCodecFor<std::int64_t>::Get() {
  static const NumberCodec<std::int64_t> codec("int64", "a whole number");
  return codec;
}
// The text names the range, because a negative number does not parse as uint32 and the error then
// reads "'-1' is not a whole number of 0 or more".
const FieldCodec& FieldCodecFor<std::uint32_t>::Get() {
  static const NumberCodec<std::uint32_t> codec("uint32", "a whole number of 0 or more");
  return codec;
}
const FieldCodec& FieldCodecFor<float>::Get() {
  static const NumberCodec<float> codec("float", "a number");
  return codec;
}
const FieldCodec& FieldCodecFor<double>::Get() {
  static const NumberCodec<double> codec("double", "a number");
  return codec;
}
// The first argument is the C++ field type and must hold no comma outside parentheses, since the
// macro would split there.
VANTORR_DEFINE_CODEC(bool, BoolCodec)
VANTORR_DEFINE_CODEC(std::string, TextCodec)
VANTORR_DEFINE_CODEC(glm::vec2, VectorCodec<2>)
VANTORR_DEFINE_CODEC(glm::vec3, VectorCodec<3>)
VANTORR_DEFINE_CODEC(glm::vec4, VectorCodec<4>)
VANTORR_DEFINE_CODEC(glm::quat, RotationCodec)
VANTORR_DEFINE_CODEC(Color, ColorCodec)
VANTORR_DEFINE_CODEC(Curve, CurveCodec)
VANTORR_DEFINE_CODEC(Bounds, BoundsCodec)
VANTORR_DEFINE_CODEC(Rect, RectCodec)
VANTORR_DEFINE_CODEC(Ref<SceneObject>, ObjectRefCodec)
VANTORR_DEFINE_CODEC(Callbacks, CallbacksCodec)

#undef VANTORR_DEFINE_CODEC

}  // namespace engine
