#include "game/services/ads/ql_fake_ads.h"

#include <stdexcept>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {
constexpr float kCardAlpha = 0.75f;
}

bool QLFakeAds::AdTypeAvailable(AdType) const {
  throw std::logic_error("QLFakeAds.AdTypeAvailable is not implemented");
}

bool QLFakeAds::DisplayingAd() const {
  const engine::SceneObject* card = _fakeAdObject.TryGet();
  return card && card->activeSelf();
}

void QLFakeAds::ShowCard(AdType type) {
  const std::string caption(engine::EnumName(type));
  if (engine::SceneObject* card = _fakeAdObject.TryGet()) {
    card->FindChild("AdText")->GetComponent<engine::UILabel>()->SetText(caption);
    card->SetActive(true);
    return;
  }
  engine::SceneObject& card = engine::World::Get().CreateObject("FakeAd");
  auto& tint = card.AddComponent<engine::Widget>();
  tint.color = engine::Color{1, 1, 1, kCardAlpha};
  engine::SceneObject& text = engine::World::Get().CreateObject("AdText", &card);
  auto& label = text.AddComponent<engine::UILabel>();
  label.SetText(caption);
  _fakeAdObject = card;
}

engine::Task<bool> QLFakeAds::ShowAD(AdType adType) {
  ShowCard(adType);
  if (!DisplayingAd()) co_return false;
  co_await engine::RealSeconds(kShowSeconds);
  if (engine::SceneObject* card = _fakeAdObject.TryGet()) card->SetActive(false);
  co_return true;
}

}  // namespace game
