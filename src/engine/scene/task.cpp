#include "engine/scene/task.h"

#include <cmath>
#include <limits>

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine::detail {

TaskFrame::TaskFrame() { Register(); }

TaskFrame::TaskFrame(Component& owner) : ownerLife_(owner.life()) {
  // While the world quits it frees every component after dropping the tasks it knows of; one
  // begun after that must not count on a component that is about to go.
  if (World::Exists() && !World::Get().quitting()) {
    owner_ = &owner;
    ++ComponentAccess::LiveTasks(owner);
  }
  Register();
}

void TaskFrame::Register() {
  if (World::Exists()) World::Get().scheduler().AdoptTask(*this);
}

TaskFrame::~TaskFrame() {
  if (scheduler) scheduler->ForgetTask(*this);
  // The component's memory is kept while this count is above zero, so it is still there.
  if (owner_) --ComponentAccess::LiveTasks(*owner_);
}

void TaskFrame::ReportFailure() const {
  const std::string who = ownerLife_.alive()   ? ownerLife_.get()->target->DebugName()
                          : ownerLife_.empty() ? std::string("a task")
                                               : std::string("a destroyed component");
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
  } catch (const std::exception& e) {
    log::Error("{}: an async task failed with nobody awaiting it: {}", who, e.what());
  } catch (...) {
    log::Error("{}: an async task failed with something that is not an exception", who);
  }
}

void ThrowEmptyTask() { throw std::logic_error("awaited an empty task"); }

std::int64_t CurrentTick() { return World::Get().clock().ticks; }

std::int64_t RealDeadline(double realSeconds) {
  constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max() / 2;
  const std::int64_t now = CurrentTick();
  if (!(realSeconds > 0)) return now;
  const double ticks = std::ceil(realSeconds * 60.0 - 1e-6);
  if (ticks >= static_cast<double>(kNever - now)) return kNever;
  return now + static_cast<std::int64_t>(ticks);
}

}  // namespace engine::detail
