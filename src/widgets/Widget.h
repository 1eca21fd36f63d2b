#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/Affine.h"
#include "engine/canvas/ShapeStyle.h"
#include "engine/core/Signal.h"
#include "widgets/Placement.h"
#include "widgets/Relations.h"
#include "widgets/UiEvent.h"

namespace tarnwick {

class Attribute;
class Canvas;
class Container;
class Transition;
struct Backdrop;

// Anything on the stage: a rectangle that is placed, drawn and touched. Made by Widget::Make or
// from a package, it lives until it or one of its parents is disposed.
class Widget : public Owner {
public:
    // What effects lay over the widget's own position, scale, rotation and alpha. It changes only
    // how the widget is drawn: layout, touches and coordinates do not see it.
    struct Overlay {
        Vec2 shift{0, 0};
        Vec2 zoom{1, 1};
        float tilt = 0;
        float fade = 1;
    };

    template <class T, class... Args>
    static Ref<T> Make(Args&&... arguments) {
        T* widget = new T(std::forward<Args>(arguments)...);
        Adopt(widget);
        return widget;
    }

    ~Widget() override;

    // Takes it off the stage and ends it and its children. An override ends by calling this one.
    virtual void Dispose();
    bool isDisposed() const { return !IsAlive(); }

    // This widget as a T; a fault if it is none.
    template <class T>
    T& Expect() {
        T* wanted = dynamic_cast<T*>(this);
        if (!wanted) FailClass(typeid(T));
        return *wanted;
    }
    // For messages: "Common/AskFrame.btnConfirm".
    virtual std::string Describe() const;

    Ref<Container> parent() const;
    void RemoveFromParent();
    bool onStage() const { return _onStage; }
    // True of itself too.
    bool IsInside(const Ref<const Widget>& ancestor) const;
    // Children of a higher order lie above their siblings, whatever their index.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // Of its top left corner in its parent, or of its pivot if that is its anchor.
    Vec2 position() const {
        Settle();
        return _slot + _offset;
    }
    float x() const { return position().x; }
    float y() const { return position().y; }
    void SetPosition(Vec2 position) {
        Settle();
        SetOffset(position - _slot);
    }
    void SetPosition(float x, float y) { SetPosition({x, y}); }
    void SetX(float x) { SetPosition({x, y()}); }
    void SetY(float y) { SetPosition({x(), y}); }
    // How far it is from where the layout put it: the x and y of the package.
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    // Pins it to the middle of its parent, now and when either changes size.
    void Center();

    Vec2 size() const {
        Settle();
        return _size;
    }
    float width() const { return size().x; }
    float height() const { return size().y; }
    // After scaling.
    float actualWidth() const { return std::abs(width() * _scale.x); }
    float actualHeight() const { return std::abs(height() * _scale.y); }
    void SetSize(Vec2 size);
    void SetSize(float width, float height) { SetSize({width, height}); }
    void SetWidth(float width) { SetLength(AXIS_X, Length{width}); }
    void SetHeight(float height) { SetLength(AXIS_Y, Length{height}); }
    // Without a length, it takes that of its content.
    void SetLength(Axis axis, std::optional<Length> length);
    // Gives it its parent's whole area, now and later.
    virtual void MakeFullScreen();

    Vec2 scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }
    void SetScale(float x, float y) { _scale = {x, y}; }
    // Clockwise degrees.
    float rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    // What it turns and scales about, in fractions of its size.
    Vec2 pivot() const { return _pivot; }
    bool pivotAsAnchor() const { return _pivotAsAnchor; }
    void SetPivot(Vec2 pivot, bool asAnchor = false);

    // Its rectangle in its parent, before scale and rotation.
    Rect bounds() const;
    Vec2 LocalToStage(Vec2 point = {0, 0}) const { return toStage().Apply(point); }
    Vec2 StageToLocal(Vec2 point) const;
    Rect RectOnStage() const;
    // The bounds on the stage of a rectangle in its own coordinates: as laid out, or as drawn, with
    // the overlays of it and its parents.
    Rect LocalRectToStage(const Rect& local) const;
    Rect LocalRectToDrawn(const Rect& local) const;
    // Where it appears among the children of `other`: scaled, and scrolled as they are.
    Rect RectIn(const Ref<const Widget>& other) const;
    Vec2 CenterIn(const Ref<const Widget>& other) const { return RectIn(other).centre(); }
    // Moves it so that its centre lies on the other's, wherever in the tree that is.
    void MoveCenterTo(const Ref<const Widget>& other);

    void AddRelation(const Ref<Widget>& target, Relation relation);
    void RemoveRelation(const Ref<Widget>& target, Relation relation = Relation::ALL);
    void ClearRelations() { RemoveRelation(nullptr); }

