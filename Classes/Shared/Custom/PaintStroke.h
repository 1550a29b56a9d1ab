#pragma once
// What the drawing kit's painters share: swapping the retained tool sprite, stamping along a stroke,
// and the slow clear's fading dot.
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

// Retains the new sprite and releases the one in the slot; null or the same sprite changes nothing.
void ReplaceRetainedSprite(engine::Sprite *&slot, engine::Sprite *sprite);

// One step of a slow clear: multiplies the layer under a centred dot of the radius by alpha.
void FadeLayerDot(engine::RenderTexture *layer, float radius, float alpha);

// The kit's strokes: a stamp every unit from `from` (i / d along the segment), none at `to` and none
// for a segment of 1 or less; each point inside `area` is stamped relative to the area's corner.
template <typename Stamp>
void StampAlongStroke(const engine::Vec2 &from, const engine::Vec2 &to, const engine::Rect &area,
                      Stamp stamp) {
    const float distance = from.distance(to);
    if (distance <= 1.0f) return;
    const int count = static_cast<int>(distance);
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 q = from + (to - from) * (static_cast<float>(i) / distance);
        if (area.containsPoint(q)) stamp(q - area.origin);
    }
}
