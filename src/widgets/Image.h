#pragma once

#include "widgets/Container.h"

namespace tarnwick {

// A picture, over its shape and under its children if it has any. Given only a width or a height,
// it keeps the picture's proportions.
class Image : public Container {
public:
    // "ui://Package/Name", or empty for no picture.
    const std::string& url() const { return _url; }
    void SetUrl(const std::string& url);
    std::string icon() const override { return _url; }
    void SetIcon(const std::string& url) override { SetUrl(url); }

    bool SetAttribute(const Attribute& attribute) override;

protected:
    virtual void Load();
    void ShowPicture(std::string_view url);

    Vec2 Arrange(const Room& room) override;
    bool IsEmpty() const override { return _url.empty(); }
    void DrawContent(Canvas& canvas) const override;

private:
    std::string _url;
    std::string _picture;
    Vec2 _pictureSize{0, 0};
    float _slice = 0;
    bool _stretch = false;
};

}  // namespace tarnwick
