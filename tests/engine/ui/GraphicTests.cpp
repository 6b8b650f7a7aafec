/*
 * Builds small UI scenes in memory and checks the numbers that come out: covered area, vertex
 * positions, batches, draw order and glyph placement. Most scene tests declare a UiTestWorld
 * first, hang components on its elements, then call BuildGeometry on the world reached through
 * UiWorld::Get() and inspect the vertices, indices and batches. The layout tests skip the scene
 * and call TextLayout directly with the default font. Table-driven cases feed one test body
 * through gtest parameters. Glyph tests also depend on the font atlas and its restart counter, so
 * they compare that counter with a value read earlier in the same test instead of an absolute
 * number.
 */
#include "UiTestWorld.h"

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using ui_testing::UiTestWorld;

// The screen area the triangles of a built frame cover (they never overlap here).
float CoveredArea(const UiGeometry& geometry) {
    // Each index triple adds half the absolute cross product of two edges, so winding does not
    // matter. A right triangle with legs 300 and 200 adds 30000, and a quad of two such triangles
    // 60000. Overlapping triangles would be counted twice.
    float area = 0.0f;
    const auto& v = geometry.vertices();
    const auto& i = geometry.indices();
    // Written as t + 2 < size because size() - 2 would wrap around for an empty index list; as it
    // stands, empty geometry gives area 0.
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vector2 a = v[i[t]].position;
        const Vector2 b = v[i[t + 1]].position;
        const Vector2 c = v[i[t + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The name becomes the suffix of the generated test name, so it must be unique in the table and
// hold only letters, digits and underscores. The amount is a fraction from 0 to 1.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
};

// Radial fills sweep an angle, so only fills that end on an axis through the
// centre cover an area in proportion to the amount.
class ImageFillTest : public testing::TestWithParam<FillCase> {};

// The expected area is the full rectangle times the amount: for radial_quarter 300 * 200 * 0.25 =
// 15000. The tolerance is one square pixel, and radial_empty must come out at about zero.
TEST_P(ImageFillTest, CoversTheFillAmountOfTheRectangle) {
    const FillCase& c = GetParam();
    UiTestWorld ui;
    auto* image = ui.CreateElement("Fill", {100, 100}, {300, 200})->AddComponent<Image>();
    image->type = ImageType::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->SetFillAmount(c.amount);
    const UiGeometry& geometry = UiWorld::Get().BuildGeometry({1920, 1080});
    EXPECT_NEAR(CoveredArea(geometry), 300.0f * 200.0f * c.amount, 1.0f);
}

// The radial amounts are 0, 0.25, 0.75 and 1 because those sweeps end on an axis. An amount such
// as 0.1 would cover a share of a non-square rectangle that differs from 0.1 and fail the
// proportional check.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageFillTest,
    testing::Values(FillCase{"horizontal_half", FillMethod::Horizontal, FillOrigin::Left, 0.5f},
                    FillCase{"horizontal_right", FillMethod::Horizontal, FillOrigin::Right, 0.3f},
                    FillCase{"vertical_top", FillMethod::Vertical, FillOrigin::Top, 0.8f},
                    FillCase{"radial_quarter", FillMethod::Radial360, FillOrigin::RadialTop, 0.25f},
                    FillCase{"radial_three_quarters", FillMethod::Radial360,
                             FillOrigin::RadialBottom, 0.75f},
                    FillCase{"radial_full", FillMethod::Radial360, FillOrigin::RadialLeft, 1.0f},
                    FillCase{"radial_empty", FillMethod::Radial360, FillOrigin::RadialRight, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The element spans x from 100 to 400. A quarter of its 300 width is 75, so a fill anchored at the
// right runs from 400 - 75 = 325 to 400. The fill method is left at its default, which these
// numbers need to be horizontal.
TEST(ImageTest, HorizontalFillFromTheRightKeepsTheRightEdge) {
    UiTestWorld ui;
    auto* image = ui.CreateElement("Fill", {100, 100}, {300, 200})->AddComponent<Image>();
    image->type = ImageType::Filled;
    image->fillOrigin = FillOrigin::Right;
    image->SetFillAmount(0.25f);
    const UiGeometry& geometry = UiWorld::Get().BuildGeometry({1920, 1080});
    // The starting bounds are far outside the screen and the wrong way round, so geometry without
    // vertices fails both checks below.
    float minimumX = 1e9f;
    float maximumX = -1e9f;
    for (const UiVertex& vertex : geometry.vertices()) {
        minimumX = std::min(minimumX, vertex.position.x);
        maximumX = std::max(maximumX, vertex.position.x);
    }
    EXPECT_NEAR(minimumX, 325.0f, 1e-3f);
    EXPECT_NEAR(maximumX, 400.0f, 1e-3f);
}

// A square sprite in a 200x100 box is limited by the height to 100x100. The 100 units of spare
// width are split into 50 on each side, which gives x from 150 to 250 while y keeps the full 100
// to 200.
TEST(ImageTest, PreservedAspectFitsTheSpriteAndCentresIt) {
    UiTestWorld ui;
    auto* image = ui.CreateElement("Icon", {100, 100}, {200, 100})->AddComponent<Image>();
    image->sprite = ShapeSprites::Circle(64);
    image->preserveAspect = true;
    const UiGeometry& geometry = UiWorld::Get().BuildGeometry({1920, 1080});
    // The checks below rely on the vertex order of a quad: index 0 is its lower-left corner and
    // index 2 the opposite, upper-right one.
    ASSERT_EQ(geometry.vertices().size(), 4u);
    EXPECT_NEAR(geometry.vertices()[0].position.x, 150.0f, 1e-3f);
    EXPECT_NEAR(geometry.vertices()[0].position.y, 100.0f, 1e-3f);
    EXPECT_NEAR(geometry.vertices()[2].position.x, 250.0f, 1e-3f);
    EXPECT_NEAR(geometry.vertices()[2].position.y, 200.0f, 1e-3f);
}

// Slicing cuts the image into a 3x3 grid, nine quads of six indices. The corners must stay 12
// units wide and high however large the panel is; only the other slices stretch.
TEST(ImageTest, SlicedImageKeepsItsCornersAtTheirSize) {
    UiTestWorld ui;
    auto* image = ui.CreateElement("Panel", {0, 0}, {400, 100})->AddComponent<Image>();
    const int radius = 12;
    image->sprite = ShapeSprites::RoundedRectangle(radius);
    image->type = ImageType::Sliced;
    const UiGeometry& geometry = UiWorld::Get().BuildGeometry({1920, 1080});
    ASSERT_EQ(geometry.indices().size(), 9u * 6u);
    // The first quad is the bottom-left corner.
    const Vector2 far = geometry.vertices()[2].position;
    EXPECT_NEAR(far.x, static_cast<float>(radius), 1e-3f);
    EXPECT_NEAR(far.y, static_cast<float>(radius), 1e-3f);
    // Because overlaps count twice and gaps not at all, a total equal to the whole panel shows
    // that the nine slices tile it.
    EXPECT_NEAR(CoveredArea(geometry), 400.0f * 100.0f, 1e-2f);
}

// The two plain images merge into one batch of 2 * 6 = 12 indices. The masked object has no
// graphic of its own, so the second batch comes from its child, whose clip is the mask's 50 width
// and not the child's 80.
TEST(ImageTest, SameTextureAndClipShareOneBatchAndAMaskStartsAnother) {
    UiTestWorld ui;
    ui.CreateElement("A", {0, 0}, {10, 10})->AddComponent<Image>();
    ui.CreateElement("B", {20, 0}, {10, 10})->AddComponent<Image>();
    GameObject* masked = ui.CreateElement("Masked", {100, 100}, {50, 50});
    masked->AddComponent<RectMask2D>();
    ui.CreateElement("Inside", {0, 0}, {80, 80}, masked)->AddComponent<RawImage>();
    const UiGeometry& geometry = UiWorld::Get().BuildGeometry({1920, 1080});
    ASSERT_EQ(geometry.batches().size(), 2u);
    EXPECT_EQ(geometry.batches()[0].indexCount, 12u);
    // This has to be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(geometry.batches()[1].clip.has_value());
    EXPECT_FLOAT_EQ(geometry.batches()[1].clip->width, 50.0f);
}

// Group alphas multiply down the hierarchy and then with the graphic's own: 0.5 * 0.5 * 0.8 = 0.2.
// The expected value goes through ToColor32 as well, so both sides are compared as 8-bit alpha.
TEST(CanvasGroupTest, AlphaCascadesToEveryGraphicBelow) {
    UiTestWorld ui;
    GameObject* menu = ui.CreateElement("Menu", {0, 0}, {400, 400});
    menu->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = ui.CreateElement("Inner", {0, 0}, {200, 200}, menu);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = ui.CreateElement("Image", {0, 0}, {100, 100}, inner)->AddComponent<Image>();
    image->color = Color{1.0f, 1.0f, 1.0f, 0.8f};
    const UiGeometry& geometry = UiWorld::Get().BuildGeometry({1920, 1080});
    ASSERT_FALSE(geometry.vertices().empty());
    EXPECT_EQ(geometry.vertices()[0].color.a, ToColor32(Color{0, 0, 0, 0.2f}).a);
    // A group at zero alpha draws nothing at all.
    menu->GetComponent<CanvasGroup>()->alpha = 0.0f;
    EXPECT_TRUE(UiWorld::Get().BuildGeometry({1920, 1080}).vertices().empty());
}

// Describes two canvases in the order they are created. That order matters, because it decides
// ties.
struct CanvasOrderCase {
    const char* name;
    CanvasRenderMode firstMode;
    int firstOrder;
    CanvasRenderMode secondMode;
    int secondOrder;
    // Whether the first canvas's graphic is drawn last, on top.
    bool firstOnTop;
};

class CanvasOrderTest : public testing::TestWithParam<CanvasOrderCase> {};

// Each canvas gets one image, so the draw list must hold exactly two graphics; the canvas that
// UiTestWorld brings along has none. Later entries are painted over earlier ones, which makes
// back() the one on top.
TEST_P(CanvasOrderTest, DrawsCanvasesByModeThenSortOrder) {
    const CanvasOrderCase& c = GetParam();
    UiTestWorld ui;
    std::vector<Graphic*> graphics;
    // Only the first element spells out std::pair. The list's element type is deduced from it, and
    // the second braced pair is converted to that type.
    for (auto [mode, order] :
         {std::pair{c.firstMode, c.firstOrder}, {c.secondMode, c.secondOrder}}) {
        GameObject* root = GameObject::Create("Extra", std::make_unique<RectTransform>());
        auto* canvas = root->AddComponent<Canvas>();
        canvas->renderMode = mode;
        canvas->sortingOrder = order;
        GameObject* child = GameObject::Create("Image", std::make_unique<RectTransform>());
        child->transform().SetParent(&root->transform(), false);
        graphics.push_back(child->AddComponent<Image>());
    }
    const std::vector<Graphic*> drawn = UiWorld::Get().GraphicsInDrawOrder();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn.back(), c.firstOnTop ? graphics[0] : graphics[1]);
}

// With equal orders the canvas added later wins, so the tie expects the second on top. In the last
// case an overlay at -5 still covers a camera canvas at 10, because the mode is compared before
// the order.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasOrderTest,
    testing::Values(CanvasOrderCase{"higher_order_on_top", CanvasRenderMode::ScreenSpaceOverlay, 3,
                                    CanvasRenderMode::ScreenSpaceOverlay, 1, true},
                    CanvasOrderCase{"ties_keep_enable_order", CanvasRenderMode::ScreenSpaceOverlay,
                                    0, CanvasRenderMode::ScreenSpaceOverlay, 0, false},
                    CanvasOrderCase{"overlay_above_camera", CanvasRenderMode::ScreenSpaceOverlay,
                                    -5, CanvasRenderMode::ScreenSpaceCamera, 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Samples one texel clearly inside and one clearly outside each 32-texel shape, away from edges
// where alpha may be partial. The ring is clear at its centre and opaque one texel in from the
// left; for the plus, (16, 16) is where the arms cross and (4, 4) lies between them.
TEST(ShapeSpritesTest, ShapesAreOpaqueInsideAndClearOutside) {
    const auto circle = ShapeSprites::Circle(32);
    const auto ring = ShapeSprites::Ring(32, 4);
    const auto check = ShapeSprites::Icon(IconShape::Plus, 32);
    // Stops here if a sprite is missing, since all three are dereferenced below.
    ASSERT_TRUE(circle && ring && check);
    EXPECT_EQ(circle->texture()->GetPixel(16, 16).a, 255);
    EXPECT_EQ(circle->texture()->GetPixel(0, 0).a, 0);
    EXPECT_EQ(ring->texture()->GetPixel(16, 16).a, 0);
    EXPECT_EQ(ring->texture()->GetPixel(1, 16).a, 255);
    EXPECT_EQ(check->texture()->GetPixel(16, 16).a, 255);
    EXPECT_EQ(check->texture()->GetPixel(4, 4).a, 0);
}

// The bytes are a null-terminated string, so a case cannot contain an embedded zero byte.
struct Utf8Case {
    const char* bytes;
    std::u32string codePoints;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

// Decode and PopBack must agree on what one character is: removing the last one from the bytes has
// to leave all but the last code point. For "a\xC3" the lone lead byte counts as a character, and
// popping it leaves "a".
TEST_P(Utf8Test, DecodesAndPopsWholeCharacters) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf8::Decode(c.bytes), c.codePoints);
    std::string text = c.bytes;
    Utf8::PopBack(text);
    // PopBack is still called on the empty string, which it must tolerate, but there is no shorter
    // result to compare with, and size() - 1 would wrap around.
    if (!c.codePoints.empty()) {
        EXPECT_EQ(Utf8::Decode(text), c.codePoints.substr(0, c.codePoints.size() - 1));
    }
}

// Malformed input gives one U+FFFD for each bad byte: two for the overlong C0 AF, three for the
// encoded surrogate ED A0 80. The valid four-byte sequence gives a single code point. In the last
// case popping must remove the three bytes of the genuine U+FFFD and leave the stray BF before it.
INSTANTIATE_TEST_SUITE_P(Table, Utf8Test,
                         testing::Values(Utf8Case{"", U""}, Utf8Case{"ação", U"ação"},
                                         Utf8Case{"¿Señor?", U"¿Señor?"},
                                         Utf8Case{"a\xC3", U"a\uFFFD"},
                                         Utf8Case{"\xC0\xAF", U"\uFFFD\uFFFD"},
                                         Utf8Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                                         Utf8Case{"\xF0\x9F\x8F\x8D", U"\U0001F3CD"},
                                         // A real replacement character typed or pasted is
                                         // one character, not three stray bytes.
                                         Utf8Case{"ok\xEF\xBF\xBD", U"ok\uFFFD"},
                                         Utf8Case{"\xEF\xBF\xBD\xEF\xBF\xBD", U"\uFFFD\uFFFD"},
                                         Utf8Case{"\xBF\xEF\xBF\xBD", U"\uFFFD\uFFFD"}));

// Shared set-up for layout tests that need no scene, only a font and a box.
class TextLayoutTest : public testing::Test {
protected:
    TextSettings Box(float width, float height) {
        TextSettings settings;
        settings.pixelSize = 20;
        settings.extents = {width, height};
        return settings;
    }
    // Requires a default font to be available; the coverage test below asserts that before it
    // calls this.
    Font& font() { return *Font::Default(); }
};

TEST_F(TextLayoutTest, DejaVuCoversPortugueseAndSpanish) {
    ASSERT_NE(Font::Default(), nullptr);
    for (char32_t c : Utf8::Decode("ãõçáéíóúâêôàüñ¿¡ÃÕÇÑ")) {
        // The cast makes a failure print the numeric code point.
        EXPECT_TRUE(font().HasCharacter(c)) << static_cast<uint32_t>(c);
    }
}

// Box widths are multiples of the measured word, so the test does not depend on the font's exact
// metrics. At 1.5 words the second word has to wrap, at 3 both fit with their space, and at 0.6 a
// single word must be split in two. The blank line between two newlines counts as a line, hence
// four.
TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyTooLongWords) {
    const float word = TextLayout::Lay(font(), U"wheelie", Box(1000, 100)).size.x;
    EXPECT_EQ(TextLayout::Lay(font(), U"wheelie wheelie", Box(word * 1.5f, 200)).lineCount, 2);
    EXPECT_EQ(TextLayout::Lay(font(), U"wheelie wheelie", Box(word * 3.0f, 200)).lineCount, 1);
    const TextLayoutResult broken = TextLayout::Lay(font(), U"wheelie", Box(word * 0.6f, 200));
    EXPECT_EQ(broken.lineCount, 2);
    EXPECT_EQ(TextLayout::Lay(font(), U"one\ntwo\n\nfour", Box(500, 500)).lineCount, 4);
}

// A box 1.5 lines high has room for one whole line, so the second and third are dropped and fits
// reports it. With vertical overflow allowed, all three lines are kept.
TEST_F(TextLayoutTest, TruncatesLinesBelowTheBoxUnlessOverflowing) {
    TextSettings settings = Box(500, font().LineHeight(20) * 1.5f);
    const TextLayoutResult truncated = TextLayout::Lay(font(), U"a\nb\nc", settings);
    EXPECT_EQ(truncated.lineCount, 1);
    EXPECT_FALSE(truncated.fits);
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Lay(font(), U"a\nb\nc", settings).lineCount, 3);
}

struct AlignCase {
    TextAnchor anchor;
    // Where the text's box sits in a 400x200 box, as fractions of the free space.
    float x;
    // Measured downwards from the top, 0 being flush with the top and 1 with the bottom, although
    // y in the layout grows upwards.
    float y;
};

// Takes the parameter through WithParamInterface because TextLayoutTest already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class TextAlignTest : public TextLayoutTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheTextByItsAnchor) {
    const TextLayoutResult layout = [&] {
        TextSettings settings = Box(400, 200);
        settings.alignment = GetParam().anchor;
        return TextLayout::Lay(font(), U"Olá", settings);
    }();
    ASSERT_FALSE(layout.glyphs.empty());
    float left = 1e9f;
    float right = -1e9f;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        left = std::min(left, glyph.position.xMin());
        right = std::max(right, glyph.position.xMax());
    }
    // The free space is what the glyphs leave over. Text 40 wide leaves 360, so a centred start at
    // 180 gives 180 / 360 = 0.5. The tolerance allows for the small gap between a glyph's edge and
    // the start of its line.
    const float freeWidth = 400.0f - (right - left);
    EXPECT_NEAR(left / freeWidth, GetParam().x, 0.03f);
    // This is where the baseline lies when the line touches the top of the box. The distance the
    // real baseline sits below it, divided by the free height, is the vertical fraction.
    const float baselineTop = 200.0f - font().Ascent(20);
    const float freeHeight = 200.0f - layout.size.y;
    // The first glyph is a capital O, which has no descender, so its lower edge stands in for the
    // baseline within the tolerance.
    const float baseline = layout.glyphs.front().position.yMin();
    EXPECT_NEAR((baselineTop - baseline) / freeHeight, GetParam().y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, TextAlignTest,
                         testing::Values(AlignCase{TextAnchor::UpperLeft, 0.0f, 0.0f},
                                         AlignCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                         AlignCase{TextAnchor::LowerRight, 1.0f, 1.0f}));

// The returned size must fit and the next one up must not, which together pin down the largest.
// The text and box have to keep the answer below the limit of 80, or the second check would no
// longer describe the search.
TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const TextSettings settings = Box(300, 60);
    const int size = TextLayout::BestFitSize(font(), U"Velocidade máxima", settings, 8, 80);
    TextSettings at = settings;
    at.pixelSize = size;
    EXPECT_TRUE(TextLayout::Lay(font(), U"Velocidade máxima", at).fits);
    at.pixelSize = size + 1;
    EXPECT_FALSE(TextLayout::Lay(font(), U"Velocidade máxima", at).fits);
}

