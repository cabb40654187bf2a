/*
 * Binds the field names of the authored sound table to the members of its categories, items and
 * the table itself, and registers the three types. The strings are the keys written in the data,
 * so renaming one means changing the authored table with it.
 */
#include "engine/audio/audio_item_table.h"

#include "engine/scene/field_codecs.h"

namespace engine {

void AudioCategory::Describe(Type<AudioCategory>& type) {
  type.Field("name", &AudioCategory::name).Field("parent", &AudioCategory::parent);
}
REGISTER_RECORD(AudioCategory);

void AudioItem::Describe(Type<AudioItem>& type) {
  type.Field("name", &AudioItem::name)
      .Field("clip", &AudioItem::clip)
      .Field("category", &AudioItem::category)
      .Field("volume", &AudioItem::volume, "0..1")
      .Field("pitch", &AudioItem::pitch, "playback speed")
      .Field("loop", &AudioItem::loop)
      .Field("spatial", &AudioItem::spatial);
}
REGISTER_RECORD(AudioItem);

void AudioItemTable::Describe(Type<AudioItemTable>& type) {
  type.Field("categories", &AudioItemTable::categories).Field("items", &AudioItemTable::items);
}
REGISTER_DATA_ASSET(AudioItemTable, DataAsset);

}  // namespace engine
