// platform/core/Ref: weak references to scene objects and components.
// Owns nothing: a Ref reads false once its target is destroyed (at the end of the frame that asked).
// Copying a Ref is cheap; it never keeps its target alive.
// Whoever holds a Ref checks it before each use; across a routine's wait the world may have changed.
#pragma once

#include <memory>
#include <type_traits>

namespace eng {

// Base of everything a Ref can point at: a shared flag that the owner clears when it dies.
class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<bool>(true)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { *alive_ = false; }

    const std::shared_ptr<bool>& lifeline() const { return alive_; }

protected:
    void endLife() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) alive_ = static_cast<const Lifetime*>(target)->lifeline();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.getUnchecked()), alive_(other.lifeline()) {}

    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return alive(); }
    bool alive() const { return ptr_ && alive_ && *alive_; }

    // Kinds of enemy are classes: a Ref can be narrowed to a subclass, empty when it is not one.
    template <class U>
    Ref<U> as() const {
        U* p = dynamic_cast<U*>(get());
        return p ? Ref<U>(p) : Ref<U>();
    }

    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !alive(); }

    T* getUnchecked() const { return ptr_; }
    const std::shared_ptr<bool>& lifeline() const { return alive_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace eng
