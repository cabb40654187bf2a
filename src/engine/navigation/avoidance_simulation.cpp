/*
 * Steers the registered units round one another and moves them, once a tick. Step takes a snapshot
 * of the positions, picks each unit's velocity from that snapshot, and only then writes velocities
 * and positions back, so the outcome does not hang on who is handled first. Units enter and leave
 * the shared map through Add and Remove. The one Detour query is emptied and refilled for each
 * unit that wants to move.
 */
#include "engine/navigation/avoidance_simulation.h"

#include <DetourObstacleAvoidance.h>

#include <cmath>
#include <vector>

#include "engine/navigation/local_avoidance.h"
#include "engine/scene/per_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr int kMaxNeighbours = 16;
// Seconds ahead that a unit looks for others in its way.
constexpr float kHorizon = 2.0f;
// Units closer than this stand at one point; they are pushed apart along a direction drawn
// from their identities, so that the split is the same every run.
constexpr float kSamePoint = 1e-3f;

PerWorld<AvoidanceSimulation> gSimulation;

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }

glm::vec3 SplitDirection(std::uint64_t a, std::uint64_t b) {
  // The remainder lies in 0 to 6282, so the angle stays just under a full turn in radians. For
  // identities 1 and 2 the sum is 2654516767, the remainder 5814 and the angle 5.814.
  const float angle = static_cast<float>((a * 2654435761ull + b * 40503ull) % 6283ull) / 1000.0f;
  return {std::cos(angle), 0, std::sin(angle)};
}

}  // namespace

struct AvoidanceSimulation::Query {
  dtObstacleAvoidanceQuery* query = dtAllocObstacleAvoidanceQuery();
  Query() { query->init(kMaxNeighbours, 0); }
  ~Query() { dtFreeObstacleAvoidanceQuery(query); }
};

AvoidanceSimulation* AvoidanceSimulation::TryGet() { return gSimulation.TryGet(); }

AvoidanceSimulation& AvoidanceSimulation::Get() { return gSimulation.Get(); }

AvoidanceSimulation::AvoidanceSimulation(World& world) : query_(std::make_unique<Query>()) {
  auto alive = std::make_shared<int>(0);
  worldAlive_ = alive;
  world.AddPhaseHook(World::Phase::AfterLateUpdate, [this, alive] { Step(); });
}

AvoidanceSimulation::~AvoidanceSimulation() = default;

void AvoidanceSimulation::Add(LocalAvoidance& agent) {
  // Keyed by identity, so that Step walks the units in ascending identity; adding a unit twice
  // keeps one entry.
  agents_[Ref<LocalAvoidance>(agent).id()] = &agent;
}

void AvoidanceSimulation::Remove(LocalAvoidance& agent) {
  agents_.erase(Ref<LocalAvoidance>(agent).id());
}

void AvoidanceSimulation::Step() {
  const float dt = Time::frameTime();
  struct State {
    std::uint64_t id;
    LocalAvoidance* agent;
    glm::vec3 position;
    glm::vec3 next{0};
  };
  std::vector<State> states;
  states.reserve(agents_.size());
  for (auto [id, agent] : agents_) states.push_back({id, agent, agent->object().position()});

  dtObstacleAvoidanceParams params{};
  params.velBias = 0.4f;
  params.weightDesVel = 2.0f;
  params.weightCurVel = 0.75f;
  params.weightSide = 0.75f;
  params.weightToi = 2.5f;
  params.horizTime = kHorizon;
  params.gridSize = 33;
  params.adaptiveDivs = 7;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 5;

  for (State& self : states) {
    LocalAvoidance& agent = *self.agent;
    if (!agent.hasDesired_) continue;  // stands still, and is not pushed
    glm::vec3 desired = Flat(agent.desired_);
    const float top = std::max(agent.maxSpeed, 0.0f);
    if (glm::length(desired) > top && top > 0) desired *= top / glm::length(desired);
    dtObstacleAvoidanceQuery& query = *query_->query;
    query.reset();
    glm::vec3 split(0);
    int neighbours = 0;
    for (const State& other : states) {
      if (other.id == self.id || other.agent->group != agent.group) continue;
      const glm::vec3 gap = Flat(other.position - self.position);
      // Both radii plus the way this unit covers at top speed within the horizon: with radius 5
      // and speed 20, that is 5 + 5 + 20 * 2 = 50 units.
      const float reach = agent.radius + other.agent->radius + top * kHorizon;
      if (glm::length(gap) > reach || neighbours >= kMaxNeighbours) continue;
      const float touching = agent.radius + other.agent->radius;
      if (glm::length(gap) < kSamePoint) {
        // The smaller identity goes first whichever unit is asking, so both get the same
        // direction; the sign below then sends them opposite ways.
        const glm::vec3 d =
            SplitDirection(std::min(self.id, other.id), std::max(self.id, other.id));
        split += self.id < other.id ? -d : d;
        continue;
      }
      // The push grows with the overlap: a gap of 4 where the radii add up to 10 weighs 1 - 4 / 10
      // = 0.6.
      if (glm::length(gap) < touching)  // overlapping: move apart as well as round
        split -= glm::normalize(gap) * (1.0f - glm::length(gap) / touching);
      // Still the velocity of the last tick, as the new ones are written after this loop;
      // hasDesired_ is cleared there too.
      const glm::vec3 vel = Flat(other.agent->velocity_);
      const glm::vec3 dvel = other.agent->hasDesired_ ? Flat(other.agent->desired_) : glm::vec3(0);
      query.addCircle(&other.position.x, other.agent->radius, &vel.x, &dvel.x);
      ++neighbours;
    }
    glm::vec3 chosen = desired;
    if (neighbours > 0) {
      const glm::vec3 current = Flat(agent.velocity_);
      query.sampleVelocityAdaptive(&self.position.x, agent.radius, top, &current.x, &desired.x,
                                   &chosen.x, &params);
      chosen.y = 0;
    }
    if (split != glm::vec3(0)) {
      // At top speed 20 a split of length 0.6 pushes with 0.6 * 10 = 6 units a second; slow units
      // still get a factor of 1.
      const float push = std::min(glm::length(split), 1.0f) * std::max(top * 0.5f, 1.0f);
      chosen += glm::normalize(split) * push;
    }
    self.next = chosen;
  }

  for (State& self : states) {
    LocalAvoidance& agent = *self.agent;
    agent.velocity_ = self.next;
    agent.hasDesired_ = false;
    // With no time passed the velocity is recorded but the object stays where it is.
    if (self.next != glm::vec3(0) && dt > 0)
      agent.object().SetPosition(self.position + self.next * dt);
  }
}

}  // namespace engine
