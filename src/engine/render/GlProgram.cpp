/*
 * Compiles and links a vertex and a fragment shader, then sets uniforms by name through a cache of
 * locations. A failure at any stage is logged and leaves program_ at 0, which valid reports as
 * false. The setters write to the program currently in use, so Use must come before them.
 * Construction, use and destruction all need a current GL context.
 */
#include "engine/render/GlProgram.h"

#include "engine/core/Log.h"
#include "engine/render/ShaderSources.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The extra byte keeps the text terminated and the buffer non-empty even when the log length
    // is 0.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint CompileStage(const char* programName, GLenum stage, const std::string& defines,
                    const char* body) {
    GLuint shader = glCreateShader(stage);
    // GLSL wants the version directive ahead of other code, so it goes first. The parts are joined
    // as they stand, so each define must end with its own newline.
    const char* parts[] = {shader_sources::kVersionLine, defines.c_str(), body};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        Log::Error("Shader '{}' does not compile: {}", programName, InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexBody, const char* fragmentBody,
                     const std::string& defines)
    : name_(name) {
    GLuint vertex = CompileStage(name, GL_VERTEX_SHADER, defines, vertexBody);
    GLuint fragment = CompileStage(name, GL_FRAGMENT_SHADER, defines, fragmentBody);
    // Both stages have been compiled by now, so errors in both are logged in one run.
    if (vertex != 0 && fragment != 0) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint linked = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            Log::Error("Shader '{}' does not link: {}", name, InfoLog(program_, true));
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // An attached shader lives on until its program is deleted, so this only gives up our handle.
    // GL ignores a 0 from a failed stage.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

GLint GlProgram::Location(const char* uniform) {
    auto found = locations_.find(uniform);
    if (found != locations_.end()) {
        return found->second;
    }
    // A missing uniform gives -1, which is cached too. GL silently ignores writes to -1, so a name
    // the linker removed, or a misspelt one, has no effect.
    GLint location = program_ != 0 ? glGetUniformLocation(program_, uniform) : -1;
    locations_.emplace(uniform, location);
    return location;
}

void GlProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, Vector2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}
void GlProgram::Set(const char* uniform, Vector3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}
void GlProgram::Set(const char* uniform, Vector4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}
void GlProgram::Set(const char* uniform, const Matrix4x4& value) {
    // GLM stores matrices by column as GL expects, so no transpose is requested.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
// The count is in vectors, not floats: 3 reads twelve floats from values.
void GlProgram::SetArray(const char* uniform, const Vector4* values, int count) {
    glUniform4fv(Location(uniform), count, glm::value_ptr(values[0]));
}

}  // namespace engine
