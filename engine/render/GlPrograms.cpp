/*
 * Holds the shader sources and builds four programs from one vertex shader and four fragment
 * shaders. The vertex shader maps device pixels to clip space and multiplies by the weight in
 * aPosition.z, which the GPU divides out again, so positions stay put while texture coordinates
 * and colours follow the perspective. build links the programs in turn and releases them all if
 * one fails; link also looks up the uniforms that the drawing code sets later.
 */
#include "engine/render/GlPrograms.h"

#include <vector>

#include <GLES2/gl2.h>

namespace engine::render {

namespace {

// Positions are device pixels; `view` is (left, top, 2 / width, 2 / height) of the picture drawn into.
constexpr const char* quadVertex = R"(
attribute vec3 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uView;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    float x = (aPosition.x - uView.x) * uView.z - 1.0;
    float y = 1.0 - (aPosition.y - uView.y) * uView.w;
    gl_Position = vec4(x * aPosition.z, y * aPosition.z, 0.0, aPosition.z);
    vUv = aUv;
    vColor = aColor;
})";

// Fragment shaders in ES have no default float precision, so link puts this before each fragment
// source. High precision is optional there, hence the check.
constexpr const char* precision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// Texture and vertex colour are both premultiplied, so a plain product is enough. A uAlphaTest of
// 0 drops nothing.
constexpr const char* quadFragment = R"(
varying vec2 vUv;
varying vec4 vColor;
uniform sampler2D uTexture;
uniform float uAlphaTest;
void main() {
    vec4 c = texture2D(uTexture, vUv) * vColor;
    if (c.a < uAlphaTest) discard;
    gl_FragColor = c;
})";

// Colours are premultiplied: the matrix works on straight colour.
constexpr const char* colorMatrixFragment = R"(
varying vec2 vUv;
uniform sampler2D uTexture;
uniform mat4 uMatrix;
uniform vec4 uOffset;
uniform float uAlpha;
void main() {
    vec4 c = texture2D(uTexture, vUv);
    if (c.a > 0.0) c.rgb /= c.a;
    c = clamp(uMatrix * c + uOffset, 0.0, 1.0);
    c.rgb *= c.a;
    gl_FragColor = c * uAlpha;
})";

// The array sizes and the loop bound are blurPairs written out, and must change with it. Thirteen
// reads cover 25 texels: the centre and twelve on each side.
constexpr const char* blurFragment = R"(
varying vec2 vUv;
uniform sampler2D uTexture;
uniform vec2 uDirection;
uniform float uOffsets[6];
uniform float uWeights[7];
uniform float uAlpha;
void main() {
    vec4 sum = texture2D(uTexture, vUv) * uWeights[0];
    for (int i = 0; i < 6; i++) {
        vec2 o = uDirection * uOffsets[i];
        sum += (texture2D(uTexture, vUv + o) + texture2D(uTexture, vUv - o)) * uWeights[i + 1];
    }
    gl_FragColor = sum * uAlpha;
})";

// A copy, or with uTinted the picture's shape in one colour (a shadow).
constexpr const char* copyFragment = R"(
varying vec2 vUv;
uniform sampler2D uTexture;
uniform vec3 uTint;
uniform float uTinted;
uniform float uAlpha;
void main() {
    vec4 c = texture2D(uTexture, vUv);
    gl_FragColor = mix(c, vec4(uTint, 1.0) * c.a, uTinted) * uAlpha;
})";

// Returns 0 with the log in `error` on failure; otherwise the caller owns the shader.
unsigned compile(unsigned kind, const std::string& source, std::string& error) {
    unsigned shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool link(GlProgram& program, const char* fragment, std::string& error) {
    unsigned vs = compile(GL_VERTEX_SHADER, quadVertex, error);
    // The fragment shader is skipped when the vertex shader failed, so `error` keeps the first
    // message.
    unsigned fs = vs ? compile(GL_FRAGMENT_SHADER, std::string(precision) + fragment, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    unsigned id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    // Slots take effect at link time, so they are bound before glLinkProgram. Sharing them lets
    // one vertex layout serve all four programs.
    glBindAttribLocation(id, attribPosition, "aPosition");
    glBindAttribLocation(id, attribUv, "aUv");
    glBindAttribLocation(id, attribColor, "aColor");
    glLinkProgram(id);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        error = std::string("shaders do not link: ") + log;
        glDeleteProgram(id);
        return false;
    }
    program.id = id;
    // A uniform that the program lacks gives -1, which GL ignores when it is set, so one struct
    // fits all the programs.
    auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    program.view = at("uView");
    program.texture = at("uTexture");
    program.alphaTest = at("uAlphaTest");
    program.matrix = at("uMatrix");
    program.offset = at("uOffset");
    program.direction = at("uDirection");
    program.offsets = at("uOffsets");
    program.weights = at("uWeights");
    program.tint = at("uTint");
    program.tinted = at("uTinted");
    program.alpha = at("uAlpha");
    // A sampler is set on the program in use and stays with it, so texture unit 0 is chosen once
    // here. The program is left current.
    glUseProgram(id);
    glUniform1i(program.texture, 0);
    return true;
}

}  // namespace

bool GlPrograms::build(std::string& error) {
    // Stops at the first failure, whose message stays in `error`; release then deletes whatever
    // was linked before it.
    if (link(quads, quadFragment, error) && link(colorMatrix, colorMatrixFragment, error) &&
        link(blur, blurFragment, error) && link(copy, copyFragment, error)) {
        return true;
    }
    release();
    return false;
}

void GlPrograms::release() {
    for (GlProgram* p : {&quads, &colorMatrix, &blur, &copy}) {
        // Id 0 marks a program that was not linked. Resetting the struct makes a second release do
        // nothing.
        if (p->id) glDeleteProgram(p->id);
        *p = {};
    }
}

}  // namespace engine::render
