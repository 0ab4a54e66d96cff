// The UI kit's gallery: the background styles, the buttons in their states and the
// icons, drawn at a small and a large phone size. With PG_SCREENSHOT_DIR set the
// frames are written there (docs/ui-gallery.png is the large one).
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ui_image.h"
#include "game/ui/button_styles.h"
#include "game/ui/feedback_button.h"
#include "ui_kit_fixture.h"

namespace pg::test {
namespace {

// One run of the gallery: the window size in pixels and the name of the screenshot it saves.
struct GallerySize {
  int width, height;
  const char* file;
};

class UiGalleryTest : public UiKitFixture, public ::testing::WithParamInterface<GallerySize> {
 protected:
  // The size has to be in place before the base SetUp runs, since the window exists by the time
  // that returns.
  void SetUp() override {
    width = GetParam().width, height = GetParam().height;
    UiKitFixture::SetUp();
  }

  // A style card with its name under it.
  Background& Card(const char* name, Vec2 centre) {
    // The name sits 170 below the centre. Canvas y grows upwards and the card reaches 120 down, so
    // the label's centre is 50 units under the card's edge.
    Background& bg = BackgroundBox(name, centre, {360, 240});
    UiText& label = Label(name, centre - Vec2{0, 170}, 52);
    label.color = {1, 1, 1, 1};
    return bg;
  }
  // Builds a sliced image with a label as its child and the button component on the same object.
  // The label is registered in targetTexts so that a transition's text colours reach it.
  FeedbackButton& Button(const char* text, const char* sprite, Vec2 centre, Vec2 size = {380, 170}) {
    RectTransform& rect = Box(std::string("Button ") + text, centre, size);
    UiImage& image = rect.gameObject().AddComponent<UiImage>();
    image.sprite = sprite;
    image.type = UiImage::Type::Sliced;
    // The 44-unit borders keep their size and the middle stretches: 380 wide leaves 292 between
    // them.
    image.sliceBorder = {44, 44, 44, 44};
    // A child is placed from its parent's bottom-left corner, so half the size is the middle; for
    // 380 x 170 the label goes to (190, 93), 8 units above centre.
    UiText& label = Label(text, {size.x / 2, size.y / 2 + 8}, 64, &rect.gameObject());
    label.transform().SetLocalScale({1, 1, 1});
    FeedbackButton& button = rect.gameObject().AddComponent<FeedbackButton>();
    button.targetTexts.emplace_back(&label);
    return button;
  }
  // The object is named after its sprite and always starts out on the canvas; a caller that wants
  // it elsewhere has to reparent it.
  UiImage& Icon(const char* sprite, Vec2 centre, Vec2 size) {
    UiImage& image = Box(sprite, centre, size).gameObject().AddComponent<UiImage>();
    image.sprite = sprite;
    return image;
  }

