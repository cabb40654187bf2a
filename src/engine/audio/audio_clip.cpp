/*
 * Turns Ogg Vorbis files into clips. Loading reads only the header where it gives a length, then
 * either marks the clip as streamed, keeping its path, or leaves decoding to the first call for
 * samples. That is why the samples, the decoded flag and the frame count change inside const
 * methods, without a lock.
 */
#include "engine/audio/audio_clip.h"

#include <vorbis/vorbisfile.h>

#include <atomic>

#include <fmt/format.h>

#include "engine/scene/asset.h"
#include "engine/storage/log.h"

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
  // Counting starts at 1, so no clip carries serial 0, and the atomic keeps serials distinct when
  // clips are made on several threads.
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
  // Strictly longer: with the limit at 15 s, 882000 frames at 44100 Hz (20 s) are streamed, while
  // exactly 661500 are decoded whole.
  if (total > 0 && double(total) / clip->sampleRate_ > streamAboveSeconds) {
    ov_clear(&vorbis);
    clip->streamed_ = true;
    clip->file_ = file;
    clip->frames_ = static_cast<std::size_t>(total);
    return clip;
  }
  ov_clear(&vorbis);
  clip->file_ = file;
  if (total > 0) {
    clip->frames_ = static_cast<std::size_t>(total);
    clip->decoded_ = false;
    return clip;
  }
  // A file that does not say its length is decoded now, for the length to be known.
  if (!clip->Decode(error)) return nullptr;
  return clip;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
  if (!decoded_) {
    std::string error;
    if (!Decode(error)) log::Error("{}", error);
  }
  return samples_;
}

bool AudioClip::Decode(std::string& error) const {
  // Set before the file is opened, so that after a failure later calls return the empty samples
  // instead of trying, and logging, again.
  decoded_ = true;
  OggVorbis_File vorbis;
  if (ov_fopen(file_.c_str(), &vorbis) != 0) {
    error = fmt::format("{}: not a readable Ogg Vorbis file", file_.string());
    return false;
  }
  samples_.reserve(frames_ * static_cast<std::size_t>(channels_));
  std::vector<char> chunk(kChunkBytes);
  int section = 0;
  for (;;) {
    const long read =
        ov_read(&vorbis, chunk.data(), kChunkBytes, kLittleEndian, kSixteenBit, kSigned, &section);
    if (read == 0) break;
    if (read < 0) {
      ov_clear(&vorbis);
      samples_.clear();
      samples_.shrink_to_fit();
      error = fmt::format("{}: damaged Ogg Vorbis data", file_.string());
      return false;
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk.data());
    // `read` counts bytes: 4096 bytes append 2048 samples, which is 1024 frames in stereo.
    samples_.insert(samples_.end(), samples, samples + read / 2);
  }
  ov_clear(&vorbis);
  // A length taken from the header is kept, so the clip's duration does not change once it is
  // decoded.
  if (frames_ == 0) frames_ = samples_.size() / static_cast<std::size_t>(channels_);
  return true;
}

// `channels` must not be zero, as it divides the sample count. `decoded_` keeps its default of
// true, so `samples()` never looks for a file.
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
