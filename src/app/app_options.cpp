/*
 * Lets CLI11 fill the options, then converts the numeric texts and checks the rules that span
 * several flags. The result is empty when the game should run, and otherwise the exit code, with
 * the message already printed. Since CLI11 writes flags and paths straight into `out`, it may be
 * partly filled when a code is returned.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <limits>

namespace pg {
namespace {

// Exit code of a command line the game refuses.
constexpr int kUsageError = 2;

// The whole text as a number of type T; false when it is not one or does not fit.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it can't use, so "12x" fails on the second test, while
  // "", "+5" and, for an unsigned type, "-1" fail on the first.
  return error == std::errc() && stop == end;
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "%s\nRun with --help for more information.\n", message.c_str());
  return kUsageError;
}

}  // namespace

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& out) {
  CLI::App app{"Pipe Guard: build a machine of pipes and weapons and hold the wall."};
  app.add_flag("--headless", out.headless, "Run without window or audio on fixed 1/60 s frames");
  // Numbers are read as text and converted here: CLI11 would clamp values out of range.
  std::string frames, seed, levels;
  // The option pointers are kept because count() tells a flag that was given from one left out,
  // which the text alone can't do.
  auto* framesOpt = app.add_option("--frames", frames, "Run this many frames (1 or more), then quit cleanly");
  auto* seedOpt =
      app.add_option("--seed", seed, "Seed of the game's random generator (default: from the clock)");
  auto* dataDirOpt =
      app.add_option("--data-dir", out.dataDir, "Folder for save files (default: the platform data folder)");
  app.add_flag("--debug", out.debug,
               "Debug mode: F5 toggles a 6x speed, F6 wins the battle, F12 clears all saved data");
  // The check returns an error message, and an empty string means the value is accepted.
  app.add_option("--screenshot", out.screenshot,
                 "Write the last frame as PNG to this file (not with --headless)")
      ->check([](const std::string& v) { return v.ends_with(".png") ? "" : "must end in .png"; });
  app.add_flag("--autoplay", out.autoplay,
               "The autoplay player plays battles from the menu and prints one line each: in the window at "
               "the game's speed, or with --headless as fast as the CPU allows");
  auto* levelsOpt = app.add_option("--levels", levels, "With --autoplay: battles to play (1 or more, default 1)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help also arrives as a ParseError; app.exit prints the help or the error and gives 0 only
    // for a plain exit, and other CLI11 codes become 2.
    return app.exit(e) == 0 ? 0 : kUsageError;
  }

  if (framesOpt->count() > 0) {
    long value = 0;
    if (!ParseWhole(frames, value) || value < 1)
      return Refuse("--frames: expected a whole number of frames from 1 to " +
                    std::to_string(std::numeric_limits<long>::max()) + ", found '" + frames + "'");
    out.frames = value;
  }
  // An explicit 0 passes, but main treats it like a missing seed and takes one from the clock.
  if (seedOpt->count() > 0 && !ParseWhole(seed, out.seed))
    return Refuse("--seed: expected a whole number from 0 to " +
                  std::to_string(std::numeric_limits<uint64_t>::max()) + ", found '" + seed + "'");
  if (levelsOpt->count() > 0) {
    if (!ParseWhole(levels, out.levels) || out.levels < 1)
      return Refuse("--levels: expected a whole number of battles from 1 to " +
                    std::to_string(std::numeric_limits<int>::max()) + ", found '" + levels + "'");
    if (!out.autoplay) return Refuse("--levels: counts the battles of --autoplay");
  }
  // An empty dataDir normally selects the platform's folder, so an explicit empty value is refused
  // rather than taken as that default.
  if (dataDirOpt->count() > 0 && out.dataDir.empty()) return Refuse("--data-dir: must name a folder");
  if (out.headless && !out.screenshot.empty())
    return Refuse("--screenshot: a headless run renders nothing; drop --headless to take a screenshot");
  return std::nullopt;
}

}  // namespace pg
