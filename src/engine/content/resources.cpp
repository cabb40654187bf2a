/*
 * Passes each request for content to the current content library, and answers null, false or no
 * value when there is none. RequestTemplate loads at once but announces the result later: the
 * request waits in a process-wide list until a hook in the world's Input phase marks it done and
 * raises its event.
 */
#include "engine/content/resources.h"

#include <vector>

#include "engine/content/content_library.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

ContentLibrary* Library() {
  ContentLibrary* library = ContentLibrary::Current();
  if (!library) log::Error("content was asked for before a content library was made");
  return library;
}

// Requests finish at the start of the next tick. One hook per world serves them all; it stays
// installed, since a hook cannot remove itself while it runs.
struct PendingRequests {
  std::weak_ptr<const void> world;  // a later world at the same address is another one
  int hook = 0;
  std::vector<std::shared_ptr<ResourceRequest>> waiting;
};

PendingRequests& Pending() {
  static PendingRequests pending;
  return pending;
}

}  // namespace

SceneObject* Resources::LoadTemplate(std::string_view path) {
  ContentLibrary* library = Library();
  return library ? library->LoadTemplate(path) : nullptr;
}

bool Resources::TemplateExists(std::string_view path) {
  ContentLibrary* library = Library();
  return library && library->TemplateExists(path);
}

bool Resources::DataExists(std::string_view path) { return DataAssets::Exists(path); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  ContentLibrary* library = Library();
  return library ? library->LoadText(path) : std::nullopt;
}

bool Resources::TextExists(std::string_view path) {
  ContentLibrary* library = Library();
  return library && library->TextExists(path);
}

bool Resources::LoadBundle(std::string_view name) {
  ContentLibrary* library = Library();
  return library && library->LoadBundle(name);
}

std::shared_ptr<ResourceRequest> Resources::RequestTemplate(std::string_view path) {
  auto request = std::make_shared<ResourceRequest>();
  // The asset may be null; such a request is still reported done, so callers must test asset() as
  // well.
  request->asset_ = LoadTemplate(path);
  PendingRequests& pending = Pending();
  World& world = World::Get();
  // The first request in a world installs the hook and later ones reuse it. Requests left from an
  // earlier world are dropped without being marked done.
  if (pending.world.expired() || pending.world.lock() != world.lifetime().lock()) {
    pending.world = world.lifetime();
    pending.waiting.clear();
    pending.hook = world.AddPhaseHook(World::Phase::Input, [] {
      // The list is emptied before the events are raised, so a handler that makes another request
      // adds to the next batch and does not disturb this loop.
      std::vector<std::shared_ptr<ResourceRequest>> finished = std::move(Pending().waiting);
      Pending().waiting.clear();
      for (const auto& each : finished) {
        each->done_ = true;
        each->OnDone.Raise();
      }
    });
  }
  pending.waiting.push_back(request);
  return request;
}

}  // namespace engine
