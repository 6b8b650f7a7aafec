/*
 * Builds the triangles of an image in the element's local space, in one of three ways: a stretched
 * quad, a grid of up to nine quads, or a partial fill, straight or radial. Populate picks the way
 * from the image's type, and each one computes positions and texture coordinates in step so the
 * sprite stays aligned with the shape. Without a sprite the texture is null and the full unit
 * square serves as coordinates.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Vector2 UvAt(const Rect& area, const Rect& uv, Vector2 point) {
    const Vector2 t = (point - area.position()) / area.size();
    return uv.position() + t * uv.size();
}

// Where a ray from the rectangle's centre at `degrees` leaves it.
Vector2 EdgePoint(const Rect& area, float degrees) {
    const Vector2 direction{std::cos(degrees * kDegreesToRadians),
                            std::sin(degrees * kDegreesToRadians)};
    const Vector2 half = area.size() * 0.5f;
    // Distances along the ray to the vertical and the horizontal sides; the shorter is where it
    // leaves. In a 200 by 100 area at 45 degrees they are about 141 and 71, so the ray exits
    // through the top, 50 right of the centre. A ray parallel to a side gets a huge distance and
    // never picks it.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return area.center() + direction * std::min(tx, ty);
}

// The three cuts of one axis of a sliced image: start, inner start, inner end, end.
std::array<float, 4> SliceCuts(float start, float size, float borderStart, float borderEnd) {
    const float total = borderStart + borderEnd;
    // Borders wider than the element shrink together so they still meet.
    const float shrink = total > size && total > 0.0f ? size / total : 1.0f;
    // Borders of 8 and 12 on a size of 10 shrink by half, giving cuts at 0, 4, 4 and 10 with an
    // empty middle.
    return {start, start + borderStart * shrink, start + size - borderEnd * shrink, start + size};
}

}  // namespace

// The fills multiply sizes by this value unchecked, so anything above 1 would reach outside the
// rectangle.
void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

const Texture* Image::mainTexture() const {
    return sprite ? sprite->texture() : nullptr;
}

Rect Image::UvRect() const {
    return sprite ? sprite->uvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
}

Rect Image::SimpleArea(const Rect& area) const {
    if (!preserveAspect || !sprite || area.width <= 0.0f || area.height <= 0.0f) {
        return area;
    }
    const Vector2 spriteSize = sprite->rect().size();
    // The smaller ratio makes both sides fit: a 100 by 50 sprite in a 200 by 200 area scales by 2
    // to 200 by 100, leaving 50 free above and below.
    const float scale = std::min(area.width / spriteSize.x, area.height / spriteSize.y);
    const Vector2 size = spriteSize * scale;
    const Vector2 corner = area.center() - size * 0.5f;
    return Rect{corner.x, corner.y, size.x, size.y};
}

void Image::Populate(UiGeometry& geometry, const GraphicDrawContext& context) const {
    switch (type) {
        case ImageType::Simple:
            geometry.AddQuad(SimpleArea(context.area), UvRect(), context.color);
            return;
        case ImageType::Sliced:
            PopulateSliced(geometry, context);
            return;
        case ImageType::Filled:
            if (fillMethod == FillMethod::Radial360) {
                PopulateRadialFill(geometry, context);
            } else {
                PopulateLinearFill(geometry, context);
            }
            return;
    }
}

void Image::PopulateSliced(UiGeometry& geometry, const GraphicDrawContext& context) const {
    const Rect uv = UvRect();
    const Vector4 border = sprite ? sprite->border() : Vector4(0.0f);
    // Also catches a missing sprite, so the code below may use the pointer without a check.
    if (border == Vector4(0.0f)) {
        geometry.AddQuad(context.area, uv, context.color);
        return;
    }
    const Rect& area = context.area;
    const Vector2 spriteSize = sprite->rect().size();
    const float unitsPerPixel = Sprite::kReferencePixelsPerUnit / sprite->pixelsPerUnit;
    const auto xs =
        SliceCuts(area.x, area.width, border.x * unitsPerPixel, border.z * unitsPerPixel);
    const auto ys =
        SliceCuts(area.y, area.height, border.y * unitsPerPixel, border.w * unitsPerPixel);
    // Texture cuts use the full borders even when SliceCuts has shrunk the positions, so a small
    // element shows whole corners squeezed, not cropped. A left border of 16 on a sprite 64 wide
    // cuts at a quarter of the uv width.
    const std::array<float, 4> us{uv.xMin(), uv.xMin() + uv.width * border.x / spriteSize.x,
                                  uv.xMax() - uv.width * border.z / spriteSize.x, uv.xMax()};
    const std::array<float, 4> vs{uv.yMin(), uv.yMin() + uv.height * border.y / spriteSize.y,
                                  uv.yMax() - uv.height * border.w / spriteSize.y, uv.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) {
                continue;
            }
            const Rect cell = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            // Zero borders, or borders that meet, leave cells without area.
            if (cell.width <= 0.0f || cell.height <= 0.0f) {
                continue;
            }
            geometry.AddQuad(cell,
                             Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]),
                             context.color);
        }
    }
}

void Image::PopulateLinearFill(UiGeometry& geometry, const GraphicDrawContext& context) const {
    if (fillAmount_ <= 0.0f) {
        return;
    }
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    // Right and Top share the value 1, so one test serves both directions.
    const bool fromFar = static_cast<int>(fillOrigin) == 1;
    Rect area = context.area;
    Rect uv = UvRect();
    // Applied alike to the area and the uv, so the sprite is cropped and not squashed. A quarter
    // filled from the right moves a 200-wide area by 150 and keeps 50, while a full uv becomes
    // 0.75 to 1.
    auto cut = [&](Rect& rect) {
        if (horizontal) {
            const float width = rect.width * fillAmount_;
            rect.x += fromFar ? rect.width - width : 0.0f;
            rect.width = width;
        } else {
            const float height = rect.height * fillAmount_;
            rect.y += fromFar ? rect.height - height : 0.0f;
            rect.height = height;
        }
    };
    cut(area);
    cut(uv);
    geometry.AddQuad(area, uv, context.color);
}

void Image::PopulateRadialFill(UiGeometry& geometry, const GraphicDrawContext& context) const {
    if (fillAmount_ <= 0.0f) {
        return;
    }
    // Indexed by the radial origins' values: bottom, right, top, left. Angles run
    // counter-clockwise from the right, with y up.
    static constexpr float kOriginAngles[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const int origin = std::clamp(static_cast<int>(fillOrigin), 0, 3);
    const float start = kOriginAngles[origin];
    const float sweep = (fillClockwise ? -360.0f : 360.0f) * fillAmount_;
    const Rect& area = context.area;
    const Rect uv = UvRect();

    // The fan's edges: its two ends and every corner it sweeps past, so each
    // triangle lies along one straight side of the rectangle.
    std::vector<float> along{0.0f, std::abs(sweep)};
    const Vector2 half = area.size() * 0.5f;
    // Angle of the top-right corner seen from the centre; the other three follow by symmetry. A
    // 200 by 100 area gives about 26.6 degrees.
    const float cornerAngle = std::atan2(half.y, half.x) / kDegreesToRadians;
    for (float corner : {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, -cornerAngle}) {
        // Degrees travelled from the start to the corner in the fill's direction, wrapped into one
        // turn. Clockwise from the top, the corner at 26.6 lies 63.4 along, so a quarter fill has
        // edges at 0, 63.4 and 90 and draws two triangles.
        const float offset =
            Mathf::Repeat((corner - start) * (fillClockwise ? -1.0f : 1.0f), 360.0f);
        // Corners exactly on either end are left out, as they would add a triangle without area.
        if (offset > 0.0f && offset < std::abs(sweep)) {
            along.push_back(offset);
        }
    }
    // Corners were added in a fixed order, not in the order the sweep meets them, and the loop
    // below pairs neighbours.
    std::sort(along.begin(), along.end());
    const Vector2 centre = area.center();
    const float direction = fillClockwise ? -1.0f : 1.0f;
    for (size_t i = 0; i + 1 < along.size(); ++i) {
        const Vector2 a = EdgePoint(area, start + direction * along[i]);
        const Vector2 b = EdgePoint(area, start + direction * along[i + 1]);
        geometry.AddTriangle({centre, a, b},
                             {UvAt(area, uv, centre), UvAt(area, uv, a), UvAt(area, uv, b)},
                             context.color);
    }
}

}  // namespace engine
