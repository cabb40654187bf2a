/*
 * Acts as an ad mediator without a network by showing a card from the game's own content. Init has
 * to come first, then LoadInterstitial makes one show ready and ShowInterstitial uses it up. The
 * show puts up the card and ends in CardClosed, or answers with a show failure when no usable card
 * can be made. Listeners are answered from a copy of the list.
 */
#include "game/services/ads/local_ad_mediation.h"

#include <utility>
#include <vector>

#include "engine/content/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_root.h"
#include "game/services/ads/ad_mediation_card.h"

namespace game {

namespace {
constexpr const char* kPlacement = "DefaultInterstitial";
}

LocalAdMediation::LocalAdMediation() = default;

LocalAdMediation::~LocalAdMediation() {
  if (engine::SceneObject* shown = card_.TryGet()) shown->Destroy();
}

void LocalAdMediation::SetInitializationCompleted(std::function<void()> handler) {
  initializationCompleted_ = std::move(handler);
}

void LocalAdMediation::Init(const std::string&) {
  // The key is what a mediator on the network would need; the device's own asks for none.
  initialized_ = true;
  // Runs inside Init, so the handler must be set beforehand. The flag is already up, which lets
  // the handler load an interstitial at once.
  if (initializationCompleted_) initializationCompleted_();
}

void LocalAdMediation::LoadInterstitial() {
  interstitialReady_ = initialized_ && engine::Resources::TemplateExists(kCardTemplate);
  if (!interstitialReady_) RaiseLoadFailed("no interstitial card in the content");
}

void LocalAdMediation::ShowInterstitial() {
  if (!interstitialReady_) {
    RaiseShowFailed("no interstitial is loaded");
    return;
  }
  // Used up even if the show fails below; the next one needs another LoadInterstitial.
  interstitialReady_ = false;
  engine::SceneObject* original = engine::Resources::LoadTemplate(kCardTemplate);
  if (!original) {
    RaiseShowFailed("no interstitial card in the content");
    return;
  }
  engine::World& world = engine::World::Get();
  engine::UIRoot* root = world.FindObjectOfType<engine::UIRoot>();
  engine::SceneObject& shown = world.Instantiate(*original, root ? &root->object() : nullptr);
  AdMediationCard* card = shown.GetComponentInChildren<AdMediationCard>(true);
  // Without this component nothing would report the closing, so the show is given up before the
  // game is paused.
  if (!card) {
    shown.Destroy();
    RaiseShowFailed("the interstitial card cannot close");
    return;
  }
  card_ = shown;
  if (pauseWhileShowing_) {
    // Remembered rather than taken to be 1: a game running at 0.5 goes back to 0.5.
    timeScaleBeforeAd_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
  }
  // The callback holds only a weak pointer, so a card that outlives the mediator does not call
  // into a destroyed object.
  std::weak_ptr<int> life = life_;
  card->onClosed = [this, life] {
    if (!life.expired()) CardClosed();
  };
  // Activated last, because enabling the card starts its countdown and the callback must be in
  // place by then.
  shown.SetActive(true);
}

// The card is let go and the time scale restored before the listeners are answered, so a listener
// may load and show the next ad from its answer.
void LocalAdMediation::CardClosed() {
  if (engine::SceneObject* shown = card_.TryGet()) shown->Destroy();
  card_ = nullptr;
  if (pauseWhileShowing_) engine::Time::SetTimeScale(timeScaleBeforeAd_);
  const AdInfo info{kPlacement};
  // Copied: a listener may remove itself when answered.
  std::map<int, InterstitialListener> listeners = listeners_;
  for (auto& [id, listener] : listeners)
    if (listener.closed) listener.closed(info);
}

void LocalAdMediation::RaiseLoadFailed(const std::string& description) {
  const AdError error{description};
  std::map<int, InterstitialListener> listeners = listeners_;
  for (auto& [id, listener] : listeners)
    if (listener.loadFailed) listener.loadFailed(error);
}

void LocalAdMediation::RaiseShowFailed(const std::string& description) {
  const AdError error{description};
  const AdInfo info{kPlacement};
  std::map<int, InterstitialListener> listeners = listeners_;
  for (auto& [id, listener] : listeners)
    if (listener.showFailed) listener.showFailed(error, info);
}

int LocalAdMediation::AddInterstitialListener(InterstitialListener listener) {
  // Ids count upward, so one that was removed does not come to name a later listener.
  const int id = nextListenerId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

// An unknown or already removed id changes nothing.
void LocalAdMediation::RemoveInterstitialListener(int id) { listeners_.erase(id); }

}  // namespace game
