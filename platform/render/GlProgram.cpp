/*
 * Compiles two stages with a shared preamble, links them and keeps the program's id with its
 * uniform locations. build hands out an object only after both steps succeed. Ownership is a
 * non-zero id_: a move leaves 0 behind, which the destructor skips. Building, using and destroying
 * all need the context current.
 */
#include "platform/render/GlProgram.h"

#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace eng {
namespace {

GLuint compile(GLenum stage, const std::string& defines, const char* source) {
    // The version line has to precede everything else. The pieces are joined as they are, so
    // defines must bring its own line ends.
    const std::string head = "#version 330 core\n" + defines;
    const char* parts[] = {head.c_str(), source};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte is kept, so an empty log still reads as a valid string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    Log::error(std::string("render: ") + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               " shader " + defines + " does not compile: " + text.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::optional<GlProgram> GlProgram::build(const char* vertex, const char* fragment, const std::string& defines) {
    const GLuint vs = compile(GL_VERTEX_SHADER, defines, vertex);
    // The fragment stage is tried only after the vertex stage succeeds, so on failure at most the
    // vertex shader is left to delete.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, defines, fragment) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return std::nullopt;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // Still attached, the shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[1024] = {};
        glGetProgramInfoLog(id, sizeof text, nullptr, text);
        Log::error(std::string("render: program ") + defines + " does not link: " + text);
        glDeleteProgram(id);
        return std::nullopt;
    }
    return GlProgram(id);
}

GlProgram::GlProgram(GLuint id) : id_(id) {
    // A name the program does not use yields -1, and GL ignores uniforms set at -1, so one struct
    // serves every program.
    auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    GlUniforms& u = uniforms_;
    u.model = at("uModel");
    u.viewProj = at("uViewProj");
    u.normalMatrix = at("uNormalMatrix");
    u.uvTransform = at("uUvTransform");
    u.time = at("uTime");
    u.wave = at("uWave");
    u.color = at("uColor");
    u.mainTex = at("uMainTex");
    u.tint = at("uTint");
    u.lightDir = at("uLightDir");
    u.lightColor = at("uLightColor");
    u.ambientSky = at("uAmbientSky");
    u.ambientGround = at("uAmbientGround");
    u.cameraPos = at("uCameraPos");
    u.cameraForward = at("uCameraForward");
    u.fogColor = at("uFogColor");
    u.fogRange = at("uFogRange");
    u.rimColor = at("uRimColor");
    u.rimParams = at("uRimParams");
    u.deepColor = at("uDeepColor");
    u.crestColor = at("uCrestColor");
    u.horizonColor = at("uHorizonColor");
    u.sunColor = at("uSunColor");
    u.viewToWorld = at("uViewToWorld");
    u.halfExtent = at("uHalfExtent");
    u.textured = at("uTextured");
    u.zenithColor = at("uZenithColor");
    u.groundColor = at("uGroundColor");
    u.sunDir = at("uSunDir");
    u.sunCos = at("uSunCos");
    u.hasSun = at("uHasSun");
    u.round = at("uRound");
    u.screen = at("uScreen");
    glUseProgram(id);
    // A sampler's unit is stored in the program, so setting it once is enough, but the program
    // must be in use at that moment.
    if (u.mainTex >= 0) glUniform1i(u.mainTex, 0);
    glUseProgram(0);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(other.uniforms_) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this check a self-move would delete the program it is meant to keep.
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
        uniforms_ = other.uniforms_;
    }
    return *this;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

}  // namespace eng
