/*
 * Logs what a handler threw under its owner's name, or "(no owner)" for null.
 */
#include "engine/scene/event.h"

#include "engine/storage/log.h"

namespace engine::detail {

void ReportHandlerFailure(const Object* owner, const char* what) {
  log::Error("{}: an event handler threw: {}",
             owner ? owner->DebugName() : std::string("(no owner)"), what);
}

}  // namespace engine::detail
