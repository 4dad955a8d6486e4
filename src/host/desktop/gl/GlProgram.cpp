/*
 * Builds a program from a vertex and a fragment source, or throws with the driver's log. Both are
 * compiled behind one shared preamble, so they must not bring a version line of their own.
 */
#include "host/desktop/gl/GlProgram.h"

#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// Taking the log function as a parameter lets shaders and programs share this. Longer logs are cut
// to 511 characters.
template <auto ReadLog>
[[noreturn]] void ThrowLog(GLuint object) {
    char log[512] = {};
    ReadLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log);
}

}  // namespace

// Needs no vertex data: indices 0 to 3 give (0, bottom), (0, 1), (1, bottom) and (1, 1), the
// corners in strip order.
const std::string_view kScreenVertexShader = R"(
uniform float bottom;
out vec2 screen;

void main() {
    screen = vec2(gl_VertexID / 2, mix(bottom, 1.0, float(gl_VertexID % 2)));
    gl_Position = vec4(screen * 2.0 - 1.0, 1.0, 1.0);
})";

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) ThrowLog<glGetProgramInfoLog>(program);
}

GlProgram::~GlProgram() { glDeleteProgram(program); }

void GlProgram::Attach(GLenum stage, std::string_view source) const {
    const GLuint shader = glCreateShader(stage);
    const char* texts[] = {kPreamble.data(), source.data()};
    // Explicit lengths, because a string_view need not end in a null character.
    const GLint lengths[] = {GLint(kPreamble.size()), GLint(source.size())};
    glShaderSource(shader, 2, texts, lengths);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowLog<glGetShaderInfoLog>(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}
