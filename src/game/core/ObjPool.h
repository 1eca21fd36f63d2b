#pragma once

#include <functional>
#include <utility>

#include "engine/core/List.h"

namespace tarnwick {

// A stack of objects that wait to be used again. T is a handle (`Ref<SceneObject>`), and the pool
// never destroys what it points at.
template <class T>
class ObjPool {
public:
    // `actReset`, which may be empty, prepares an object that is taken back out.
    ObjPool(std::function<T()> funNew, std::function<void(T&)> actReset, int initCount = 0)
        : _funNew(std::move(funNew)), _actReset(std::move(actReset)) {
        FillTo(initCount);
    }

    // Makes objects until that many wait.
    void FillTo(int count) {
        while (_stack.Count() < count) Store(Make());
    }

    // The object stored last or, when none waits, a new one, which is not reset.
    T Get() {
        if (_stack.empty()) return Make();
        T object = std::move(_stack.back());
        _stack.pop_back();
        if (_actReset) _actReset(object);
        return object;
    }

    // Takes duplicates; a caller that wants none asks `IsObjectInPool` first.
    void Store(T object) { _stack.Add(std::move(object)); }

    int GetObjCount() const { return _stack.Count(); }
    // The top of the stack is last.
    const List<T>& GetAll() const { return _stack; }
    bool IsObjectInPool(const T& object) const { return _stack.Contains(object); }
    void Clear() { _stack.clear(); }

private:
    // There is always room for all that were made, so that storing never allocates.
    T Make() {
        if (++_madeCount > _stack.capacity()) _stack.reserve(2 * _madeCount);
        return _funNew();
    }

    std::function<T()> _funNew;
    std::function<void(T&)> _actReset;
    List<T> _stack;
    size_t _madeCount = 0;
};

}  // namespace tarnwick
