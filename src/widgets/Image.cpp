/*
 * Resolves a picture address and draws the picture within the widget. SetUrl goes through Load to
 * ShowPicture, which sets the path and the size that Arrange and DrawContent work from; an empty
 * path tells both that there is no picture.
 */
#include "widgets/Image.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pictures.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {

void Image::SetUrl(const std::string& url) {
    if (url == _url) return;
    _url = url;
    Load();
}

void Image::Load() { ShowPicture(_url); }

void Image::ShowPicture(std::string_view url) {
    _picture = url.empty() ? "" : UiAddress::Parse(url).picturePath();
    _pictureSize = url.empty() ? Vec2(0) : Pictures::SizeOf(_picture);
    // Arrange and DrawContent divide by this size, so a picture without a positive size counts as
    // none.
    if (_pictureSize.x <= 0 || _pictureSize.y <= 0) _picture.clear();
    InvalidateLayout();
}

bool Image::SetAttribute(const Attribute& attribute) {
    if (attribute.Is("src")) {
        SetUrl(attribute.AsUrl());
    } else if (attribute.Is("fit")) {
        _stretch = attribute.AsOneOf<bool>({{"contain", false}, {"stretch", true}});
    } else if (attribute.Is("slice")) {
        _slice = attribute.AsNumber();
    } else {
        return Container::SetAttribute(attribute);
    }
    return true;
}

Vec2 Image::Arrange(const Room& room) {
    if (_picture.empty()) return Container::Arrange(room);
    const auto [width, height] = room.size;
    float factor = 1;
    if (!_stretch && _slice == 0) {
        // A 200 by 100 picture given only a width of 50 gets the factor 0.25, and so a height of
        // 25.
        factor = width ? *width / _pictureSize.x : height.value_or(_pictureSize.y) / _pictureSize.y;
    }
    const Vec2 size(width.value_or(_pictureSize.x * factor),
                    height.value_or(_pictureSize.y * factor));
    Container::Arrange({{size.x, size.y}, size.x});
    return size;
}

void Image::DrawContent(Canvas& canvas) const {
    if (!_picture.empty() && fillAmount() > 0) {
        const Vec2 factors = size() / _pictureSize;
        // The smaller factor fits both ways: 200 by 100 in a square of 100 is drawn 100 by 50,
        // with its corner at (0, 25).
        const Vec2 drawn = _stretch ? size() : _pictureSize * std::min(factors.x, factors.y);
        const Vec2 corner = (size() - drawn) / 2.f;
        if (_slice > 0) {
            canvas.DrawSlicedPicture(_picture, {0, 0, width() * fillAmount(), height()}, _slice);
        } else {
            canvas.DrawPicture(_picture, {corner.x, corner.y, drawn.x, drawn.y}, drawnFill());
        }
    }
    Container::DrawContent(canvas);
}

}  // namespace tarnwick
