/*
 * Keeps all running value tweens in one list on a runner component, created at the first `Start`.
 * The runner's `Update` adds game time to each, computes its value and calls back. Entries are
 * known by id, because the callbacks may change the list while it is being walked.
 */
#include "engine/animation/value_tween.h"

#include <algorithm>
#include <vector>
#include "engine/content/code_added_types.h"
#include "engine/scene/field_codec.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct ActiveTween {
  std::uint64_t id;
  // A reference rather than a pointer, so that `Update` can notice the owner is gone and drop the
  // tween.
  Ref<SceneObject> owner;
  float from;
  float to;
  float seconds;
  float delay;
  TweenEase ease;
  // Counts from the start and includes the delay.
  float elapsed = 0;
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;
};

}  // namespace

// Steps every value tween of its world in the update phase. It lives on an object of its own
// that survives scene changes, so the tweens go on whatever their owners do.
class ValueTweenRunner : public Component {
 public:
  static ValueTweenRunner& Get();

  std::vector<ActiveTween> tweens;
  // Starts at 1, so the 0 of an empty handle matches no tween.
  std::uint64_t nextId = 1;

 protected:
  void Update() override;
};
REGISTER_COMPONENT(ValueTweenRunner, Component);
ADDED_BY_CODE(ValueTweenRunner);

namespace {
Ref<ValueTweenRunner>& Instance() {
  static Ref<ValueTweenRunner> instance;
  return instance;
}
}  // namespace

ValueTweenRunner& ValueTweenRunner::Get() {
  Ref<ValueTweenRunner>& instance = Instance();
  // Also true once the earlier runner has been destroyed; a new one is then made.
  if (!instance) {
    SceneObject& holder = World::Get().CreateObject("ValueTweens");
    holder.SurviveSceneChanges();
    instance = Ref<ValueTweenRunner>(&holder.AddComponent<ValueTweenRunner>());
  }
  return *instance;
}

void ValueTweenRunner::Update() {
  const float step = Time::frameTime();
  // Callbacks may start or cancel tweens: walk by id, never by a pointer into the list.
  std::vector<std::uint64_t> ids;
  ids.reserve(tweens.size());
  // Tweens started by a callback are not in this snapshot, so they first step in the next update.
  for (const ActiveTween& tween : tweens) ids.push_back(tween.id);
  for (std::uint64_t id : ids) {
    auto it = std::find_if(tweens.begin(), tweens.end(),
                           [&](const ActiveTween& t) { return t.id == id; });
    // An earlier callback in this same pass has cancelled it.
    if (it == tweens.end()) continue;
    if (!it->owner) {
      tweens.erase(it);
      continue;
    }
    it->elapsed += step;
    if (it->elapsed < it->delay) continue;
    // Delay 0.5, length 2 and 1.5 elapsed give t = 0.5. A length of 0 is done at its first step
    // after the delay.
    const float t = it->seconds > 0.0f ? (it->elapsed - it->delay) / it->seconds : 1.0f;
    const bool done = t >= 1.0f;
    const float value = done ? it->to : it->from + (it->to - it->from) * ApplyEase(it->ease, t);
    // Copied out because the callback may grow or shrink the list, which would destroy the stored
    // function while it runs. `it` must not be used after this call.
    std::function<void(float)> onUpdate = it->onUpdate;
    std::function<void()> onComplete;
    if (done) {
      onComplete = std::move(it->onComplete);
      // Removed before the callbacks run, so a completion that cancels its owner's tweens doesn't
      // count this one.
      tweens.erase(it);
    }
    if (onUpdate) onUpdate(value);
    if (onComplete) onComplete();
  }
}

ValueTween::Handle ValueTween::Start(SceneObject& owner, float from, float to, float seconds,
                                     std::function<void(float)> onUpdate,
                                     std::function<void()> onComplete, ValueTweenOptions options) {
  ValueTweenRunner& runner = ValueTweenRunner::Get();
  const std::uint64_t id = runner.nextId++;
  runner.tweens.push_back(ActiveTween{id, Ref<SceneObject>(&owner), from, to,
                                      std::max(seconds, 0.0f), std::max(options.delay, 0.0f),
                                      options.ease, 0, std::move(onUpdate), std::move(onComplete)});
  return Handle{id};
}

int ValueTween::Cancel(const SceneObject& owner) {
  // Asks for the instance directly, since `Get` would create a runner just to find it empty.
  if (!Instance()) return 0;
  auto& tweens = Instance()->tweens;
  const auto before = tweens.size();
  std::erase_if(tweens, [&](const ActiveTween& t) { return t.owner.Peek() == &owner; });
  return static_cast<int>(before - tweens.size());
}

bool ValueTween::Cancel(Handle handle) {
  if (!Instance()) return false;
  return std::erase_if(Instance()->tweens,
                       [&](const ActiveTween& t) { return t.id == handle.id; }) > 0;
}

}  // namespace engine
