#include "widgets/WorldPanel.h"

#include <span>

#include "engine/canvas/Canvas.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

// Panels change their order only when their depths differ by a step.
constexpr float DEPTH_STEPS_PER_UNIT = 4;
// A panel keeps its own size, but vanishes with an object that is shrunk to this.
// It lies well under the hundredth at which bars and labels usually stand.
constexpr float VANISHED_SCALE = 0.001f;
// Paint on the ground lies just clear of the floor, under the shadows.
constexpr float GROUND_LIFT = 0.005f;
constexpr Vec2 STAGE_SIZE{DESIGN_WIDTH, DESIGN_HEIGHT};
// Between a child kept apart and the screen's sides, and between two of them.
constexpr float APART_MARGIN = 12;
constexpr float APART_GAP = 4;
// The pictures of the things whose names give way bob this far up, as the stock bob does.
constexpr float PICTURE_BOB = 16;
// How many of its own heights a child that gives way may rise from its place.
constexpr float GIVE_WAY_RISE = 2;

struct ApartBand {
    Ref<const Widget> band;
};

// Within the screen's sides.
Rect Within(Rect rect) {
    rect.x = Math::Clamp(rect.x, APART_MARGIN,
                         std::max(APART_MARGIN, DESIGN_WIDTH - APART_MARGIN - rect.width));
    return rect;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() + APART_GAP && b.x < a.right() + APART_GAP &&
           a.y < b.bottom() + APART_GAP && b.y < a.bottom() + APART_GAP;
}

}  // namespace

REGISTER_COMPONENT(WorldPanel);

Ref<Container> WorldPanel::ui() {
    if (_mount) return _ui;
    _ui = UiPackage::Create("ui://" + component);
    _ui->Center();
    _mount = Widget::Make<Container>();
    _mount->SetSize(DESIGN_WIDTH, 0);
    _mount->SetPivot(Vec2(0.5f), true);
    _mount->AddChild(_ui);
    return _ui;
}

void WorldPanel::OnEnable() {
    ui();
    Stage& stage = *Stage::inst();
    (ground ? stage.groundLayer() : stage.worldLayer())->AddChild(_mount);
    stage.onLateUpdate.Add(this, &WorldPanel::Follow);
    if (ground) stage.onPaintGround.Add(this, &WorldPanel::Paint);
    if (!keepApart.empty()) {
        _apart = _ui->FindChild(keepApart);
        if (!_apart) Fail("{0} has no child {1} to keep apart", component, keepApart);
        _apartPanels.Add(this);
    }
    if (keptClear) {
        _clearPanels.Add(this);
        _apartFrame = -1;
    }
    Follow();
    // Whoever enables it places it after this, so that all of them are placed anew as the frame
    // ends, where they are then, rather than where this one was when it was last put away.
    if (_apart) _apartFrame = -1;
}

void WorldPanel::OnDisable() {
    Stage::inst()->onLateUpdate.Remove(this, &WorldPanel::Follow);
    Stage::inst()->onPaintGround.Remove(this, &WorldPanel::Paint);
    if (_mount) _mount->RemoveFromParent();
    if (keptClear) {
        _clearPanels.Remove(this);
        _apartFrame = -1;
    }
    if (_apart) {
        MoveApart(Vec2(0));
        if (std::exchange(_gaveWay, false)) _apart->SetVisible(true);
        _apartPanels.Remove(this);
        _apartFrame = -1;
    }
}

void WorldPanel::OnDestroy() {
    if (_mount) _mount->Dispose();
}

