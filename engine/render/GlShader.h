// A linked GL program built from one GLSL body per stage; the version line is prepended, so the
// same source builds as GLSL 330 core and as GLSL ES 300, and so are any #define lines given, so
// one body builds the variants of a program. Uniform locations are cached by name.
// Limits: needs a current context; a compile or link error is logged with the info log and
// leaves the program invalid.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

std::string ShaderPrelude(bool gles);

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `defines`: whole lines ("#define TEXTURED\n") put after the version line of both stages.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, bool gles,
               std::string_view defines = {});
    bool Valid() const { return program_ != 0; }
    unsigned Id() const { return program_; }
    int Uniform(const char* name);
    void Release();

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace eng
