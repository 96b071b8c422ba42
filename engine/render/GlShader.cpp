// GL program building.
#include "engine/render/GlShader.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

namespace eng {

namespace {

// Compiles a vertex and a fragment body behind a common prelude, links them and keeps the program
// only if each step succeeds. Build drops the previous program and its cached uniform locations
// first, so a failed rebuild leaves nothing to draw with. Uniform then looks names up lazily
// against the program that Build stored.
unsigned CompileStage(std::string_view name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetShaderInfoLog(shader, sizeof(info), nullptr, info);
        Log::Error(Str("shader '", name, "' (", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                       ") did not compile: ", info));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The version line must come first in the source, so callers put defines and body after it. GLSL
// ES gives fragment floats no default precision, hence the extra lines.
std::string ShaderPrelude(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

GlProgram::~GlProgram() { Release(); }

void GlProgram::Release() {
    if (program_) glDeleteProgram(program_);
    program_ = 0;
    uniforms_.clear();
}

bool GlProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, bool gles,
                      std::string_view defines) {
    Release();
    const std::string prelude = ShaderPrelude(gles) + std::string(defines);
    const unsigned vs = CompileStage(name, GL_VERTEX_SHADER, prelude + std::string(vertexBody));
    const unsigned fs = CompileStage(name, GL_FRAGMENT_SHADER, prelude + std::string(fragmentBody));
    // Both stages are compiled before this test, so one failed build logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(program, sizeof(info), nullptr, info);
        Log::Error(Str("shader '", name, "' did not link: ", info));
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    return true;
}

// A name the program doesn't use is cached as -1, which glUniform calls ignore. Call this after a
// successful Build: locations belong to one linked program, and the cache is emptied only by
// Release.
int GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(program_, name)).first;
    return it->second;
}

}  // namespace eng