    bool visible() const { return _visible; }
    void SetVisible(bool visible);
    // Visible, and not hidden by a controller's page. Its parents may still be hidden.
    bool shown() const { return _visible && _hidingRules == 0; }
    bool IsShownOnStage() const;
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool greyed() const { return _greyed; }
    void SetGreyed(bool greyed) { _greyed = greyed; }
    // If not, touches pass through it and its children.
    bool touchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }
    // Touchable and not greyed.
    bool enabled() const { return _touchable && !_greyed; }
    void SetEnabled(bool enabled);
    // Whether its whole rectangle takes touches. Unset, that goes by its fill and its listeners.
    std::optional<bool> opaque() const { return _opaque; }
    void SetOpaque(bool opaque) { _opaque = opaque; }

    // The shape behind it.
    void SetShape(const ShapeStyle& style);
    // Whether a shape that hides what lies beneath is drawn behind it.
    bool HasSolidShape() const;
    // The share of its shape and its picture that is drawn, held within 0 and 1.
    float fillAmount() const { return _fill.amount; }
    void SetFillAmount(float amount) { _fill.amount = Math::Clamp01(amount); }

    // A text field's text or a label's title; an image's address or a label's icon.
    virtual std::string text() const { return {}; }
    virtual void SetText(const std::string& text);
    virtual std::string icon() const { return {}; }
    virtual void SetIcon(const std::string& url);

    // Plays a stock effect ("pop", "shake") in place of the last one; -1 times is endless.
    void PlayEffect(const std::string& effect, int times = 1, Action onComplete = nullptr);
    void StopEffect();
    // The stock effect played last, if any, playing or not.
    const Transition* effect() const { return _effect.get(); }

    // `data` as the T that was put there; a fault otherwise.
    template <class T>
    T DataAs() const {
        const T* value = std::any_cast<T>(&data);
        if (!value) Fail("{0} holds no data of type {1}", Describe(), TypeName(typeid(T)));
        return *value;
    }

    // Applies an attribute of the package format; false if this widget has none of that name.
    virtual bool SetAttribute(const Attribute& attribute);
    // Makes several changes with one layout after them.
    void Batch(const std::function<void()>& changes);

    // For layouts: the size that it wants, and the size and the place that it gets.
    const Placement& placement() const { return _placement; }
    virtual bool TakesRoom() const { return shown() && !(_hideEmpty && IsEmpty()); }
    void Fit(const Room& room);
    void PlaceAt(Vec2 slot);

    void Draw(Canvas& canvas) const;
    // The topmost widget that takes a touch at a point of this one's parent, or null.
    Widget* HitTest(Vec2 point);

    std::string name;
    // Whatever its user likes.
    std::any data;
    Overlay overlay;

    Signal<UiEvent&> onClick;
    // Runs from the root down, before any onClick.
    Signal<UiEvent&> onClickCapture;
    Signal<UiEvent&> onTouchBegin;
    Signal<UiEvent&> onTouchMove;
    Signal<UiEvent&> onTouchEnd;
    // The mouse's right button, let go over the widget or what it holds.
    Signal<UiEvent&> onRightClick;
    // Its position or its size changed.
    Signal<> onBoundsChanged;
    Signal<> onAddedToStage;
    Signal<> onRemovedFromStage;

protected:
    Widget();

    // Lays out the content in the room given, and answers the size that it needs.
    virtual Vec2 Arrange(const Room& room) { return {0, 0}; }
    // To be called when the content has changed.
    void InvalidateLayout();
    void InvalidateParentLayout();
    virtual bool IsEmpty() const { return false; }
    // Whether its content may be laid out only once it is shown, or once its size or place is
    // asked for, when nothing else follows it.
    virtual bool LaysOutWhenNeeded() const { return false; }
    // Lays out now what waited to be.
    void Settle() const {
        if (_layoutWaits) const_cast<Widget*>(this)->LayOutWaiting();
    }

    virtual void DrawContent(Canvas& canvas) const {}
    virtual Widget* HitTestChildren(Vec2 point) { return nullptr; }
    virtual bool TakesTouch() const;
    // The widget's own answer to a touch, before its listeners'.
    virtual void OnTouch(TouchPhase phase, UiEvent& event) {}
    virtual void OnStageChanged() {}
    // How far its children are scrolled.
    virtual Vec2 contentOffset() const { return {0, 0}; }
    // Frees it without running any override of Dispose.
    virtual void Discard();

    Rect localRect() const { return {0, 0, _size.x, _size.y}; }
    Fill drawnFill() const { return _fill.amount < 1 ? _fill : Fill{}; }

private:
    friend class ComponentBuilder;
    friend class Container;
    friend class Stage;

    static void Adopt(Widget* widget);
    [[noreturn]] void FailClass(const std::type_info& wanted) const;

    bool SetPlacementAttribute(const Attribute& attribute);
    void SetOnStage(bool onStage);
    void CountHidingRule(int change);
    bool MayWaitToLayOut() const;
    void LayOutWaiting();
    void Relayout();
    void Resize();
    Vec2 Measure();
    void AnnounceBounds();
    Affine ToParent(const Overlay& extra) const;
    Affine toStage() const;
    Affine drawnToStage() const;
    Backdrop& backdrop();
    Transition& StartEffect(const std::string& effect);

    Container* _parent = nullptr;
    Placement _placement;
    Room _room;
    Vec2 _slot{0, 0};
    Vec2 _offset{0, 0};
    Vec2 _size{0, 0};
    Vec2 _scale{1, 1};
    Vec2 _pivot{0.5f, 0.5f};
    float _rotation = 0;
    float _alpha = 1;
    Color _tint;
    Fill _fill{.method = Fill::Method::FROM_LEFT};
    std::unique_ptr<Backdrop> _backdrop;
    std::unique_ptr<Relations> _relations;
    std::unique_ptr<Transition> _effect;
    std::optional<bool> _opaque;
    int _sortingOrder = 0;
    int _hidingRules = 0;
    // While above zero, changes only mark the layout as stale.
    int _layoutHolds = 0;
    bool _layoutStale = true;
    // Stale while it is hidden, and laid out when shown or measured.
    bool _layoutWaits = false;
    bool _pivotAsAnchor = false;
    bool _visible = true;
    bool _hideEmpty = false;
    bool _greyed = false;
    bool _additive = false;
    bool _touchable = true;
    bool _onStage = false;
    bool _disposing = false;
};

}  // namespace tarnwick
