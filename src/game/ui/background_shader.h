#pragma once
// The UI background shader "UI/Background": a rounded rectangle drawn over a UI
// graphic's rect from the uniforms the Background component pushes. Lengths are
// canvas units (reference pixels) against "_RectSize" (width, height).
//   "_Radius"        corner radii: top-left, top-right, bottom-right, bottom-left
//   "_CornerOffset"  per corner (same order), how far the corner moves in towards
//                    the middle along x, for tabs and slanted ribbons
//   "_Outline"       outline widths: left, top, right, bottom
//   "_HighlightH", "_ShadowH"  heights of the top highlight and bottom shadow lips
//   "_InnerShadowH", "_InnerShadowChoke", "_InnerShadowColor"  a shade inside the
//                    outline; the choke is the share of its height that is solid
//   "_UseGradient", "_GradientParams" (direction x, y, position -1..1, scale),
//   "_GradientFrom", "_GradientTo"  a fill from bottom/left (from) to top/right (to)
//   "_UsePattern", "_PatternFillOnly", "_PatternRot" (radians), "_PatternST"
//                    (tiling, offset: one tile per rect height at tiling 1),
//   "_PatternScrollSpeed" (tiles per second)  the graphic's sprite, tiled over it
//   keyword USE_DISTORT with "_DistortFrame" (the distortion sprite's atlas frame),
//   "_DistortST", "_DistortScrollSpeed", "_DistortStrength": wobbles the pattern
//   "_ScrollTime"    seconds, advanced by the component while anything scrolls
// Registering is idempotent.
namespace pg {

inline constexpr const char* kBackgroundShader = "UI/Background";

void RegisterBackgroundShader();

}  // namespace pg
