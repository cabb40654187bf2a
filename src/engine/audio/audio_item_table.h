#pragma once

// The `AudioItemTable` is the game's list of sounds by name, authored in
// content/data/audio/items.yaml: the categories, which nest, and the items, each a clip of
// content/sounds with the category it plays in and how it plays.
//
//   type: AudioItemTable
//   categories: [{name: IngameAudio}, {name: SFX, parent: IngameAudio}]
//   items:
//     - {name: Cannon, clip: sfx/cannon, category: SFX, volume: 0.8, spatial: true}

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/asset.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/record.h"

namespace engine {

struct AudioCategory {
  std::string name;
  std::string parent = "Master";  ///< The category it belongs to; the root by default.

  static void Describe(Type<AudioCategory>& type);
};

struct AudioItem {
  std::string name;
  Asset<AudioClip> clip;  ///< Under content/sounds, without ".ogg".
  std::string category = "Master";
  float volume = 1;  ///< 0..1.
  float pitch = 1;   ///< Playback speed; 2 is an octave up.
  bool loop = false;
  bool spatial = false;  ///< Heard from where it plays, rather than at the listener.

  static void Describe(Type<AudioItem>& type);
};

class AudioItemTable : public DataAsset {
 public:
  std::vector<AudioCategory> categories;
  std::vector<AudioItem> items;

  static void Describe(Type<AudioItemTable>& type);
};

}  // namespace engine
