#pragma once

#include "Engine/Core/Require.h"

#include <memory>

namespace Engine {

/// Tells whether something still exists, without keeping it. A default one has already ended.
class Lifetime {
public:
    Lifetime() = default;
    [[nodiscard]] bool isAlive() const { return !token_.expired(); }

private:
    friend class Trackable;
    explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)) {}

    std::weak_ptr<const void> token_;
};

/// The base of whatever others may outlive. Its lifetime ends with it, or earlier when it says so.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    [[nodiscard]] Lifetime lifetime() const { return Lifetime(token_); }
    [[nodiscard]] bool isAlive() const { return token_ != nullptr; }

protected:
    Trackable() = default;
    ~Trackable() = default;

    void endLifetime() { token_.reset(); }
    /// Ends the lifetime for all who watch it, and starts another.
    void renewLifetime() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// A reference that turns empty when its object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : object_(&object), lifetime_(object.lifetime()) {}
    /// For an interface that is not Trackable itself but is part of something that is.
    Weak(T& object, Lifetime lifetime) : object_(&object), lifetime_(std::move(lifetime)) {}

    [[nodiscard]] T* get() const { return lifetime_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return lifetime_.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        require(lifetime_.isAlive(), "An object was used after it had been removed.");
        return *object_;
    }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

} // namespace Engine
