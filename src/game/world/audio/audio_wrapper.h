#pragma once

// The service form of SoundDirectorExtensions: where that mutes at once, this one fades a category
// out and back in, over real seconds, so that it also works while the game is paused. A muted
// category keeps the volume it had, and reports it as its volume, until it is un-muted.

#include <map>
#include <string>

#include "game/core/services/i_dependency.h"
#include "game/world/audio/i_audio_wrapper.h"

namespace game {

class AudioWrapper : public IAudioWrapper, public IDependency {
 public:
  /// The volume each category had when it was last muted; an entry stays after un-muting.
  static inline std::map<std::string, float, std::less<>> _unMutedCategoryVolume;

  engine::Task<bool> Init(std::any initData) override;
  DependencyState State() const override { return state_; }

  float GetCategoryVolume(const std::string& name) override;
  void SetCategoryVolume(const std::string& name, float volume) override;
  bool IsCategoryMuted(const std::string& categoryName) override;
  /// Remembers the volume, then fades the category out, starting at once.
  void MuteCategory(const std::string& categoryName, float fadeOutLength) override;
  /// Only for a muted category: fades it back in, cancelling a fade-out still running.
  void UnMuteCategory(const std::string& categoryName, float fadeLength) override;

 private:
  DependencyState state_ = DependencyState::None;
};

}  // namespace game