namespace {

// A text is as wide as its letters, whatever room it is given.
Rect ShownRectIn(const Widget& widget, const Ref<const Widget>& space) {
    Rect rect = widget.RectIn(space);
    if (const auto* text = dynamic_cast<const TextField*>(&widget)) {
        const float width = std::min(rect.width, text->textWidth() + text->fontSize() / 2);
        rect.x += (rect.width - width) / 2;
        rect.width = width;
    }
    return rect;
}

Rect Enclosing(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

}  // namespace

bool WorldPanel::IsSeen() const {
    return Camera::main() && std::abs(object().worldScale().x) > VANISHED_SCALE;
}

void WorldPanel::Follow() {
    const Ref<Camera> camera = Camera::main();
    _mount->SetVisible(IsSeen());
    if (!camera) return;
    if (_apart) SetApart();
    const Vec3 position = object().position();
    _mount->SetPosition(Stage::FromWorld(position));
    _mount->SetScale(scale);
    const float depth = camera->WorldToScreenPoint(position).z;
    _mount->SetSortingOrder(-Math::RoundToInt(depth * DEPTH_STEPS_PER_UNIT));
    if (!ground) return;
    const Vec3 across = glm::normalize(Vec3(object().WorldMatrix()[0]));
    const float pixelsPerUnit =
        Math::Length(Stage::FromWorld(position + across) - _mount->position());
    _unitsPerPixel = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0;
}

Rect WorldPanel::ApartRectOnStage() const {
    Rect rect = ShownRectIn(*_apart, _mount);
    // What it shows beyond its own rectangle, such as the number over a bar, is kept clear too.
    if (const auto* box = dynamic_cast<const Container*>(&*_apart)) {
        for (const Ref<Widget>& child : box->children()) {
            if (child->visible()) rect = Enclosing(rect, ShownRectIn(*child, _mount));
        }
    }
    rect.x -= _apartShift.x;
    rect.y -= _apartShift.y;
    return MountToStage(rect);
}

Rect WorldPanel::MountToStage(const Rect& rect) const {
    // The mount stands on its top middle, where the object is seen.
    const Vec2 origin = Stage::FromWorld(object().position());
    return {origin.x + (rect.x - DESIGN_WIDTH / 2) * scale, origin.y + rect.y * scale,
            rect.width * scale, rect.height * scale};
}

void WorldPanel::MoveApart(Vec2 shift) {
    if (shift == _apartShift) return;
    _apart->SetPosition(_apart->position() - _apartShift + shift);
    _apartShift = shift;
}

void WorldPanel::KeepApartUnder(const Ref<const Widget>& band) {
    GlobalState<ApartBand>().band = band;
}

float WorldPanel::Ceiling() {
    const Ref<const Widget>& band = GlobalState<ApartBand>().band;
    return band && band->IsShownOnStage() ? band->RectOnStage().bottom() : 0;
}

// Once a frame, from where the objects are now, whichever panel follows first.
void WorldPanel::SetApart() {
    if (_apartFrame == Time::FrameCount()) return;
    _apartFrame = Time::FrameCount();
    _placed.clear();
    _named.clear();
    _pictures.clear();
    for (const WorldPanel* panel : _apartPanels) {
        if (!panel->giveWay || !panel->IsSeen()) continue;
        Rect picture = panel->MountToStage(panel->_ui->RectIn(panel->_mount));
        picture.y -= PICTURE_BOB;
        picture.height += PICTURE_BOB;
        _pictures.Add({panel, picture});
    }
    for (const WorldPanel* panel : _clearPanels) {
        if (!panel->IsSeen() || !panel->_ui->visible()) continue;
        _pictures.Add({panel, panel->MountToStage(panel->_ui->RectIn(panel->_mount))});
    }
    const float ceiling = Ceiling();
    // Repeated texts come last, so that the first of each is shown wherever one can be.
    List<WorldPanel*> repeats;
    for (WorldPanel* panel : _apartPanels) {
        if (!panel->IsSeen()) continue;
        if (panel->Repeats()) {
            repeats.Add(panel);
            continue;
        }
        panel->StandApart(ceiling);
    }
    for (WorldPanel* panel : repeats) panel->StandApart(ceiling);
}

bool WorldPanel::Repeats() const {
    const auto* text = dynamic_cast<const TextField*>(&*_apart);
    return giveWay && text && _named.Contains(text->text());
}

void WorldPanel::StandApart(float ceiling) {
    const Rect wanted = ApartRectOnStage();
    // Kept from under the band, it stands under its thing rather than over it, if it can.
    Rect under = wanted;
    if (under.y < ceiling) under.y = std::max(ceiling, MountToStage(_ui->RectIn(_mount)).bottom());
    const std::optional<Rect> rect = giveWay ? GiveWay(under, ceiling) : Place(under);
    if (giveWay && _gaveWay == rect.has_value()) {
        _gaveWay = !rect;
        _apart->SetVisible(rect.has_value());
    }
    if (!rect) return;
    const float factor = scale != 0 ? scale : 1;
    MoveApart(Vec2(rect->x - wanted.x, rect->y - wanted.y) / factor);
}

std::optional<Rect> WorldPanel::GiveWay(const Rect& wanted, float ceiling) {
    if (Repeats()) return PlaceNear(wanted, wanted.y, false, this);
    const float rise = GIVE_WAY_RISE * (wanted.height + APART_GAP);
    const std::optional<Rect> rect =
        PlaceNear(wanted, std::max(wanted.y - rise, ceiling), true, this);
    if (const auto* text = dynamic_cast<const TextField*>(&*_apart); rect && text) {
        _named.Add(text->text());
    }
    return rect;
}

std::optional<Rect> WorldPanel::PlaceApart(const Rect& wanted, float highest) {
    SetApart();
    return PlaceNear(wanted, highest, true, nullptr);
}

std::optional<Rect> WorldPanel::PlaceNear(const Rect& wanted, float highest, bool aside,
                                          const WorldPanel* givingWay) {
    const Rect within = Within(wanted);
    const float step = wanted.width + APART_GAP;
    const float sides[] = {0, step, -step};
    std::optional<Rect> best;
    for (const float side : std::span(sides, aside ? 3 : 1)) {
        Rect rect = within;
        rect.x += side;
        rect = Rise(rect, givingWay);
        if (rect.y >= highest && (!best || rect.y > best->y)) best = rect;
    }
    if (best) _placed.Add(*best);
    return best;
}

Rect WorldPanel::Place(Rect rect) {
    rect = Rise(rect);
    _placed.Add(rect);
    return rect;
}

Rect WorldPanel::Rise(Rect rect, const WorldPanel* givingWay) {
    rect = Within(rect);
    const auto inTheWay = [&]() -> std::optional<Rect> {
        for (const Rect& placed : _placed) {
            if (Overlap(placed, rect)) return placed;
        }
        if (!givingWay) return std::nullopt;
        for (const auto& [owner, picture] : _pictures) {
            if (owner != givingWay && Overlap(picture, rect)) return picture;
        }
        return std::nullopt;
    };
    // It only ever moves up, so it passes each of the others once at most.
    for (int passed = 0; passed < _placed.Count() + _pictures.Count(); ++passed) {
        const std::optional<Rect> in = inTheWay();
        if (!in) break;
        rect.y = in->y - APART_GAP - rect.height;
    }
    return rect;
}

Vec2 WorldPanel::PaintedSize() const { return _ui->size() * scale; }

void WorldPanel::Paint(Canvas& canvas, float pixelsPerUnit) {
    const Vec2 size = PaintedSize();
    // Lying down it is no taller than it would stand, so it cannot be seen beyond that reach.
    const Vec2 reach = glm::abs(_mount->position() - STAGE_SIZE / 2.f) - size / 2.f;
    if (!_mount->IsShownOnStage() || _unitsPerPixel == 0 ||
        glm::any(glm::greaterThan(reach, STAGE_SIZE / 2.f)))
        return;
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::ceil(size * pixelsPerUnit)), 1);
    if (!_picture || _picture->size() != pixels) _picture.emplace(pixels, RenderTarget::Kind::FLAT);
    _picture->Clear({0, 0, 0, 0});
    canvas.Begin(*_picture, size);
    const Rect place = _ui->bounds();
    canvas.Transform(Affine::Scaling(Vec2(scale)) * Affine::Translation({-place.x, -place.y}));
    _ui->Draw(canvas);
    canvas.Flush();
}

void WorldPanel::Draw(DrawList& list) const {
    if (!_picture || !_mount->IsShownOnStage()) return;
    const Mat4 toWorld = object().WorldMatrix();
    const Vec2 half = PaintedSize() * _unitsPerPixel / 2.f;
    const Vec3 right = -glm::normalize(Vec3(toWorld[0])) * half.x;
    const Vec3 top = -glm::normalize(Vec3(toWorld[2])) * half.y;
    // A target's rows run from the bottom up, so the quad's up is the picture's down.
    const DrawList::Quad quad{object().position() + Math::UP * GROUND_LIFT, right, -top};
    list.AddQuads({&quad, 1}, material, &_picture->texture());
}

}  // namespace tarnwick
