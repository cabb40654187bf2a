#!/bin/bash
# Runs tools/one-definition on small trees: it must name every class defined twice, with both
# places, and nothing that only looks like a second definition.
set -u
tool=$(dirname -- "$(readlink -f -- "$0")")/../../../tools/one-definition
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# Each of these is defined once, or is not a definition at namespace scope at all.
mkdir -p "$tree/clean/a" "$tree/clean/b"
cat >"$tree/clean/a/hover.h" <<'CPP'
#pragma once
#define WRAP(x) \
  struct x {    \
  };
namespace game {
class Hover;  // declared only
class Hover : public Base {
 public:
  struct Settings {
    int strength = 0;
  };
  const char* text = "class Hover { }";
  const char* raw = R"yaml(
    struct Hover {
  )yaml";
  char brace = '{';
};
enum class Mode { Off, On };
template <class T, typename U = void>
struct Codec {
  int size = 1'000;
};
template <>
struct Codec<Hover> {};
/* class Hover {} */
}  // namespace game
CPP
cat >"$tree/clean/b/other.cpp" <<'CPP'
namespace game {
namespace {
class Hover {};  // local to this file
}  // namespace
namespace ai {
class Hover final {};
}  // namespace ai
struct Wing {
  struct Settings {};
};
template <>
struct Codec<Wing> {};
void Fly() {
  struct Hover {};
  auto lift = [] { return 1; };
}
}  // namespace game
CPP
if ! out=$("$tool" "$tree/clean" 2>&1); then
  fail "a tree without a second definition was refused: $out"
elif [[ $out != 6 ]]; then
  # game::Hover, game::Codec, game::Codec<Hover>, game::ai::Hover, game::Wing, game::Codec<Wing>
  fail "expected 6 names looked at in the clean tree, got: $out"
fi

# The leftover next to the real one, and a specialisation written twice.
mkdir -p "$tree/twice/enemies/aircraft"
cat >"$tree/twice/enemies/aircraft/subtle.h" <<'CPP'
namespace game {
class SubtleFlyingMovement
    : public engine::Component {
  float movementMultiplier = 1;
};
template <>
struct Codec<int> {};
}  // namespace game
CPP
cat >"$tree/twice/enemies/subtle.h" <<'CPP'
namespace game {
class SubtleFlyingMovement : public engine::Component {
  float movementMultiplier = 0;
};
}  // namespace game
namespace game {
template <>
struct Codec<int> {};
}  // namespace game
CPP
if out=$("$tool" "$tree/twice" 2>&1); then
  fail "two definitions of one class passed: $out"
else
  for expected in "game::SubtleFlyingMovement is defined 2 times:" \
    "$tree/twice/enemies/aircraft/subtle.h:2" "$tree/twice/enemies/subtle.h:2" \
    "game::Codec<int> is defined 2 times:"; do
    grep -qF -- "$expected" <<<"$out" || fail "the report lacks '$expected': $out"
  done
fi

exit $((failures > 0))