// The summed coverage of the atlas under one glyph quad's texture rectangle.
int InkUnder(const Texture& atlas, const UiVertex& low, const UiVertex& high) {
    // Converts normalised texture coordinates to texels: 0.25 in an atlas 512 wide is column 128.
    // The high edge is exclusive, and low must be the corner with the smaller coordinates,
    // otherwise the loops do not run and the sum is 0.
    const int x0 = static_cast<int>(low.uv.x * atlas.width());
    const int y0 = static_cast<int>(low.uv.y * atlas.height());
    const int x1 = static_cast<int>(high.uv.x * atlas.width());
    const int y1 = static_cast<int>(high.uv.y * atlas.height());
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            ink += atlas.GetPixel(x, y).a;
        }
    }
    return ink;
}

// If the atlas restarts partway through a build, labels already handled in that frame could keep
// coordinates into the old contents. The test forces a restart and then requires ink under every
// quad of the finished frame.
TEST(TextTest, AFrameBuiltAcrossAnAtlasRestartStillFindsEveryGlyph) {
    UiTestWorld ui;
    std::vector<Text*> labels;
    for (int i = 0; i < 12; ++i) {
        auto* label = ui.CreateElement("Label", {0, 0}, {1900, 300})->AddComponent<Text>();
        label->text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // Overflow in both directions keeps all 26 letters even where a large size exceeds the
        // box, so the vertex count below is exact.
        label->horizontalOverflow = HorizontalWrapMode::Overflow;
        label->verticalOverflow = VerticalWrapMode::Overflow;
        label->fontSize = 40 + 4 * i;
        labels.push_back(label);
    }
    const uint64_t restarts = Font::atlasRestarts();
    UiWorld::Get().BuildGeometry({1920, 1080});
    // Other sizes of the same letters no longer fit beside the first ones.
    for (Text* label : labels) {
        // The first sizes are 40, 44, up to 84 and the new ones 42, 46, up to 86. None coincide,
        // so every letter has to be added to the atlas again.
        label->fontSize += 2;
    }
    const UiGeometry& geometry = UiWorld::Get().BuildGeometry({1920, 1080});
    // Without a restart the ink checks would pass without testing anything, so this is a
    // precondition.
    ASSERT_GT(Font::atlasRestarts(), restarts);
    const Texture& atlas = labels.front()->font->atlas();
    const auto& vertices = geometry.vertices();
    // Twelve labels of 26 letters with four vertices each make 1248.
    ASSERT_EQ(vertices.size(), labels.size() * 26 * 4);
    for (size_t quad = 0; quad < vertices.size(); quad += 4) {
        EXPECT_GT(InkUnder(atlas, vertices[quad], vertices[quad + 2]), 0) << "glyph " << quad / 4;
    }
}

