/*
 * Turns a call on Java's null, or a member that a peer does not provide, into a JavaError that
 * callers can catch.
 */
#include "platform/android/JavaObject.h"

JavaPeer& JavaObject::Live() const {
    if (!peer) throw JavaError("java.lang.NullPointerException");
    return *peer;
}

JavaObject::Value JavaPeer::Call(std::string_view method, std::span<const JavaObject::Value>) {
    throw JavaError("java.lang.NoSuchMethodError: " + std::string(method));
}

JavaObject::Value JavaPeer::GetStatic(std::string_view field) {
    throw JavaError("java.lang.NoSuchFieldError: " + std::string(field));
}
