/*
 * Sends messages to the engine log at three severities, each first checked against one global
 * level. A message that passes is wrapped in colour tags and, in the overloads with a context,
 * prefixed with the context's type name.
 */
#include "game/core/tov_log.h"

#include "engine/log/log.h"

namespace pg {
namespace {

std::string ContextName(const Object* context) { return context ? context->TypeName() : "null"; }
// The levels rise with severity, so a message passes when the current level is at or below its
// own. At WARNING (2), an error passes because 2 <= 3 and an info does not because 2 > 1; OFF (4)
// exceeds all three.
bool Allows(TovLog::LogLevel atMost) { return TovLog::currentLogLevel <= atMost; }

}  // namespace

TovLog::LogLevel TovLog::currentLogLevel = TovLog::LogLevel::INFO;

// The message is always an argument of the format, never the format itself, so
// braces in a message are printed as they are.
void TovLog::Log(std::string_view message, const Object* context) {
  if (!Allows(LogLevel::INFO)) return;
  log::Info(fmt::format("<color=#62e621>[{0}] Info:</color><color=#a1ea8b> {1}</color>",
                        ContextName(context), message),
            context);
}

void TovLog::LogWarning(std::string_view message, const Object* context) {
  if (!Allows(LogLevel::WARNING)) return;
  log::Warning(fmt::format("<color=yellow>[{0}] Warning:</color><color=#eae78b> {1}</color>",
                           ContextName(context), message),
               context);
}

void TovLog::LogError(std::string_view message, const Object* context) {
  if (!Allows(LogLevel::ERROR)) return;
  log::Error(fmt::format("<color=#e22a2a>[{0}] Error:</color><color=#df6d6d> {1}</color>",
                         ContextName(context), message),
             context);
}

void TovLog::Log(std::string_view message) {
  if (!Allows(LogLevel::INFO)) return;
  log::Info(fmt::format("<color=#62e621>Info:</color><color=#a1ea8b> {0}</color>", message));
}

}  // namespace pg