// Here the label at risk does not change at all, so nothing about its own inputs signals that its
// glyph coordinates are out of date after the restart.
TEST(TextTest, AnUnchangedLabelFindsItsGlyphsAfterOthersRestartedTheAtlas) {
    UiTestWorld ui;
    auto* steady = ui.CreateElement("Steady", {0, 900}, {1900, 100})->AddComponent<Text>();
    steady->text = "Map 0.42";
    steady->fontSize = 30;
    UiWorld::Get().BuildGeometry({1920, 1080});
    std::vector<Text*> others;
    for (int i = 0; i < 12; ++i) {
        auto* label = ui.CreateElement("Label", {0, 0}, {1900, 300})->AddComponent<Text>();
        label->text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        label->horizontalOverflow = HorizontalWrapMode::Overflow;
        label->verticalOverflow = VerticalWrapMode::Overflow;
        label->fontSize = 41 + 4 * i;
        others.push_back(label);
    }
    // Read after the steady label was first built, so any increase means a restart that happened
    // once its glyphs were in place.
    const uint64_t restarts = Font::atlasRestarts();
    // How many frames it takes depends on how full the atlas already is. The loop stops at the
    // first restart and gives up after three frames, which the assertion after it reports.
    for (int frame = 0; frame < 3 && Font::atlasRestarts() == restarts; ++frame) {
        for (Text* label : others) {
            label->fontSize += 2;
        }
        UiWorld::Get().BuildGeometry({1920, 1080});
    }
    ASSERT_GT(Font::atlasRestarts(), restarts);
    // Hiding the other labels leaves only the steady label's quads in the next build, so each one
    // can be checked. "Map 0.42" has eight characters, and the space produces no quad.
    for (Text* label : others) {
        label->gameObject()->SetActive(false);
    }
    const UiGeometry& geometry = UiWorld::Get().BuildGeometry({1920, 1080});
    const auto& vertices = geometry.vertices();
    ASSERT_EQ(vertices.size(), 7u * 4u) << "the seven inked characters of the steady label";
    for (size_t quad = 0; quad < vertices.size(); quad += 4) {
        EXPECT_GT(InkUnder(steady->font->atlas(), vertices[quad], vertices[quad + 2]), 0)
            << "glyph " << quad / 4;
    }
}

