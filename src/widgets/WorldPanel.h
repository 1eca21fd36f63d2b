#pragma once

#include <optional>

#include "engine/draw/Renderer.h"
#include "engine/gl/RenderTarget.h"
#include "widgets/Container.h"

namespace tarnwick {

class Canvas;

// Shows a UI component, centred, where the main camera sees this object: a bar over a head, a sign
// on a door. Panels lie under the root, the nearer ones on top, and take no touches.
//
// A panel on the `ground` is paint on the floor instead: it lies flat in the scene, as wide as it
// would stand, and whatever stands on it or passes over it covers it. It reads from its front, the
// object's +z, so its top is towards -z. Its material places and tints it among the sprites.
class WorldPanel : public Renderer {
public:
    // Built when it is first asked for, or when the panel is first enabled.
    Ref<Container> ui();
    template <class T>
    Ref<T> uiAs() {
        return ui()->Expect<T>();
    }

    void Draw(DrawList& list) const override;

    template <class V>
    void Fields(V& visit) {
        Renderer::Fields(visit);
        visit("component, scale, ground, keepApart, giveWay, keptClear", component, scale, ground,
              keepApart, giveWay, keptClear);
    }

    // "Package/Name"
    std::string component;
    float scale = 1;
    bool ground = false;
    // Names a child of the component, such as the name over a thing, that stays within the
    // screen's sides and clear of the same child of every other panel that names one. Where they
    // would meet, the one shown later moves up out of the way. All of them stay under the band
    // that `KeepApartUnder` names.
    std::string keepApart;
    // Whether the child kept apart, such as a name over a thing on the ground, rather stays unseen
    // than stands away from its thing: it rises only a little, or stands one of its widths to
    // either side, and a text that repeats one already shown does not move at all, since that one
    // names it. Where none of those is clear, it is hidden.
    bool giveWay = false;
    // Whether what it shows, such as a bar over an enemy's head, stays where its thing puts it
    // and the children kept apart that give way keep clear of it, as of the others' pictures.
    bool keptClear = false;

    // A band across the top of the screen, such as a battle's top rows, that would cover the
    // children kept apart: while it is shown they stay under it. It ends with the band.
    static void KeepApartUnder(const Ref<const Widget>& band);

    // Places a rectangle of the stage, such as a text that floats on the screen, as the children
    // kept apart are placed this frame: within the screen's sides, and moved up clear of them and
    // of whatever was placed so before it, but no higher than `highest`. It may stand one of its
    // widths to either side instead, wherever it rises least. Where it is to go; none, and nothing
    // placed, where none of those is clear.
    static std::optional<Rect> PlaceApart(const Rect& wanted, float highest);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    bool IsSeen() const;
    // Where the child kept apart would be, left where the component puts it.
    Rect ApartRectOnStage() const;
    // Where a rectangle of the mount is shown on the stage.
    Rect MountToStage(const Rect& rect) const;
    void MoveApart(Vec2 shift);
    static void SetApart();
    static Rect Place(Rect rect);
    // Its own place, or one width to either side of it if `aside`, risen clear of what has been
    // placed (and of the pictures of the others, for the one `givingWay`) but no higher than
    // `highest`: the one that rises least, placed.
    static std::optional<Rect> PlaceNear(const Rect& wanted, float highest, bool aside,
                                         const WorldPanel* givingWay);
    // Whether it gives way, and its child kept apart is a text already shown this frame.
    bool Repeats() const;
    // Moves the child kept apart where it is to stand this frame, under `ceiling`, or hides it.
    void StandApart(float ceiling);
    // Where a child that gives way stands, if anywhere.
    std::optional<Rect> GiveWay(const Rect& wanted, float ceiling);
    // The top of the screen, or the bottom of the band over it.
    static float Ceiling();
    // Within the screen's sides, and moved up clear of what has been placed,
    // and, for a child that gives way, of the other pictures of those that give way.
    static Rect Rise(Rect rect, const WorldPanel* givingWay = nullptr);
    void Paint(Canvas& canvas, float pixelsPerUnit);
    // The part of the stage that the component covers, at the panel's scale.
    Vec2 PaintedSize() const;

    // The panel moves and hides this, so that the component's own place and visibility are the
    // game's.
    Ref<Container> _mount;
    Ref<Container> _ui;
    // Of a panel on the ground, once it has been painted.
    std::optional<RenderTarget> _picture;
    float _unitsPerPixel = 0;
    Ref<Widget> _apart;
    // How far the child kept apart has been moved, in the component's units.
    Vec2 _apartShift{0};
    // Those with a child kept apart, the first shown first.
    static inline List<WorldPanel*> _apartPanels;
    static inline int _apartFrame = -1;
    // Where they stand this frame, with whatever else has been placed among them.
    static inline List<Rect> _placed;
    // The pictures, under their children kept apart, of those that give way, and what those kept
    // clear show, this frame.
    static inline List<std::pair<const WorldPanel*, Rect>> _pictures;
    static inline List<WorldPanel*> _clearPanels;
    // The texts shown this frame by those that give way.
    static inline List<std::string> _named;
    // Whether it hid the child kept apart.
    bool _gaveWay = false;
};

}  // namespace tarnwick
