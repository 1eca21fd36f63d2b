#include "game/ui/WindowManager.h"

#include <map>
#include <set>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ui/UITool.h"

namespace tarnwick {
namespace {

// A window that exists, and how far it has come. It stays `opened` while it closes or is hidden.
struct Instance {
    Ref<WindowExtend> window;
    bool opening = false;
    bool opened = false;
    bool closing = false;
};
using InstanceHandle = std::shared_ptr<Instance>;

struct Windows : Owner, Global<Windows> {
    std::map<std::string, WindowInfo> registry;
    // In the order of their opening.
    List<InstanceHandle> instances;
    Signal<> onOpen;
    Signal<> onClose;
};

// A copy. A window that was disposed behind the manager's back is forgotten here.
List<InstanceHandle> Instances() {
    List<InstanceHandle>& instances = Windows::inst()->instances;
    std::erase_if(instances, [](const InstanceHandle& each) { return !each->window; });
    return instances;
}

template <class F>
InstanceHandle FindInstance(F matches) {
    for (const InstanceHandle& instance : Instances()) {
        if (matches(*instance->window)) return instance;
    }
    return nullptr;
}

// Null for a multi-open class.
InstanceHandle SingleInstance(const std::string& windowType) {
    return FindInstance([&](const WindowExtend& window) {
        return window.windowInfo.windowType == windowType && !window.windowInfo.multiOpen;
    });
}

bool IsInState(const std::string& windowType, bool Instance::* state) {
    const InstanceHandle instance = SingleInstance(windowType);
    return instance && (*instance).*state;
}

// Warns, and answers true, if the window is between two states.
bool IsBusy(const Instance& instance, std::string_view request) {
    if (!instance.opening && !instance.closing) return false;
    Log::Warning("@WindowManager can't {0} {1} window {2}", request,
                 instance.opening ? "opening" : "closing", instance.window->windowInfo.windowType);
    return true;
}

// Calls back the next time that the signal is sent, after its present listeners, and clears it.
template <class F>
void AfterNext(const Ref<WindowExtend>& window, Signal<> WindowExtend::* signal, F action) {
    ((*window).*signal).Add(Windows::inst(), [=] {
        ((*window).*signal).Clear();
        action();
    });
}

Ref<WindowExtend> Present(const InstanceHandle& instance, const Action& onOpened) {
    const Ref<WindowExtend> window = instance->window;
    instance->opening = true;
    AfterNext(window, &WindowExtend::onOpened, [=] {
        instance->opening = false;
        instance->opened = true;
        onOpened();
    });
    const auto show = [&] { instance->opened ? window->ReShow() : window->Show(); };
    if (!Guard(window->windowInfo.windowType, show)) {
        window->onClosed.Clear();
        window->Dispose();
        return nullptr;
    }
    Windows::inst()->onOpen.SendGuarded("a listener to opening windows");
    return window;
}

// The window types that have been built ahead in this run.
struct PreparedWindows : std::set<std::string> {};

// Filled before main, and constant from then on.
std::map<std::string, WindowManager::Factory>& PlainFactories() {
    static std::map<std::string, WindowManager::Factory> factories;
    return factories;
}

}  // namespace

Ref<WindowExtend> WindowManager::Open(const std::string& windowType, const Factory& onCreateWindow,
                                      Action onOpened) {
    const WindowInfo* info = GetWindowInfo(windowType);
    if (!info) return nullptr;

    if (const InstanceHandle existing = SingleInstance(windowType)) {
        if (IsBusy(*existing, "open")) return nullptr;
        if (!existing->window->isShowing()) return Present(existing, onOpened);
        Log::Warning("@WindowManager window has added into stage {0}", windowType);
        return existing->window;
    }

    const auto instance = std::make_shared<Instance>(onCreateWindow());
    instance->window->windowInfo = *info;
    Windows::inst()->instances.Add(instance);
    return Present(instance, onOpened);
}

void WindowManager::Prepare(const std::string& windowType,
                            const std::function<Ref<Container>()>& build) {
    const WindowInfo* info = GetWindowInfo(windowType);
    if (!info || !GlobalState<PreparedWindows>().insert(windowType).second) return;
    // A skin's rows may roll what they show as they are built.
    struct KeepChance {
        ~KeepChance() { Random::Source() = chance; }
        RandomStream chance = Random::Source();
    } keep;
    UITool::LoadUIPackage(info->packageName);
    build()->Dispose();
}

void WindowManager::Close(Ref<WindowExtend> window, bool onlyHideWhenClose) {
    const auto instance = FindInstance([&](const WindowExtend& each) { return window == &each; });
    if (!instance) return;
    if (window->windowInfo.multiOpen ? instance->closing : IsBusy(*instance, "close")) return;

    window->onlyHideWhenClose = onlyHideWhenClose;
    if (window->isShowing()) {
        instance->closing = true;
        AfterNext(window, &WindowExtend::onClosed, [=] { instance->closing = false; });
        window->Hide();
    } else if (!onlyHideWhenClose) {
        window->Dispose();
    }
    Windows::inst()->onClose.SendGuarded("a listener to closing windows");
}

// Past each window's own close: what a window does as the player leaves it, a lesson step or an
// offer, has no place on the way to another page, where it would come up over that page. One
// window's close may already have closed another of the list, which is then passed by.
void WindowManager::CloseAllWindow() {
    for (const InstanceHandle& instance : Instances()) Close(instance->window, false);
}

List<Ref<WindowExtend>> WindowManager::WindowsOf(const std::string& windowType) {
    List<Ref<WindowExtend>> windows;
    for (const InstanceHandle& instance : Instances()) {
        if (instance->window->windowInfo.windowType == windowType) windows.Add(instance->window);
    }
    return windows;
}

Ref<WindowExtend> WindowManager::GetWindow(const std::string& windowType) {
    const List<Ref<WindowExtend>> windows = WindowsOf(windowType);
    return windows.empty() ? nullptr : windows[0];
}

bool WindowManager::IsOpenedOrOpening(const std::string& windowType) {
    return IsOpened(windowType) || IsOpening(windowType);
}

bool WindowManager::IsOpened(const std::string& windowType) {
    return IsInState(windowType, &Instance::opened);
}

bool WindowManager::IsOpening(const std::string& windowType) {
    return IsInState(windowType, &Instance::opening);
}

bool WindowManager::IsClosing(const std::string& windowType) {
    return IsInState(windowType, &Instance::closing);
}

bool WindowManager::HasWindowInStage() {
    return FindInstance([](const WindowExtend& window) { return window.onStage(); }) != nullptr;
}

Signal<>& WindowManager::windowOpenCallback() { return Windows::inst()->onOpen; }

Signal<>& WindowManager::windowCloseCallback() { return Windows::inst()->onClose; }

void WindowManager::Register(WindowInfo info) {
    if (!Windows::inst()->registry.try_emplace(info.windowType, info).second) {
        Log::Warning("@WindowManager registered {0}", info.windowType);
    }
}

const WindowInfo* WindowManager::GetWindowInfo(const std::string& windowType) {
    const auto& registry = Windows::inst()->registry;
    if (const auto found = registry.find(windowType); found != registry.end()) {
        return &found->second;
    }
    Log::Warning("@WindowManager unregister {0}", windowType);
    return nullptr;
}

WindowManager::Factory WindowManager::PlainFactory(const std::string& windowType) {
    const auto found = PlainFactories().find(windowType);
    return found == PlainFactories().end() ? nullptr : found->second;
}

List<std::string> WindowManager::RegisteredTypes() {
    List<std::string> types;
    for (const auto& [type, info] : Windows::inst()->registry) types.Add(type);
    return types;
}

bool WindowManager::AddPlainFactory(const std::string& windowType, Factory factory) {
    return PlainFactories().try_emplace(windowType, std::move(factory)).second;
}

}  // namespace tarnwick
