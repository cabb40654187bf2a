#pragma once

// The rating prompt's rules. The prompt is the game's own three-button dialog, shown only when
// the services set `rating.url`, the store page that Rate opens in the desktop's browser. The
// last request is stored in "PREV_RATE_REQUEST" as ISO 8601 UTC ("2026-12-28T23:30:00Z"); a text
// that cannot be read counts as no request. Rate and Never store "RATED" = 1.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/services/rating/i_app_rating_service.h"

namespace game {

class AppRatingService : public IAppRatingService {
 public:
  /// Shows the prompt when there is one and it has a page to open; set by the prompt.
  using Prompt = std::function<void(const std::string& url)>;

  engine::Task<bool> Init(std::any initData) override;
  DependencyState State() const override { return DependencyState::None; }

  void ShowRatingPopup() override;
  void SaveRequestDate() override;
  bool HasRated() const override;
  bool RequestedRatingThisSession() const override { return _shownThisSession; }
  bool TimeToAskForRating() const override;
  void HasReviewOrDontWantToReview() override;
  void ReviewLater() override;

  static void SetPrompt(Prompt prompt);

  static std::string FormatUtc(std::int64_t unixSeconds);
  /// Seconds since 1970 of a text written by FormatUtc; none for any other text.
  static std::optional<std::int64_t> ParseUtc(std::string_view text);

 private:
  bool _shownThisSession = false;
};

}  // namespace game
