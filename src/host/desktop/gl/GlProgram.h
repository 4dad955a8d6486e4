#pragma once

#include <string_view>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

// A linked pair of shaders. The sources leave out the version and the default precision.
class GlProgram {
public:
    // Throws with the compiler's message.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program); }

    // Of the program in use. A colour is a vec3.
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2f(Find(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) const { glUniform3f(Find(name), value.x, value.y, value.z); }
    void Set(const char* name, Color value) const { glUniform3f(Find(name), value.r, value.g, value.b); }
    void Set(const char* name, const glm::mat4& value) const { glUniformMatrix4fv(Find(name), 1, false, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(program, name); }
    void Attach(GLenum stage, std::string_view source) const;

    GLuint program;
};

// A vertex shader that needs no buffer: a strip of four vertices covers the screen above the height `bottom` (0 to 1),
// at the far plane. It hands on `screen`, from (0, 0) to (1, 1).
extern const std::string_view kScreenVertexShader;
