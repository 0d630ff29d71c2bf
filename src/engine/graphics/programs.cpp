/*
 * Links the shader programs and sets their uniforms. A program is linked at its first use and then
 * kept by its index; its texture slots are set once at that point, while the target size and the
 * rule values are set at each use. One vertex shader serves all the fragment shaders.
 */
#include "engine/graphics/programs.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"

namespace orchard::render {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";

// Positions come in pixels and are mapped to -1 to 1: on a target 800 wide, x = 200 becomes -0.5.
constexpr const char* kVertexSource = R"(
  layout(location = 0) in vec2 position;
  layout(location = 1) in vec2 vertexUv;
  layout(location = 2) in vec4 vertexColor;
  uniform vec2 targetSize;
  out vec2 uv;
  out vec4 color;
  void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
  })";

constexpr const char* kFragmentInputs = R"(
  in vec2 uv;
  in vec4 color;
  uniform sampler2D picture, mask, blend;
  out vec4 result;
)";

// In the order of `Program`. The bias picks the sharper of the two nearest mipmaps.
constexpr std::array kFragmentSources{"void main() { result = color; }",
                                      "void main() { result = texture(picture, uv, -0.5) * color; }",
                                      R"(
  uniform float range, softness, cutout;
  void main() {
    float edge = range * (1.0 + softness);
    float revealed = clamp((edge - texture(mask, uv).r) / softness, 0.0, 1.0);
    result = texture(picture, uv, -0.5) * texture(blend, uv) * color * mix(1.0 - revealed, revealed, cutout);
  })"};

// The edge travels to 1 + softness, so that range 1 reveals even the brightest mask: (1.12 - 1) /
// 0.12 = 1. Range 0 reveals nothing, and range 0.5 over a mask of 0.5 gives 0.06 / 0.12 = 0.5.
constexpr float kRuleSoftness = 0.12f;
// With an edge this wide, the white stand-in for a missing rule image gives an even fade.
constexpr float kFadeSoftness = 1000;

void AttachShader(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader; it lives on while it is attached to the program.
  glDeleteShader(shader);
}

GLuint Link(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, {kPreamble, kVertexSource});
  AttachShader(program, GL_FRAGMENT_SHADER, {kPreamble, kFragmentInputs, fragmentSource});
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log::Error("A shader does not compile: {}", reason.data());
  }
  // Uniforms are set on the program in use, so this has to come before them.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "picture"), kMainSlot);
  glUniform1i(glGetUniformLocation(program, "mask"), kMaskSlot);
  glUniform1i(glGetUniformLocation(program, "blend"), kBlendSlot);
  return program;
}

}  // namespace

void Programs::Use(const DrawState& state, const Box& area) {
  const auto index = static_cast<size_t>(state.program);
  GLuint& program = names_[index];
  // Zero is never a program's name, so it marks one that is not linked yet.
  if (!program) program = Link(kFragmentSources[index]);
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "targetSize"), area.ToRect().max.x, area.ToRect().max.y);
  // The uniforms below exist in the rule shader alone.
  if (state.program != Program::kRule) return;
  glUniform1f(glGetUniformLocation(program, "range"), state.range);
  // Without a mask, range 0.5 gives (500.5 - 1) / 1000, very nearly one half everywhere.
  glUniform1f(glGetUniformLocation(program, "softness"), state.textureIds[kMaskSlot] ? kRuleSoftness : kFadeSoftness);
  glUniform1f(glGetUniformLocation(program, "cutout"), state.cutout ? 1 : 0);
}

}  // namespace orchard::render
