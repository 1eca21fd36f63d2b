#pragma once

#include <functional>
#include <string>

#include "game/ui/WindowExtend.h"

namespace tarnwick {

// Opens and closes every window. A class has one window at a time unless the registry (WinTool.cpp)
// marks it multi-open. What it refuses, it logs as a warning.
class WindowManager {
public:
    using Factory = std::function<Ref<WindowExtend>()>;

    // Makes a T from the arguments and shows it; it is set up and open when this returns. If one is
    // open already, that is the answer. Empty if T is just opening or closing, or its set-up failed
    // or closed it. A callback among the arguments needs its type: `Action{this, &Shop::OnYes}`.
    template <class T, class... Args>
    static Ref<T> Open(Args&&... arguments) {
        if constexpr (std::is_default_constructible_v<T>) (void)HAS_PLAIN_FACTORY<T>;
        const auto create = [&] { return Widget::Make<T>(std::forward<Args>(arguments)...); };
        return Open(NameOf<T>(), create).template As<T>();
    }
    static Ref<WindowExtend> Open(const std::string& windowType, const Factory& onCreateWindow,
                                  Action onOpened = nullptr);

    // A window closed hide-only keeps its state, and the next open shows it again.
    static void Close(Ref<WindowExtend> window, bool onlyHideWhenClose = false);
    template <class T>
    static void Close(bool onlyHideWhenClose = false) {
        for (const auto& window : WindowsOf(NameOf<T>())) Close(window, onlyHideWhenClose);
    }
    static void CloseAllWindow();

    // The first opening of a window loads its package and lays out its texts and pictures for the
    // first time. This does that work now, out of sight, once in a run, and leaves the game's
    // chance as it was. A window that fills its skin as it opens can build it filled.
    template <class T>
    static void Prepare(const std::function<Ref<Container>()>& build = [] {
        return Ref<Container>(T::SkinType::CreateInstance());
    }) {
        Prepare(NameOf<T>(), build);
    }
    static void Prepare(const std::string& windowType,
                        const std::function<Ref<Container>()>& build);

    // Of exactly that class; empty if there is none.
    template <class T>
    static Ref<T> GetWindow() {
        return GetWindow(NameOf<T>()).template As<T>();
    }
    template <class T>
    static bool IsOpenedOrOpening() {
        return IsOpenedOrOpening(NameOf<T>());
    }

    // By the name of the class, which spares its header. A multi-open class is in no state.
    static Ref<WindowExtend> GetWindow(const std::string& windowType);
    static bool IsOpenedOrOpening(const std::string& windowType);
    static bool IsOpened(const std::string& windowType);
    static bool IsOpening(const std::string& windowType);
    static bool IsClosing(const std::string& windowType);
    static bool HasWindowInStage();

    // Sent after every open that shows a window, and after every close.
    static Signal<>& windowOpenCallback();
    static Signal<>& windowCloseCallback();

    static void Register(WindowInfo info);
    // Null, and a warning, for a class that is not registered.
    static const WindowInfo* GetWindowInfo(const std::string& windowType);

    // For tools, which know a class by its name: how to make a window that takes no arguments and
    // is opened somewhere in the program. Empty for any other.
    static Factory PlainFactory(const std::string& windowType);
    // For tools: the classes of the registry, by name, in the order of their names.
    static List<std::string> RegisteredTypes();

private:
    template <class T>
    static std::string NameOf() {
        return TypeName(typeid(T));
    }
    static List<Ref<WindowExtend>> WindowsOf(const std::string& windowType);

    static bool AddPlainFactory(const std::string& windowType, Factory factory);
    template <class T>
    static inline const bool HAS_PLAIN_FACTORY =
        AddPlainFactory(NameOf<T>(), [] { return Widget::Make<T>(); });
};

}  // namespace tarnwick
