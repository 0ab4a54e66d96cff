/*
 * Derives the camera's orthographic size from the reference design and the screen's shape, and
 * runs each shake as a routine that raises the noise gains, waits and zeroes them. The noise
 * component is looked up on the camera's own object; without one, a shake request does nothing.
 */
#include "game/effects/camera_controller.h"

#include "engine/core/engine.h"
#include "engine/object/game_object.h"
#include "engine/platform/screen.h"

namespace pg {

float CameraController::FitOrthographicSize(float refWidth, float refHeight, float pixelsPerUnit,
                                            float screenAspect) {
  // With the default 1320 x 2868 at 100 pixels per unit the reference aspect is about 0.46. A
  // 0.5625 screen is wider and gets 2868 * 0.5 / 100 = 14.34; a 0.4 screen is narrower and gets
  // 13.2 * 0.5 / 0.4 = 16.5, which keeps the full width in view.
  float referenceAspect = refWidth / refHeight;
  if (screenAspect > referenceAspect) return refHeight * 0.5f / pixelsPerUnit;  // wider: full height
  return refWidth / pixelsPerUnit * 0.5f / screenAspect;                        // narrower: full width
}

void CameraController::OnInitialized() {
  camera_ = GetComponentInChildren<Camera>();
  if (Camera* cam = camera_.get()) noise_ = cam->gameObject().GetComponent<CameraNoise>();
  AdjustCameraSize();
}

void CameraController::AdjustCameraSize() {
  if (!camera_) camera_ = GetComponentInChildren<Camera>();
  Camera* cam = camera_.get();
  if (!cam || !cam->orthographic) return;
  float screenAspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  cam->orthographicSize =
      FitOrthographicSize(referenceWidth, referenceHeight, referencePixelsPerUnit, screenAspect);
}

void CameraController::Shake(float amplitude, float frequency, float duration) {
  if (!noise_) return;
  // The old routine must stop first, or it would reach its end during the new shake and zero the
  // gains.
  if (shake_) StopRoutine(shake_);
  shake_ = StartRoutine(*this, ShakeRoutine(amplitude, frequency, duration));
}

bool CameraController::isShaking() const { return shake_ && Engine::Current().routines().IsRunning(shake_); }

Routine CameraController::ShakeRoutine(float amplitude, float frequency, float duration) {
  if (CameraNoise* n = noise_.get()) n->amplitudeGain = amplitude, n->frequencyGain = frequency;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += GameTime().deltaTime();
    co_await NextFrame();
  }
  if (CameraNoise* n = noise_.get()) n->amplitudeGain = 0, n->frequencyGain = 0;
  shake_ = {};
}

}  // namespace pg
