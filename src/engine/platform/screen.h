#pragma once
// Size in pixels of the game's drawing area: the letterboxed viewport inside the
// window, not the window itself. Headless runs keep the reference design size.
// Screen coordinates have their origin at the top-left corner, y pointing down.
namespace pg {

class Screen {
 public:
  static constexpr int kReferenceWidth = 1320;
  static constexpr int kReferenceHeight = 2868;

  static int width();
  static int height();
  static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
  // Set by the window when it opens or is resized; tests set it directly.
  static void SetSize(int width, int height);
};

}  // namespace pg
