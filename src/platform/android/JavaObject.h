#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// What the Java side threw, or a class or member that it does not have.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JavaPeer;

// A Java object or class. Its reference is released with the last copy. Any thread may use one.
class JavaObject {
public:
    using Runnable = std::function<void()>;
    using Value = std::variant<std::monostate, bool, int, std::int64_t, std::string, std::vector<int>,
                               std::vector<std::int64_t>, JavaObject, Runnable>;

    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaPeer> javaPeer) : peer(std::move(javaPeer)) {}

    // False for Java's null.
    explicit operator bool() const { return peer != nullptr; }
    JavaPeer* Peer() const { return peer.get(); }

    // On a class, this calls a static method.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args... args) const;

    template <class Result>
    Result GetStatic(std::string_view field) const;

private:
    JavaPeer& Live() const;

    template <class Result>
    static Result As(const Value& value, std::string_view member);

    std::shared_ptr<JavaPeer> peer;
};

// The host's end of a JavaObject. Both operations throw a JavaError for a member that does not exist.
class JavaPeer {
public:
    virtual ~JavaPeer() = default;
    virtual JavaObject::Value Call(std::string_view method, std::span<const JavaObject::Value> args);
    virtual JavaObject::Value GetStatic(std::string_view field);
};

template <class Result>
Result JavaObject::As(const Value& value, std::string_view member) {
    if constexpr (!std::is_void_v<Result>) {
        if (const Result* result = std::get_if<Result>(&value)) return *result;
        throw JavaError("unexpected type from " + std::string(member));
    }
}

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, Args... args) const {
    const Value values[sizeof...(Args) + 1] = {Value(std::move(args))...};
    return As<Result>(Live().Call(method, std::span(values, sizeof...(Args))), method);
}

template <class Result>
Result JavaObject::GetStatic(std::string_view field) const {
    return As<Result>(Live().GetStatic(field), field);
}
