/*
 * Opens a file through libsndfile, checks its header and fills a DecodedClip, with samples only on
 * request; the handle closes itself on every return.
 */
#include "engine/audio/clip_decoder.h"

#include <sndfile.h>

#include <memory>

namespace pg {

bool DecodeClip(const std::filesystem::path& file, bool withSamples, DecodedClip* out, std::string* error) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!handle) {
    if (error) *error = file.string() + ": " + sf_strerror(nullptr);
    return false;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0) {
    if (error) *error = file.string() + ": only mono or stereo clips with samples can be played";
    return false;
  }
  out->channels = info.channels;
  out->sampleRate = info.samplerate;
  out->frames = info.frames;
  // A reused DecodedClip must not keep old samples when only the header is read.
  out->samples.clear();
  if (!withSamples) return true;
  out->samples.resize(static_cast<size_t>(info.frames) * info.channels);
  const sf_count_t read = sf_readf_short(handle.get(), out->samples.data(), info.frames);
  if (read <= 0) {
    if (error) *error = file.string() + ": " + sf_strerror(handle.get());
    return false;
  }
  // Fewer frames may come out than the header promised: with 900 of 1000 read, a stereo clip keeps
  // 900 frames and 1800 samples.
  out->frames = read;
  out->samples.resize(static_cast<size_t>(read) * info.channels);
  return true;
}

}  // namespace pg
