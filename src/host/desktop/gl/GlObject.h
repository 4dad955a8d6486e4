/*
 * Ties OpenGL names to the lifetime of C++ objects and wraps the calls that fill buffers and
 * describe their layout. The context must be current both when an object is made and when it is
 * destroyed.
 */
#pragma once

#include <cstddef>

#include <GLES3/gl3.h>

// Owns one name of the current context.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    ~GlObject() { Delete(1, &name); }
    // A copy would delete the same name twice. Declaring this also rules out moves.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// Feeds a shader input from the bound array buffer. Bytes are read as shares of 255.
template <class Record>
void SetAttribute(GLuint location, int count, GLenum type, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    // OpenGL records the array buffer bound at this moment, so bind it before the call.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Record),
                          reinterpret_cast<const void*>(offset));
    // With 0 the input advances for each vertex, with 1 for each instance.
    glVertexAttribDivisor(location, divisor);
}

// Needs contiguous records and leaves the buffer bound, ready for SetAttribute.
template <class Records>
void FillBuffer(GLenum target, GLuint buffer, const Records& records, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, records.size() * sizeof(records[0]), records.data(), usage);
}
