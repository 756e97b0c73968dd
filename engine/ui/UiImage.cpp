/*
 * Loads an image widget's settings and draws its active sprite as one quad, a trimmed quad or nine
 * patches. Draw settles the source rectangle in texture pixels and the destination in world units,
 * then adjusts both together according to the image type. Grayscale drawing goes through a cached
 * grey copy of the texture, while HitTest maps a world point back to a texture pixel. Texture rows
 * run down and world y runs up, so each vertical mapping has to flip.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiImage::Deserialize(const nlohmann::json& j) {
    Graphic::Deserialize(j);
    // Sprites are loaded through the current runtime's graphics; without a runtime the present
    // sprite stays.
    if (auto it = j.find("sprite"); it != j.end() && it->is_string() && Runtime::HasCurrent())
        sprite = Runtime::Current().graphics().LoadSprite(it->get<std::string>());
    std::string t = j.value("imageType", std::string("Simple"));
    // A missing or unknown type becomes Simple, whereas most fields below keep their present value
    // when their key is missing.
    type = t == "Sliced" ? ImageType::Sliced : t == "Filled" ? ImageType::Filled : ImageType::Simple;
    fillMethod = j.value("fillMethod", std::string()) == "Vertical" ? FillMethod::Vertical : FillMethod::Horizontal;
    fillOrigin = j.value("fillOrigin", fillOrigin);
    fillAmount = Clamp01(j.value("fillAmount", fillAmount));
    preserveAspect = j.value("preserveAspect", preserveAspect);
    // The array order is left, bottom, right, top; a shorter array leaves the borders unchanged.
    if (auto it = j.find("border"); it != j.end() && it->is_array() && it->size() >= 4) {
        borderLeft = (*it)[0].get<float>();
        borderBottom = (*it)[1].get<float>();
        borderRight = (*it)[2].get<float>();
        borderTop = (*it)[3].get<float>();
    }
    grayscale = j.value("grayscale", grayscale);
    alphaHitTestMinimumThreshold = j.value("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
}

void UiImage::SetNativeSize() {
    auto* rt = rectTransform();
    const SpritePtr& s = activeSprite();
    if (!rt || !s) return;
    rt->SetSizeWithCurrentAnchors(0, s->rect.width);
    rt->SetSizeWithCurrentAnchors(1, s->rect.height);
}

const TexturePtr& UiImage::GrayTexture(const TexturePtr& src) const {
    // One grey copy is kept, valid for a single texture id and version; a change of either
    // rebuilds it. The returned reference is to the cache member, so a later rebuild changes what
    // it refers to.
    if (grayCache_ && grayFor_ == src->id() && grayVersion_ == src->version()) return grayCache_;
    Image img = src->image();
    for (auto& p : img.pixels) {
        // Rec. 601 luma, as a grayscale UI shader does.
        float y = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        // Alpha is left as it was, so the grey copy keeps the sprite's shape. Pure red (255, 0, 0)
        // gives 76.
        auto v = static_cast<uint8_t>(std::clamp(y, 0.0f, 255.0f));
        p.r = p.g = p.b = v;
    }
    grayCache_ = std::make_shared<Texture>(src->name() + " (gray)", std::move(img));
    grayFor_ = src->id();
    grayVersion_ = src->version();
    return grayCache_;
}

void UiImage::Draw(DrawContext& ctx) {
    auto* rt = rectTransform();
    Color tint = EffectiveColor();
    if (!rt || tint.a <= 0) return;
    const SpritePtr& s = activeSprite();
    Rect dst = rt->worldRect();
    // Without a sprite the whole rectangle is filled with the tint, whatever the image type or
    // fill amount.
    if (!s || !s->texture) {
        ctx.FillRect(dst, tint);
        return;
    }
    const TexturePtr& tex = grayscale ? GrayTexture(s->texture) : s->texture;
    Rect src = s->rect;
    // The sprite is fitted inside the rectangle and the pivot shares out the spare room: a 100x50
    // sprite in a 100x100 rectangle becomes 100x50, raised by 25 with a pivot y of 0.5.
    if (type == ImageType::Simple && preserveAspect && src.width > 0 && src.height > 0 && dst.height > 0) {
        float a = src.width / src.height;
        if (dst.width / dst.height > a) {
            float w = dst.height * a;
            dst = {dst.x + (dst.width - w) * rt->pivot().x, dst.y, w, dst.height};
        } else {
            float h = dst.width / a;
            dst = {dst.x, dst.y + (dst.height - h) * rt->pivot().y, dst.width, h};
        }
    }
    // Source and destination are cut by the same fraction, so the visible part isn't squeezed. At
    // 0.25 from the right, a 64-pixel sprite in a 200-wide rectangle shows its last 16 pixels in
    // the last 50 units.
    if (type == ImageType::Filled) {
        float f = Clamp01(fillAmount);
        if (f <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            float sw = src.width * f, dw = dst.width * f;
            if (fillOrigin == 1) {
                src.x += src.width - sw;
                dst.x += dst.width - dw;
            }
            src.width = sw;
            dst.width = dw;
        } else {
            float sh = src.height * f, dh = dst.height * f;
            // Texture rows run down from the top; world y runs up.
            if (fillOrigin == 1) {
                dst.y += dst.height - dh;
            } else {
                src.y += src.height - sh;
            }
            src.height = sh;
            dst.height = dh;
        }
    }
    if (type != ImageType::Sliced) {
        ctx.DrawTexture(tex, src, dst, tint);
        return;
    }
    // Borders are in sprite pixels; the source cuts use them as they are, the destination cuts
    // scaled to world units.
    Vector2 k = rt->space().scale;
    float sl = borderLeft, sr = borderRight, sb = borderBottom, st = borderTop;
    float dl = sl * k.x, dr = sr * k.x, db = sb * k.y, dt = st * k.y;
    // Borders wider than the rectangle shrink together.
    if (dl + dr > dst.width && dl + dr > 0) {
        // Borders of 30 and 10 in a width of 20 become 15 and 5, which leaves the middle column
        // empty.
        float f = dst.width / (dl + dr);
        dl *= f;
        dr *= f;
    }
    if (db + dt > dst.height && db + dt > 0) {
        float f = dst.height / (db + dt);
        db *= f;
        dt *= f;
    }
    float sx[4] = {src.x, src.x + sl, src.x + src.width - sr, src.x + src.width};
    float sy[4] = {src.y, src.y + st, src.y + src.height - sb, src.y + src.height};  // from the top
    float dx[4] = {dst.x, dst.x + dl, dst.x + dst.width - dr, dst.x + dst.width};
    float dy[4] = {dst.y + dst.height, dst.y + dst.height - dt, dst.y + db, dst.y};  // from the top
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Rect sp{sx[c], sy[r], sx[c + 1] - sx[c], sy[r + 1] - sy[r]};
            // dy falls as the row index grows, so the patch's lower edge is dy[r + 1] and its
            // height is dy[r] - dy[r + 1].
            Rect dp{dx[c], dy[r + 1], dx[c + 1] - dx[c], dy[r] - dy[r + 1]};
            // Empty patches are skipped; with all borders zero just the centre remains, stretched
            // over the whole rectangle.
            if (sp.width > 0 && sp.height > 0 && dp.width > 0 && dp.height > 0) ctx.DrawTexture(tex, sp, dp, tint);
        }
}

bool UiImage::HitTest(Vector2 world) const {
    // With no threshold, or below with no texture to sample, the answer is true without looking at
    // the point.
    if (alphaHitTestMinimumThreshold <= 0) return true;
    const SpritePtr& s = activeSprite();
    auto* rt = rectTransform();
    if (!s || !s->texture || !rt) return true;
    Rect r = rt->worldRect();
    // An empty rectangle can't be hit, and returning here keeps the divisions below from dividing
    // by zero.
    if (r.width <= 0 || r.height <= 0) return false;
    float u = (world.x - r.x) / r.width, v = (world.y - r.y) / r.height;
    int px = int(s->rect.x + u * s->rect.width);
    // v is 1 at the top of the rectangle, where the sprite's first row lies, hence 1 - v.
    int py = int(s->rect.y + (1 - v) * s->rect.height);
    // The sprite's own alpha counts, not the tint: a pixel alpha of 128 gives about 0.502 and
    // passes a threshold of 0.5.
    float a = s->texture->GetPixel(px, py).a / 255.0f;
    return a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
