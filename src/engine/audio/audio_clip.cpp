#include "engine/audio/audio_clip.h"

#include <vorbis/vorbisfile.h>

#include <atomic>

#include <fmt/format.h>

#include "engine/scene/asset.h"

namespace engine {

namespace {

constexpr int kChunkBytes = 16384;
constexpr int kLittleEndian = 0;
constexpr int kSixteenBit = 2;
constexpr int kSigned = 1;

[[maybe_unused]] const bool kLoaderRegistered = [] {
  Assets::RegisterLoader<AudioClip>("sounds", {".ogg"},
                                    [](const std::filesystem::path& file, std::string& error) {
                                      return AudioClip::Load(file, error);
                                    });
  return true;
}();

}  // namespace

AudioClip::AudioClip() {
  static std::atomic<std::uint64_t> made{0};
  serial_ = ++made;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string& error,
                                           double streamAboveSeconds) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) {
    error = fmt::format("{}: not a readable Ogg Vorbis file", file.string());
    return nullptr;
  }
  const vorbis_info* info = ov_info(&vorbis, -1);
  auto clip = std::make_shared<AudioClip>();
  clip->channels_ = info->channels;
  clip->sampleRate_ = static_cast<int>(info->rate);
  if (clip->channels_ < 1 || clip->channels_ > 2) {
    ov_clear(&vorbis);
    error = fmt::format("{}: {} channels; sounds have one or two", file.string(), info->channels);
    return nullptr;
  }
  const ogg_int64_t total = ov_pcm_total(&vorbis, -1);
  if (total > 0 && double(total) / clip->sampleRate_ > streamAboveSeconds) {
    ov_clear(&vorbis);
    clip->streamed_ = true;
    clip->file_ = file;
    clip->frames_ = static_cast<std::size_t>(total);
    return clip;
  }
  if (total > 0) clip->samples_.reserve(static_cast<std::size_t>(total) * clip->channels_);
  std::vector<char> chunk(kChunkBytes);
  int section = 0;
  for (;;) {
    const long read =
        ov_read(&vorbis, chunk.data(), kChunkBytes, kLittleEndian, kSixteenBit, kSigned, &section);
    if (read == 0) break;
    if (read < 0) {
      ov_clear(&vorbis);
      error = fmt::format("{}: damaged Ogg Vorbis data", file.string());
      return nullptr;
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk.data());
    clip->samples_.insert(clip->samples_.end(), samples, samples + read / 2);
  }
  ov_clear(&vorbis);
  clip->frames_ = clip->samples_.size() / static_cast<std::size_t>(clip->channels_);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<std::int16_t> samples, int channels,
                                                  int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->samples_ = std::move(samples);
  clip->channels_ = channels;
  clip->frames_ = clip->samples_.size() / static_cast<std::size_t>(channels);
  clip->sampleRate_ = sampleRate;
  return clip;
}

}  // namespace engine
