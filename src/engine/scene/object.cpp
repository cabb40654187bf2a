#include "engine/scene/object.h"

#include "engine/scene/ref.h"

namespace engine {

namespace {
std::uint64_t nextObjectId = 1;
}

namespace detail {

void Retain(Life* life) { ++life->references; }

void Release(Life* life) {
  if (--life->references == 0 && life->target == nullptr) delete life;
}

}  // namespace detail

// The object holds one reference on its own life record; references hold the others.
Object::Object() : life_(new detail::Life{this, nextObjectId++, 1}) {}

Object::~Object() {
  life_->target = nullptr;  // it may have been marked destroyed already
  detail::Release(life_);
}

void ThrowDeadReference(const char* type, bool empty) {
  throw DeadReference(std::string(empty ? "followed an empty reference to "
                                        : "followed a reference to a destroyed ") +
                      type);
}

}  // namespace engine