  // Lays the kit out from the top down on a fixed grid in canvas units: three rows of cards 420
  // apart, two rows of buttons, then icons and a frame. DrawsEveryStyle reads pixels at some of
  // these centres, so moving a card or button means checking its sample points too.
  void BuildGallery() {
    Label("<b>UI kit</b>", {660, 2740}, 96).color = {1, 1, 1, 1};
    // Column centres are 420 apart and cards 360 wide, which leaves a gap of 60 between
    // neighbours.
    constexpr float kColumns[] = {240, 660, 1080};

    // Each card turns off the effects it isn't about; what it doesn't set keeps the Background
    // defaults.
    Background& rounded = Card("rounded", {kColumns[0], 2460});
    rounded.SetEnableOutline(false);
    rounded.SetEnableHighlight(false);
    rounded.SetEnableShadow(false);
    rounded.SetRadiusUniform(60);
    rounded.SetFillColor({1.0f, 0.97f, 0.88f, 1});

    Background& outlined = Card("outlined", {kColumns[1], 2460});
    outlined.SetEnableHighlight(false);
    outlined.SetEnableShadow(false);
    outlined.SetOutlineUniform(12);
    outlined.SetOutlineColor({0.36f, 0.23f, 0.12f, 1});
    outlined.SetFillColor({1.0f, 0.96f, 0.86f, 1});

    Background& shadowed = Card("shadowed", {kColumns[2], 2460});
    shadowed.SetFillColor({0.36f, 0.78f, 0.29f, 1});
    shadowed.SetHighlightColor({0.62f, 0.94f, 0.45f, 1});
    shadowed.SetShadowColor({0.18f, 0.52f, 0.16f, 1});
    shadowed.SetOutlineColor({0.11f, 0.30f, 0.11f, 1});
    shadowed.SetShadowSize(28);
    shadowed.SetHighlightSize(14);

    Background& gradient = Card("gradient", {kColumns[0], 2040});
    gradient.SetEnableGradient(true);
    gradient.SetGradientFrom({1.0f, 0.45f, 0.10f, 1});
    gradient.SetGradientTo({1.0f, 0.86f, 0.30f, 1});
    gradient.SetOutlineColor({0.45f, 0.18f, 0.04f, 1});
    gradient.SetShadowColor({0.80f, 0.35f, 0.05f, 1});
    gradient.SetHighlightColor({1.0f, 0.95f, 0.6f, 1});

    Background& pattern = Card("pattern", {kColumns[1], 2040});
    // The pattern is drawn from the background's own sprite, so the sprite has to be named as well
    // as the pattern enabled.
    pattern.sprite = "ui_pattern";
    pattern.SetEnablePattern(true);
    pattern.SetPatternTiling({2, 2});
    pattern.SetPatternRotation(20);
    pattern.SetPatternOnFillOnly(true);
    pattern.SetFillColor({0.25f, 0.55f, 0.93f, 1});
    pattern.SetHighlightColor({0.55f, 0.80f, 1.0f, 1});
    pattern.SetShadowColor({0.16f, 0.36f, 0.70f, 1});
    pattern.SetOutlineColor({0.09f, 0.20f, 0.40f, 1});

    Background& inner = Card("inner shadow", {kColumns[2], 2040});
    inner.SetEnableInnerShadow(true);
    inner.SetInnerShadowSize(26);
    inner.SetInnerShadowChoke(0.2f);
    inner.SetInnerShadowColor({0.25f, 0.12f, 0.35f, 0.7f});
    inner.SetFillColor({0.78f, 0.62f, 0.95f, 1});
    inner.SetOutlineColor({0.30f, 0.15f, 0.45f, 1});
    inner.SetEnableHighlight(false);
    inner.SetEnableShadow(false);

    Background& tab = Card("corners", {kColumns[0], 1620});
    tab.SetUse4WayCornerRadius(true);
    // With four-way radii on, each corner takes its own value: the first two are round at 90, the
    // last two nearly square at 10.
    tab.SetRadius4({90, 90, 10, 10});
    tab.SetEnableCornerOffset(true);
    tab.SetCornerOffset({40, 40, 0, 0});
    tab.SetFillColor({1.0f, 0.84f, 0.25f, 1});
    tab.SetOutlineColor({0.50f, 0.32f, 0.02f, 1});
    tab.SetShadowColor({0.85f, 0.60f, 0.10f, 1});

    Background& distort = Card("distort", {kColumns[1], 1620});
    distort.sprite = "ui_pattern";
    distort.SetEnablePattern(true);
    distort.SetPatternTiling({3, 3});
    distort.SetEnableDistort(true);
    distort.SetDistortTexture("ui_distort");
    distort.SetDistortStrength(0.25f);
    distort.SetFillColor({0.20f, 0.72f, 0.70f, 1});
    distort.SetHighlightColor({0.50f, 0.92f, 0.88f, 1});
    distort.SetShadowColor({0.10f, 0.48f, 0.48f, 1});
    distort.SetOutlineColor({0.05f, 0.28f, 0.30f, 1});

    // A pieces bar: a track and a fill coloured by a gradient, as the card items use.
    Background& track = Card("bar", {kColumns[2], 1620});
    track.SetFillColor({0.15f, 0.18f, 0.28f, 1});
    track.SetEnableHighlight(false);
    track.SetEnableShadow(false);
    track.SetOutlineColor({0.05f, 0.06f, 0.10f, 1});
    // Card() makes a box of 360 x 240; the bar is shrunk about its centre while its name label
    // stays where the card put it.
    track.GetComponent<RectTransform>()->SetSizeDelta({360, 90});
    // The fill is 228 wide and centred 60 to the left, so it runs from 174 left to 54 right of the
    // column centre. That leaves 6 units inside the track's left end, and 14 above and below.
    Background& fill = BackgroundBox("bar fill", {kColumns[2] - 60, 1620}, {228, 62});
    fill.SetRadiusUniform(14);
    fill.SetEnableOutline(false);
    fill.SetEnableHighlight(false);
    fill.SetEnableShadow(false);
    fill.SetEnableGradient(true);
    fill.SetGradientFrom({1.0f, 0.56f, 0.12f, 1});
    fill.SetGradientTo({1.0f, 0.78f, 0.25f, 1});

    // Buttons: the three colours, a disabled one and the battle button.
    auto tint = std::make_shared<ButtonTransition>();
    tint->transition = ButtonTransition::Transition::ColorTintOnly;
    Button("PLAY", "ui_button_green", {kColumns[0], 1230});
    Button("DECK", "ui_button_blue", {kColumns[1], 1230});
    Button("SHOP", "ui_button_orange", {kColumns[2], 1230});
    auto swap = std::make_shared<ButtonTransition>();
    // This transition keeps its default mode and only gets a sprite and a text colour for the
    // disabled state.
    swap->spriteSwap.disabledSprite = "ui_button_grey";
    swap->colorTint.disabledColorText = {0.40f, 0.42f, 0.46f, 1};
    FeedbackButton& locked = Button("LOCKED", "ui_button_green", {kColumns[0], 990});
    // The transition is assigned before the button is disabled, so the disabled look comes from
    // it.
    locked.SetButtonTransition(swap);
    locked.SetInteractable(false);
    FeedbackButton& faded = Button("FADED", "ui_button_blue", {kColumns[1], 990});
    faded.SetButtonTransition(tint);
    faded.UpdateImageArray();
    faded.SetInteractable(false);
    FeedbackButton& battle = Button("", "ui_button_orange", {kColumns[2], 990}, {300, 200});
    // The icon is created on the canvas and then moved under the button. Passing false keeps its
    // local position, so (150, 108) is now counted from the button's corner, 8 above the middle of
    // 300 x 200 like the text labels.
    Icon("ui_battle_icon", {150, 108}, {140, 140}).transform().SetParent(&battle.transform(), false);
    Label("disabled: sprite swap, tint; battle", {660, 860}, 44).color = {1, 1, 1, 1};

    // Icons and a frame with a price label.
    Icon("coin", {kColumns[0] - 70, 640}, {120, 120});
    Icon("gold", {kColumns[0] + 80, 640}, {132, 120});
    // At x 870 the frame is centred midway between the second and third columns and spans 480 to
    // 1260.
    RectTransform& frame = Box("frame", {kColumns[1] + 210, 600}, {780, 380});
    UiImage& frameImage = frame.gameObject().AddComponent<UiImage>();
    frameImage.sprite = "ui_frame";
    frameImage.type = UiImage::Type::Sliced;
    frameImage.sliceBorder = {60, 60, 60, 60};
    // The sprite tags put the coin and gold icons inline with the amounts. The x of 390 is half of
    // the frame's 780.
    UiText& price = Label("<sprite name=coin> 250   <sprite name=gold> 40", {390, 230}, 72, &frame.gameObject());
    price.color = {0.36f, 0.23f, 0.12f, 1};
    Label("Frame", {390, 110}, 56, &frame.gameObject()).color = {0.55f, 0.38f, 0.2f, 1};
  }
};

TEST_P(UiGalleryTest, DrawsEveryStyle) {
  BuildGallery();
  for (int i = 0; i < 30; ++i) RenderFrame();  // fades and the first layout settle
  // Samples the rounded card, the pattern card, the bar and the PLAY button. Each must differ from
  // the backdrop by more than the tolerance of 4, which shows that something was drawn there, not
  // that its style is right.
  for (Vec2 centre : {Vec2{240, 2460}, Vec2{660, 2040}, Vec2{1080, 1620}, Vec2{240, 1230}})
    EXPECT_FALSE(Near(PixelAtCanvas(centre), Bytes(kBackdrop), 4)) << centre.x << "," << centre.y;
  SaveScreenshot(GetParam().file);
}

// The lambda names each case by its width, 1080 or 540. GoogleTest needs these names to be unique,
// so a further size with the same width needs another naming rule.
INSTANTIATE_TEST_SUITE_P(Phones, UiGalleryTest,
                         ::testing::Values(GallerySize{1080, 2400, "ui-gallery.png"},
                                           GallerySize{540, 1174, "ui-gallery-540.png"}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace pg::test
