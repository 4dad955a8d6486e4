#include "platform/android/Android.h"

#include "platform/core/Application.h"
#include "platform/core/Host.h"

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

bool Android::IsAvailable() { return Application::GetHost().android != nullptr; }

JavaObject Android::FindClass(std::string_view name) {
    if (!IsAvailable()) throw JavaError("the application does not run on Android");
    return Application::GetHost().android->FindClass(name);
}

JavaObject Android::CurrentActivity() { return FindClass(kPlayerClass).GetStatic<JavaObject>("currentActivity"); }