// Compares floats exactly, since the same inputs are expected to give identical results. Only
// placement, line count and size are looked at, so a test change has to move or resize something
// to be noticed. The glyph counts are compared first, which keeps the indexing of b in range.
bool SameLayout(const TextLayoutResult& a, const TextLayoutResult& b) {
    if (a.glyphs.size() != b.glyphs.size() || a.lineCount != b.lineCount || a.size != b.size) {
        return false;
    }
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
        const Rect& p = a.glyphs[i].position;
        const Rect& q = b.glyphs[i].position;
        if (p.x != q.x || p.y != q.y || p.width != q.width || p.height != q.height) {
            return false;
        }
    }
    return true;
}

// One edit to a label. A plain function pointer is enough because the lambdas in the table capture
// nothing.
struct TextChange {
    const char* name;
    void (*apply)(Text& text);
};

class TextRelayoutTest : public testing::TestWithParam<TextChange> {};

// A label keeps its layout between frames; whatever it depends on shows at once.
TEST_P(TextRelayoutTest, EveryChangeOfAnInputShowsInTheNextLayout) {
    UiTestWorld ui;
    GameObject* element = ui.CreateElement("Label", {0, 0}, {300, 100});
    auto* text = element->AddComponent<Text>();
    // Its first line wraps and its last lines fall below the box.
    text->text = "wheelie wheelie wheelie wheelie\nscrape\nsparks\ncrash";
    text->fontSize = 24;
    // Held by value, so later calls to Layout cannot alter what they are compared with.
    const TextLayoutResult before = text->Layout();
    EXPECT_TRUE(SameLayout(text->Layout(), before)) << "nothing changed";
    GetParam().apply(*text);
    EXPECT_FALSE(SameLayout(text->Layout(), before)) << GetParam().name;
}

