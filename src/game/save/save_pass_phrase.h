#pragma once
// The save pass phrase setting: the environment variable PG_SAVE_PASSPHRASE, else
// the file "save-passphrase" in the data folder (first line), else the built-in
// default. It must be 16 characters; a configured value of another length is
// refused (with a log line that never shows it) and the default is used.
#include <filesystem>
#include <string>

#include "engine/persist/pass_phrase.h"

namespace pg {

inline constexpr size_t kSavePassPhraseLength = 16;
inline constexpr const char* kSavePassPhraseVariable = "PG_SAVE_PASSPHRASE";
inline constexpr const char* kSavePassPhraseFile = "save-passphrase";

struct SavePassPhraseSetting {
  PassPhrase phrase;
  std::string source;   // "default", "environment" or "file": safe to log
  std::string problem;  // why a configured value was refused, empty if none
};

SavePassPhraseSetting ResolveSavePassPhrase(const std::filesystem::path& dataFolder);

}  // namespace pg
