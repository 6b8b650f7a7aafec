#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace engine {

// A linked vertex and fragment program with its uniform locations looked up
// once by name. A program that fails to build logs its compiler's message and
// is not valid; using it draws nothing.
class GlProgram {
public:
    // `defines` ("#define LIT\n" lines) go before both bodies.
    GlProgram(const char* name, const char* vertexBody, const char* fragmentBody,
              const std::string& defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vector2 value);
    void Set(const char* uniform, Vector3 value);
    void Set(const char* uniform, Vector4 value);
    void Set(const char* uniform, Color value) { Set(uniform, Vector3(value.r, value.g, value.b)); }
    void Set(const char* uniform, const Matrix4x4& value);
    void SetArray(const char* uniform, const Vector4* values, int count);

private:
    GLint Location(const char* uniform);

    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