// Each entry alters one input. The overflow entries depend on the label's text and box: without a
// wrapped line or lines below the box, switching the mode would change nothing and the case would
// fail.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TextRelayoutTest,
    testing::Values(
        TextChange{"text",
                   [](Text& t) { t.text = "wheelie wheelie wheelie wheelie\nscrape!\nsparks"; }},
        TextChange{"font size", [](Text& t) { t.fontSize = 26; }},
        TextChange{"alignment", [](Text& t) { t.alignment = TextAnchor::MiddleCenter; }},
        TextChange{"line spacing", [](Text& t) { t.lineSpacing = 1.5f; }},
        TextChange{"horizontal overflow",
                   [](Text& t) { t.horizontalOverflow = HorizontalWrapMode::Overflow; }},
        TextChange{"vertical overflow",
                   [](Text& t) { t.verticalOverflow = VerticalWrapMode::Overflow; }},
        TextChange{"best fit", [](Text& t) { t.resizeTextForBestFit = true; }},
        TextChange{"rectangle",
                   [](Text& t) {
                       // transform() returns the base type, and SetSizeDelta belongs to
                       // RectTransform. The cast is on a reference, so it throws if the transform
                       // is of another kind. Narrowing the width from 300 to 120 forces new line
                       // breaks.
                       dynamic_cast<RectTransform&>(t.transform()).SetSizeDelta({120, 100});
                   }}),
    [](const testing::TestParamInfo<TextChange>& info) {
        // gtest accepts only letters, digits and underscores in a parameter name, so "font size"
        // becomes "font_size".
        std::string name = info.param.name;
        for (char& c : name) {
            // isalnum is undefined for negative values other than EOF, which a plain char may
            // hold, hence the cast.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// Twice the scale should give about twice the width; 1.8 leaves room for glyph sizes that do not
// double exactly. Asking for scale 1 again must give the first layout back, not the one just made
// for scale 2.
TEST(TextTest, TheSameLabelAtAnotherScreenScaleIsLaidOutForIt) {
    UiTestWorld ui;
    auto* text = ui.CreateElement("Label", {0, 0}, {300, 100})->AddComponent<Text>();
    text->text = "Map";
    text->fontSize = 24;
    const TextLayoutResult small = text->Layout(1.0f);
    const TextLayoutResult large = text->Layout(2.0f);
    EXPECT_GT(large.size.x, small.size.x * 1.8f);
    EXPECT_TRUE(SameLayout(text->Layout(1.0f), small));
}

TEST(TextTest, DrawsGlyphQuadsFromTheAtlasInsideItsRectangle) {
    UiTestWorld ui(1280, 720);
    auto* text = ui.CreateElement("Label", {100, 100}, {600, 100})->AddComponent<Text>();
    text->text = "Pontuação";
    text->fontSize = 40;
    const UiGeometry& geometry = UiWorld::Get().BuildGeometry({1280, 720});
    ASSERT_EQ(geometry.batches().size(), 1u);
    // Compares addresses: the batch must refer to the font's own atlas object, not to a texture
    // with equal contents.
    EXPECT_EQ(geometry.batches()[0].texture, &text->font->atlas());
    // Eight of the nine letters have ink; the canvas is scaled by 2/3.
    EXPECT_EQ(geometry.indices().size(), 9u * 6u);
    // Checks the left and top edges only, with one pixel of slack for rounding and glyph overhang.
    for (const UiVertex& vertex : geometry.vertices()) {
        EXPECT_GE(vertex.position.x, 100.0f * 2 / 3 - 1);
        EXPECT_LE(vertex.position.y, 200.0f * 2 / 3 + 1);
    }
}

}  // namespace
