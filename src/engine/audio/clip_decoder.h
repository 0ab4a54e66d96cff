#pragma once
// Reads a sound file (WAV, FLAC, Ogg Vorbis: whatever libsndfile knows) into
// 16-bit samples, channels interleaved.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pg {

struct DecodedClip {
  int channels = 0;
  int sampleRate = 0;
  int64_t frames = 0;            // samples per channel
  std::vector<int16_t> samples;  // empty when only the header was asked for
  float length() const { return sampleRate > 0 ? static_cast<float>(frames) / sampleRate : 0.0f; }
};

// False with the reason in *error when the file cannot be read. With
// `withSamples` false only the format and length are read.
bool DecodeClip(const std::filesystem::path& file, bool withSamples, DecodedClip* out, std::string* error);

}  // namespace pg
