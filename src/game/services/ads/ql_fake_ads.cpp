/*
 * Puts a card on screen in place of an ad and answers true once its time is up. ShowAD has
 * ShowCard build the card on first use, or relabel the one kept in _fakeAdObject, then waits and
 * hides it without destroying it. The card itself is the state: DisplayingAd looks at whether it
 * exists and is active.
 */
#include "game/services/ads/ql_fake_ads.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_texture.h"

namespace game {

namespace {
constexpr float kCardAlpha = 0.75f;
constexpr int kCardPanelDepth = 1000;  // over every screen, as a real ad would be
constexpr int kCaptionFontSize = 64;

// The interface root the card goes under; a scene without one gets a "Canvas" of its own.
engine::SceneObject& Canvas() {
  engine::World& world = engine::World::Get();
  if (engine::UIRoot* root = world.FindObjectOfType<engine::UIRoot>()) return root->object();
  engine::SceneObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::UIRoot>();
  return canvas;
}

// Ties all four edges to the target, left and bottom at 0, right and top at 1, so that the widget
// covers it whole.
void StretchOver(engine::Widget& widget, engine::SceneObject& target) {
  widget.leftAnchor = {target, 0, 0};
  widget.rightAnchor = {target, 1, 0};
  widget.bottomAnchor = {target, 0, 0};
  widget.topAnchor = {target, 1, 0};
  widget.UpdateAnchors();
}

// One pixel is enough, since the widget stretches it. All its bytes are 255, opaque white, so the
// card's look comes from tint.color alone.
std::shared_ptr<engine::UiImage> WhitePixel() {
  auto pixel = std::make_shared<engine::UiImage>(1, 1, engine::UiImage::Format::Rgba8);
  std::fill(pixel->pixels().begin(), pixel->pixels().end(), std::uint8_t{255});
  pixel->Touch();
  return pixel;
}
}  // namespace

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
    // The child is found by name, so "AdText" here must match the name given at creation below.
    // The caption is set before the card is activated, so the previous ad type does not show.
    card->FindChild("AdText")->GetComponent<engine::UILabel>()->SetText(caption);
    card->SetActive(true);
    return;
  }
  engine::World& world = engine::World::Get();
  engine::SceneObject& canvas = Canvas();
  engine::SceneObject& card = world.CreateObject("FakeAd", &canvas);
  card.AddComponent<engine::UIPanel>().depth = kCardPanelDepth;
  auto& tint = card.AddComponent<engine::UITexture>();
  tint.SetTexture(WhitePixel());
  tint.color = engine::Color{1, 1, 1, kCardAlpha};
  StretchOver(tint, canvas);
  engine::SceneObject& text = world.CreateObject("AdText", &card);
  auto& label = text.AddComponent<engine::UILabel>();
  label.alignment = engine::TextAlignment::Center;
  label.color = engine::Color::black;
  label.depth = 1;
  label.SetFontSize(kCaptionFontSize);
  StretchOver(label, card);
  label.SetText(caption);
  _fakeAdObject = card;
}

engine::Task<bool> QLFakeAds::ShowAD(AdType adType) {
  ShowCard(adType);
  if (!DisplayingAd()) co_return false;
  co_await engine::RealSeconds(kShowSeconds);
  // Looked up anew, as the card may have gone during the wait; the answer is true either way.
  if (engine::SceneObject* card = _fakeAdObject.TryGet()) card->SetActive(false);
  co_return true;
}

}  // namespace game
