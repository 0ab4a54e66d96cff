/*
 * Keeps one process-wide drawing size; non-positive dimensions become 1, so aspect() cannot divide
 * by zero.
 */
#include "engine/platform/screen.h"

namespace pg {
namespace {
int gWidth = Screen::kReferenceWidth;
int gHeight = Screen::kReferenceHeight;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int width, int height) {
  gWidth = width > 0 ? width : 1;
  gHeight = height > 0 ? height : 1;
}

}  // namespace pg
