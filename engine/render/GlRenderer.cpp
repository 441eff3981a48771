/*
 * Draws a 3D scene and a 2D overlay into a framebuffer of its own, from which the picture is
 * copied to the window or read back. init() has to succeed first with a GL context current; then
 * each frame runs beginFrame(), drawScene() or clearOnly(), drawOverlay(), and blitToDefault() or
 * readPixels(). drawScene() culls the items, picks their lights, sorts and merges them into
 * batches, then runs a shadow, a depth, a lit and a transparent pass. Those steps hand data on
 * through frame_, the opaque_ and transparent_ pointer lists and groups_, so their order is fixed.
 * Meshes and textures are uploaded on first use, cached by address and version, and dropped once
 * their owner has let go of them.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <tuple>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Primitives.h"

namespace hex {

namespace {

// Sizes the arrays in useLights() and the pick list in pickLights(). It has to stay below 10:
// litProgram() packs the count of each light kind into one decimal digit of its key.
constexpr int kMaxLights = 8;
// 3 + 3 + 2 + 4 + 3 floats. The attribute sizes in init() and the insert in appendToBatch() must
// change together with it, and vertex numbers are found by dividing the float count by it.
constexpr size_t kBatchFloats = 15;          // position, normal, uv, colour, emission
constexpr size_t kBatchMaxVertices = 1024;  // bigger meshes are drawn from their own GPU copy
constexpr float kOccluderRadius = 1.0f;     // smaller things hide little and would only cost time
constexpr size_t kOccluderIndices = 300;    // simple shapes only: walls, floors, slabs

// Written within the GLES 3 subset; only the version line differs on a phone.
const char* kHeader = "#version 330 core\nprecision highp float;\n";

// The locations match the attribute order set up in init() for batches and in upload() for single
// meshes. Single meshes have no array for location 4, so they take the constant value
// drawLitPass() sets.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aEmission;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
#ifdef SHADOW_TAPS
uniform mat4 uShadowMatrix;
out vec4 vShadow;  // where the point falls in the flashlight's shadow map
#endif
invariant gl_Position;  // bit for bit the depth the depth pass wrote
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
#ifdef SHADOW_TAPS
    vShadow = uShadowMatrix * w;
#endif
    vEmission = aEmission;
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
)";

// Lighting runs on squared colours (close to linear light) and takes the root at the end, so the
// flashlight's edge and the fog fall off smoothly instead of banding in the dark.
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform vec4 uFog;       // mode, density, start, end
uniform vec3 uFogColor;
uniform float uBrightness;  // the display curve's exponent is its inverse; 1 leaves the colour alone
#define LIGHTS (SPOTS + POINTS + DIRS)
#if LIGHTS > 0
// Spot lights first, then point lights, then directional ones: each kind does only its own sums.
uniform vec4 uLightPos[LIGHTS];    // xyz
uniform vec4 uLightDir[LIGHTS];    // travel direction, cos of the outer half-angle
uniform vec4 uLightColor[LIGHTS];  // colour times intensity, 1 / range^2
uniform vec4 uLightCone[LIGHTS];   // cos of the inner half-angle
#endif
#ifdef SHADOW_TAPS
// The first spot light's shadow map; 1 where the point is lit, 0 in shadow.
in vec4 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
float shadowed() {
    vec3 p = vShadow.xyz / vShadow.w;
#if SHADOW_TAPS > 1
    // Four filtered look-ups a texel apart: a soft edge some four texels wide.
    vec2 o = uShadowTexel * 0.75;
    return 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), p.z)));
#else
    return texture(uShadowMap, p);
#endif
}
#endif
#if SPOTS + POINTS > 0
// Smooth to nothing at the range; L is the way to the light.
float falloff(int i, out vec3 L) {
    vec3 d = uLightPos[i].xyz - vWorld;
    float d2 = max(dot(d, d), 1e-6);
    L = d * inversesqrt(d2);
    float x = d2 * uLightColor[i].w;
    float win = clamp(1.0 - x * x, 0.0, 1.0);
    return win * win / (1.0 + 8.0 * x);
}
#endif
// A little light wraps past the edge, so faces turned just away are not cut off flat.
float facing(vec3 n, vec3 L) { return max((dot(n, L) + 0.15) / 1.15, 0.0); }
out vec4 fragColor;
void main() {
    vec3 toCam = uCamPos - vWorld;
    vec3 n = normalize(vNormal);
    // Facing is judged by the normal, not by winding, so meshes of either winding draw the same.
    if (dot(n, toCam) < 0.0) {
#ifdef SEE_THROUGH
        discard;
#endif
        n = -n;  // thin walls and planes are lit from the side we see
    }
    vec4 base = texture(uTex, vUv) * uColor * vColor;
    vec3 albedo = base.rgb * base.rgb;
    float dist = length(toCam);
    vec3 light = uAmbient * uAmbient;
#if SPOTS > 0
    for (int i = 0; i < SPOTS; ++i) {
        vec3 L;
        // A soft rim from the outer to the inner angle, and inside it a centre a little brighter than
        // the rest of the pool, as a reflector throws it.
        float att = falloff(i, L);
        float c = dot(-L, uLightDir[i].xyz);
        float rim = smoothstep(uLightDir[i].w, uLightCone[i].x, c);
        float centre = 1.0 - 0.35 * clamp((1.0 - c) / max(1.0 - uLightDir[i].w, 1e-4), 0.0, 1.0);
        att *= rim * centre;
#ifdef SHADOW_TAPS
        if (i == 0 && att > 0.0) att *= shadowed();
#endif
        light += uLightColor[i].rgb * (facing(n, L) * att);
    }
#endif
#if POINTS > 0
    for (int i = SPOTS; i < SPOTS + POINTS; ++i) {
        vec3 L;
        float att = falloff(i, L);
        light += uLightColor[i].rgb * (facing(n, L) * att);
    }
#endif
#if DIRS > 0
    for (int i = SPOTS + POINTS; i < LIGHTS; ++i) light += uLightColor[i].rgb * facing(n, -uLightDir[i].xyz);
#endif
    vec3 e = uEmission + vEmission;
    vec3 c = sqrt(min(albedo * light + e * e, vec3(1.0)));
    if (uFog.x > 0.5) {
        float f = uFog.x < 1.5 ? exp(-(uFog.y * dist) * (uFog.y * dist))
                               : clamp((uFog.w - dist) / max(uFog.w - uFog.z, 1e-4), 0.0, 1.0);
        c = mix(uFogColor, c, f);
    }
    if (uBrightness != 1.0) c = pow(c, vec3(1.0 / uBrightness));
    fragColor = vec4(c, base.a);
}
)";

// Depth only: the lit pass after it shades each pixel once, however many walls lie behind it.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
invariant gl_Position;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    gl_Position = uViewProj * w;
}
)";

// The colour goes nowhere, as both the camera's depth pass and the shadow pass mask colour writes.
const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

// Quads come in pixels with the origin at the bottom left. Dividing by the screen size and mapping
// 0..1 to -1..1 gives clip space: x = 320 on a 1280 wide screen becomes 0.25 * 2 - 1 = -0.5.
const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// Returns 0 with `error` set when the stage does not compile, and then leaves no shader object
// behind. On success the caller owns the shader.
GLuint compile(GLenum stage, const char* body, std::string& error, const char* defines = "") {
    const GLuint s = glCreateShader(stage);
    // GL joins the three strings in this order. The header has to be first because #version must
    // precede everything else, and the defines must come before the body whose #if lines test
    // them.
    const char* parts[3] = {kHeader, defines, body};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[1024] = {};
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        error = std::string("shader does not compile: ") + buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Builds a program from the two stages, both given the same defines so that their in and out
// variables agree. Returns 0 with `error` set on failure, having deleted whatever was made so far.
GLuint link(const char* vs, const char* fs, std::string& error, const char* defines = "") {
    const GLuint v = compile(GL_VERTEX_SHADER, vs, error, defines);
    if (!v) return 0;
    const GLuint f = compile(GL_FRAGMENT_SHADER, fs, error, defines);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // The program keeps attached shaders alive, so these calls just mark them; they go when the
    // program is deleted, and nobody has to remember their names.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[1024] = {};
        glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
        error = std::string("shaders do not link: ") + buf;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// True, with the reason in `why`, when the mesh must not go to the GPU. `why` has to come in
// empty, since the result is read from it.
bool meshProblem(const Mesh& m, std::string& why) {
    // The order of the tests matters: max_element may be dereferenced because an empty index list
    // was caught earlier in the chain, and the walk over all positions comes last, as it is one of
    // the two costly ones.
    const size_t n = m.positions.size();
    if (n == 0) why = "no vertices";
    else if (m.indices.empty() || m.indices.size() % 3 != 0) why = "index count is not a positive multiple of 3";
    else if (!m.normals.empty() && m.normals.size() != n) why = "normals do not match the vertices";
    else if (!m.uvs.empty() && m.uvs.size() != n) why = "uvs do not match the vertices";
    else if (!m.colors.empty() && m.colors.size() != n) why = "colours do not match the vertices";
    else if (*std::max_element(m.indices.begin(), m.indices.end()) >= n) why = "an index points past the vertices";
    else {
        for (const Vector3& p : m.positions)
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
                why = "a vertex is not a finite number";
                break;
            }
    }
    return !why.empty();
}

// +1 / -1 when the mesh is closed (every edge, welded by position, met once each way) and all its
// triangles wind the same way against their normals: then the far side of it can be skipped. 0 when
// open or mixed: drawn from both sides.
int closedSide(const Mesh& m) {
    // Without normals nothing tells outward from inward, so such a mesh is drawn from both sides.
    if (m.normals.empty()) return 0;
    // Welded by exact position to a millimetre's tenth, so a box's split corners count as one.
    auto q = [](float v) { return int64_t(std::llround(double(v) * 1e4)); };
    // Maps a position rounded to 1/10000 unit to a small number. emplace() leaves an existing
    // entry alone, so the first vertex at a place names it and later ones there get the same id: x
    // = 1.00001 and x = 1.00002 both round to 10000.
    std::map<std::array<int64_t, 3>, uint32_t> weld;
    std::vector<uint32_t> id(m.positions.size());
    for (uint32_t i = 0; i < id.size(); ++i) {
        const Vector3& p = m.positions[i];
        id[i] = weld.emplace(std::array<int64_t, 3>{q(p.x), q(p.y), q(p.z)}, uint32_t(weld.size())).first->second;
    }
    int sign = 0;
    std::unordered_map<uint64_t, int> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        // The cross product points to the side the winding makes the front. Its dot product with
        // the three summed normals is positive when winding and normals agree, negative when they
        // oppose.
        const Vector3 cr = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        const float d = glm::dot(cr, m.normals[a] + m.normals[b] + m.normals[c]);
        if (glm::dot(cr, cr) < 1e-14f) continue;  // degenerate: no winding
        const int s = d > 0 ? 1 : (d < 0 ? -1 : 0);
        // One triangle that is edge-on to its normals, or wound against the ones before it,
        // settles the matter: culling by winding would then drop faces that should be seen.
        if (s == 0 || (sign && s != sign)) return 0;
        sign = s;
        const uint32_t v[3] = {id[a], id[b], id[c]};
        for (int e = 0; e < 3; ++e) {
            const uint32_t from = v[e], to = v[(e + 1) % 3];
            // Welding can merge two corners of a very thin triangle; what is left of that edge is
            // a point and has no neighbour to balance it.
            if (from == to) continue;
            // Every directed edge is counted against its reverse. A triangle running 3 to 7 adds
            // one to (3,7) and takes one from (7,3); the neighbour running 7 to 3 undoes both.
            // Whatever is not zero at the end is an edge on a hole, or one shared by triangles
            // that wind differently.
            ++edges[(uint64_t(from) << 32) | to];
            --edges[(uint64_t(to) << 32) | from];
        }
    }
    for (const auto& [k, n] : edges)
        if (n != 0) return 0;
    return sign;
}

void setColor(GLint loc, const Color& c) { glUniform4f(loc, c.r, c.g, c.b, c.a); }

}  // namespace

// The GL context that made these objects must be current here. After an init() that stopped early
// some names are still 0, which the glDelete calls ignore.
GlRenderer::~GlRenderer() {
    for (auto& [k, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteVertexArrays(1, &overlayVao_);
    glDeleteBuffers(1, &overlayVbo_);
    glDeleteVertexArrays(1, &batchVao_);
    glDeleteBuffers(1, &batchVbo_);
    glDeleteBuffers(1, &batchEbo_);
    for (auto& [k, p] : lit_) glDeleteProgram(p.id);
    glDeleteProgram(overlayProgram_);
    glDeleteProgram(depthProgram_);
    releaseShadowTarget();
    releaseTarget();
}

// Returns the lit shader for this mix of lights, building it on first use. A variant that fails to
// build is remembered as failed, so the error is logged once and later calls go straight to the
// plain unlit program at key 0. When key 0 itself fails, the caller gets an entry with id 0, which
// is what init() tests for.
GlRenderer::LitProgram& GlRenderer::litProgram(bool seeThrough, int spots, int points, int dirs, int shadowTaps) {
    // Each property has its own decimal place, so no two mixes share a key: 4 shadow taps, opaque,
    // 1 spot, 2 point and 0 directional lights give 40000 + 0 + 100 + 20 + 0 = 40120.
    const int key = shadowTaps * 10000 + (seeThrough ? 1000 : 0) + spots * 100 + points * 10 + dirs;
    LitProgram& p = lit_[key];
    if (p.id || p.failed) return p.failed ? lit_[0] : p;
    // Opaque surfaces never discard, so the rasteriser can test and write depth before shading; fixed
    // light counts let it unroll the loops.
    const std::string defines = "#define SPOTS " + std::to_string(spots) + "\n#define POINTS " +
                                std::to_string(points) + "\n#define DIRS " + std::to_string(dirs) + "\n" +
                                (seeThrough ? "#define SEE_THROUGH\n" : "") +
                                (shadowTaps ? "#define SHADOW_TAPS " + std::to_string(shadowTaps) + "\n" : "");
    p.id = link(kLitVertex, kLitFragment, litError_, defines.c_str());
    if (!p.id) {
        p.failed = true;
        log_.error("renderer: the shader for " + std::to_string(spots + points + dirs) + " lights: " + litError_);
        return lit_[0];
    }
    auto L = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    // The locations are filled in by position, so this list must keep the order of the fields of
    // `u`. A uniform the variant does not use comes back as -1, and glUniform calls on -1 do
    // nothing; that is why the callers can send values without asking which variant they have.
    p.u = {L("uModel"),    L("uViewProj"),   L("uNormalMat"), L("uTexST"),     L("uColor"),
           L("uEmission"), L("uAmbient"),    L("uCamPos"),    L("uFog"),       L("uFogColor"),
           L("uLightPos"), L("uLightDir"),   L("uLightColor"), L("uLightCone"), L("uTex"),
           L("uShadowMap"), L("uShadowMatrix"), L("uShadowTexel"), L("uBrightness")};
    // glUniform1i writes to the program in use, hence the bind. Sampler units are kept by the
    // program, so once is enough: unit 0 holds the surface texture, unit 1 the shadow map bound in
    // drawLitPass().
    glUseProgram(p.id);
    glUniform1i(p.u.tex, 0);
    if (p.u.shadowMap >= 0) glUniform1i(p.u.shadowMap, 1);
    return p;
}

// Makes the programs, the white texture and the vertex layouts of overlay and batches. Returns
// false with `error` set at the first thing that fails; what was made until then is freed by the
// destructor.
bool GlRenderer::init(std::string& error) {
    // gpuTexture() turns down anything larger than this before GL sees it.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    // Mesa's rasterisers run on the CPU: what pays there (handing work over early, keeping buffer
    // storage) would cost a GPU, and the other way round.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, and building a std::string from null is undefined, so an empty
    // name stands in and counts as no software rasteriser.
    const std::string name = renderer ? renderer : "";
    software_ = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                name.find("SwiftShader") != std::string::npos;
    // The flashlight's shadows cost a second depth pass and a look-up per lit pixel: a GPU does them
    // in full; on a rasteriser on the CPU even the cheap form adds a fifth to a house frame, more than
    // the frame budget leaves, so there they are left out.
    shadowQuality_ = software_ ? ShadowQuality::Off : ShadowQuality::Full;
    // One variant per mix of lights is made when first needed; the unlit one must exist from the start.
    if (!litProgram(false, 0, 0, 0).id) {
        error = litError_;
        return false;
    }
    overlayProgram_ = link(kOverlayVertex, kOverlayFragment, error);
    if (!overlayProgram_) return false;
    depthProgram_ = link(kDepthVertex, kDepthFragment, error);
    if (!depthProgram_) return false;
    depthModel_ = glGetUniformLocation(depthProgram_, "uModel");
    depthViewProj_ = glGetUniformLocation(depthProgram_, "uViewProj");
    overlayScreen_ = glGetUniformLocation(overlayProgram_, "uScreen");
    overlayTex_ = glGetUniformLocation(overlayProgram_, "uTex");

    // Bound for surfaces and quads without a texture: sampling it gives 1 in each channel, so the
    // shaders need no untextured variant and the material colour comes through unchanged.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Needed although the texture is a single texel: the default minifying filter expects mipmaps,
    // and without them the texture would count as incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &overlayVao_);
    glGenBuffers(1, &overlayVbo_);
    glBindVertexArray(overlayVao_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the buffer has to
    // be bound before the pointers are set. drawOverlay() can refill the same buffer later without
    // touching the layout.
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    // Two floats of position, two of texture coordinates and four of colour, the order in which
    // drawOverlay() writes its corners.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    glGenVertexArrays(1, &batchVao_);
    glGenBuffers(1, &batchVbo_);
    glGenBuffers(1, &batchEbo_);
    glBindVertexArray(batchVao_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
    // The index buffer binding belongs to the vertex array, so it is made while batchVao_ is
    // bound. Binding batchVao_ for a draw then brings the indices along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batchEbo_);
    {
        const GLsizei bstride = GLsizei(kBatchFloats * sizeof(float));
        const int sizes[5] = {3, 3, 2, 4, 3};
        size_t offset = 0;
        // Walks the interleaved vertex: the byte offsets come out as 0, 12, 24, 32 and 48, and the
        // end at 60 is the stride of 15 floats.
        for (int a = 0; a < 5; ++a) {
            glEnableVertexAttribArray(GLuint(a));
            glVertexAttribPointer(GLuint(a), sizes[a], GL_FLOAT, GL_FALSE, bstride, reinterpret_cast<void*>(offset));
            offset += size_t(sizes[a]) * sizeof(float);
        }
    }
    glBindVertexArray(0);

    glUseProgram(overlayProgram_);
    glUniform1i(overlayTex_, 0);
    glUseProgram(0);
    // A GL error stays recorded until it is asked for, so this one question at the end covers the
    // buffer, texture and layout calls above.
    if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "OpenGL error " + std::to_string(e) + " while setting up the renderer";
        return false;
    }
    return true;
}

// Setting the names back to 0 makes a second call harmless and tells bindSceneTarget() to build a
// new target.
void GlRenderer::releaseSceneTarget() {
    if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
    if (sceneColorRb_) glDeleteRenderbuffers(1, &sceneColorRb_);
    if (sceneDepthRb_) glDeleteRenderbuffers(1, &sceneDepthRb_);
    sceneFbo_ = sceneColorRb_ = sceneDepthRb_ = 0;
    sceneWidth_ = sceneHeight_ = 0;
}

namespace {
// A colour and depth target of that size, left bound; false when the driver calls it incomplete.
bool makeTarget(int w, int h, GLuint& fbo, GLuint& color, GLuint& depth) {
    // The names passed in are overwritten, so the caller must have released the old objects. They
    // are also set when the result is false, which lets the release methods free an incomplete
    // target.
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}
}  // namespace

// Binds what the 3D scene is drawn into and sets the viewport. True means a smaller target was
// bound, and the caller must run resolveSceneTarget() afterwards to get the picture into the
// frame; false means the scene goes into the frame directly.
bool GlRenderer::bindSceneTarget(float scale) {
    // Rounded to the nearest pixel and never below 1, as GL cannot render into an empty target. A
    // 1920 x 1080 frame at 0.5 gives 960 x 540. At a scale so near 1 that both sizes round back to
    // the full ones, the frame itself is used.
    const int w = std::max(1, int(std::lround(double(width_) * scale)));
    const int h = std::max(1, int(std::lround(double(height_) * scale)));
    if (!(scale < 1.0f) || (w >= width_ && h >= height_)) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, width_, height_);
        return false;
    }
    // The smaller target is kept from frame to frame and rebuilt when its size changes, which
    // happens with a new scale or a new frame size.
    if (!sceneFbo_ || w != sceneWidth_ || h != sceneHeight_) {
        releaseSceneTarget();
        sceneWidth_ = w;
        sceneHeight_ = h;
        if (!makeTarget(w, h, sceneFbo_, sceneColorRb_, sceneDepthRb_))
            log_.error("renderer: the scene target of " + std::to_string(w) + "x" + std::to_string(h) +
                       " is incomplete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glViewport(0, 0, w, h);
    return true;
}

void GlRenderer::releaseTarget() {
    // The scene target's size is derived from the frame's, so it goes too.
    releaseSceneTarget();
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colorRb_) glDeleteRenderbuffers(1, &colorRb_);
    if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
    fbo_ = colorRb_ = depthRb_ = 0;
}

// Starts a frame: makes the target fit the size and leaves it bound with a full viewport, so
// clearOnly() or drawOverlay() can follow directly without a scene.
void GlRenderer::beginFrame(int width, int height) {
    // A minimised window can report a size of 0; a 1 x 1 target keeps the rest of the frame
    // working.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!fbo_ || width != width_ || height != height_) {
        releaseTarget();
        width_ = width;
        height_ = height;
        if (!makeTarget(width, height, fbo_, colorRb_, depthRb_))
            log_.error("renderer: the frame target of " + std::to_string(width) + "x" + std::to_string(height) +
                       " is incomplete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    // From here on readPixels() has a picture to return.
    framed_ = true;
    // frames_ also stamps the lit programs in useLitProgram(), which is how they know whether
    // their per-frame uniforms are current. Looking for dead cache entries walks both maps, so it
    // is done once in 300 frames.
    if (++frames_ % 300 == 0) evictExpired();
}

void GlRenderer::clearOnly(const Color& c) {
    // glClear obeys the depth mask. With depth writes off, as the lit pass leaves them, the old
    // depth would survive and hide the new scene.
    glDepthMask(GL_TRUE);
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Frees the GPU copies of meshes and textures that nobody owns any more. The cache does not keep
// its sources alive, so an expired source means the object is gone.
void GlRenderer::evictExpired() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            // erase() returns the next entry, so the iterator moves on here and must not be
            // incremented as well.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Checks the mesh and, if it is sound, copies it into the entry's buffers and derives its
// sidedness and bounds. gpuMesh() has stored the version already, so a bad mesh is reported once
// per version and not each frame.
void GlRenderer::upload(GpuMesh& g, const Mesh& m) {
    std::string why;
    g.valid = !meshProblem(m, why);
    if (!g.valid) {
        log_.warn("renderer: mesh '" + m.name + "' cannot be drawn (" + why + "); drawn as a stand-in");
        return;
    }
    // Interleaved: position, normal, uv, colour. Missing arrays get plain defaults.
    const size_t n = m.positions.size();
    std::vector<float> v;
    // 3 + 3 + 2 + 4 floats per vertex. Emission is left out: for meshes drawn on their own it
    // comes from a uniform.
    v.reserve(n * 12);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = m.positions[i];
        const Vector3 nr = m.normals.empty() ? Vector3(0, 1, 0) : m.normals[i];
        const Vector2 uv = m.uvs.empty() ? Vector2(0) : m.uvs[i];
        const Color c = m.colors.empty() ? Color() : m.colors[i];
        v.insert(v.end(), {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    // A mesh with a new version refills the buffers it already has. Its vertex array name stays
    // the same, too.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    // The attributes start at bytes 0, 12, 24 and 32 of a 48 byte vertex. Location 4 is not
    // enabled here, which is what makes the constant emission in drawLitPass() apply.
    const GLsizei stride = 12 * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (int a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(GLuint(a));
        glVertexAttribPointer(GLuint(a), sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += size_t(sizes[a]) * sizeof(float);
    }
    glBindVertexArray(0);
    g.indexCount = int(m.indices.size());
    // Worked out once per upload, because the edge count is far too slow for every frame.
    // prepareItem() reads both this and the bounds for each item.
    g.side = closedSide(m);
    g.boundsMin = m.boundsMin();
    g.boundsMax = m.boundsMax();
}

// Returns the GPU copy of a mesh, uploading it when it is new, was replaced by another object, or
// has a new version. Whoever edits a mesh in place has to change its version, or the old copy goes
// on being drawn. The pointer must not be null, and the caller must look at `valid` before
// drawing.
GlRenderer::GpuMesh& GlRenderer::gpuMesh(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    // A different Mesh at a freed address shows as an expired source.
    const bool stale = g.source.expired() || g.source.lock() != mesh;
    if (stale || g.version != mesh->version) {
        g.source = mesh;
        g.version = mesh->version;
        upload(g, *mesh);
    }
    return g;
}

unsigned GlRenderer::gpuTexture(const std::shared_ptr<Texture>& tex) {
    if (!tex) return whiteTexture_;
    GpuTexture& g = textures_[tex.get()];
    const bool stale = g.source.expired() || g.source.lock() != tex;
    if (g.id && !stale && g.version == tex->version) return g.valid ? g.id : gpuTexture(standInTexture());
    g.source = tex;
    g.version = tex->version;
    const int maxSize = maxTextureSize_;
    const Texture& t = *tex;
    // GL reads width * height * 4 bytes from the array whatever its length, so the size must match
    // exactly: 64 x 32 needs 8192 bytes. The factors are widened first so that the product does
    // not overflow an int.
    g.valid = t.width > 0 && t.height > 0 && t.width <= maxSize && t.height <= maxSize &&
              t.pixels.size() == size_t(t.width) * size_t(t.height) * 4;
    // The name is made even for a texture that failed the check. The early return above recognises
    // a known entry by its id; without one the warning would be logged at each use.
    if (!g.id) glGenTextures(1, &g.id);
    if (!g.valid) {
        log_.warn("renderer: texture '" + t.name + "' cannot be used (" + std::to_string(t.width) + "x" +
                  std::to_string(t.height) + ", " + std::to_string(t.pixels.size()) + " bytes); drawn as a stand-in");
        return tex == standInTexture() ? whiteTexture_ : gpuTexture(standInTexture());
    }
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels.data());
    const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (t.smooth) {
        // Mipmaps are made from level 0, so this must follow the upload. The nearest filters of
        // the other branch read level 0 alone and need none.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return g.id;
}

// Draws one scene into the current frame; beginFrame() must have run. `items` is written to, since
// culling fills in each item's derived fields, and the lists and groups keep pointers into it, so
// it must not be resized during the call. frame_ likewise points at `s` and `lights`, which have
// to outlive the call.
void GlRenderer::drawScene(const FrameSetup& s, std::vector<DrawItem>& items, const std::vector<LightItem>& lights) {
    stats_ = {};
    frame_ = {};
    frame_.setup = &s;
    frame_.lights = &lights;
    frame_.viewProj = s.projection * s.view;
    // A negative determinant means the matrix swaps left and right, which reverses the winding
    // seen on screen; setCull() corrects for it.
    frame_.mirrored = glm::determinant(glm::mat3(frame_.viewProj)) < 0;
    cullToView(items);
    hideOccluded();
    // Each object gets the lights that reach it, those nearest in range first.
    for (DrawItem* it : opaque_) pickLights(*it, lights);
    for (DrawItem* it : transparent_) pickLights(*it, lights);
    // Sorting compares light sets, so the lights are picked before it. Batches merge neighbours in
    // the sorted list, so they are built after it, and they must be in the buffers before the
    // first depth draw.
    sortForDrawing();
    buildBatches();
    uploadBatches();
    pickShadowLight();
    drawShadowMap();
    // After the shadow map, which binds a framebuffer and viewport of its own; this puts the
    // camera's back.
    const bool scaled = bindSceneTarget(s.renderScale);
    clearOnly(s.clearColor);
    drawDepthPass();
    drawLitPass();
    drawTransparent();
    // The lit pass turned depth writes off and let equal depths through. The usual state is
    // restored for what comes next.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
    if (scaled) resolveSceneTarget();
}

bool GlRenderer::prepareItem(DrawItem& it, const Vector4 (&planes)[6]) {
    const GpuMesh* g = &gpuMesh(it.mesh);
    if (!g->valid) {
        it.mesh = standInMesh();
        it.texture = standInTexture();
        g = &gpuMesh(it.mesh);
    }
    const GpuMesh& gm = *g;
    const Vector3 localCentre = (gm.boundsMin + gm.boundsMax) * 0.5f;
    // The centre of the mesh's box, moved into the world. It also serves as the item's position
    // when lights are picked.
    it.centre = Vector3(it.model * Vector4(localCentre, 1));
    const float scale = std::max({glm::length(Vector3(it.model[0])), glm::length(Vector3(it.model[1])),
                                  glm::length(Vector3(it.model[2]))});
    // Half the box's diagonal times the largest axis scale, so the sphere still covers an unevenly
    // scaled object. A unit cube scaled by (1, 2, 1) gets 0.866 * 2 = 1.732.
    it.radius = glm::length(gm.boundsMax - gm.boundsMin) * 0.5f * scale;
    // An inside-out box, so the first corner replaces both ends. Running all eight corners through
    // the matrix keeps the box right under rotation.
    it.worldMin = Vector3(1e30f);
    it.worldMax = Vector3(-1e30f);
    for (int k = 0; k < 8; ++k) {
        const Vector3 w = Vector3(it.model * Vector4(boxCorner(gm.boundsMin, gm.boundsMax, k), 1));
        it.worldMin = glm::min(it.worldMin, w);
        it.worldMax = glm::max(it.worldMax, w);
    }
    // The sphere first, then the box: a long garden wall's sphere reaches into any view.
    for (const auto& p : planes) {
        const Vector3 n(p);
        // The box corner that lies farthest along the plane's normal. If even this one is behind
        // the plane, the whole box is.
        const Vector3 far(n.x > 0 ? it.worldMax.x : it.worldMin.x, n.y > 0 ? it.worldMax.y : it.worldMin.y,
                          n.z > 0 ? it.worldMax.z : it.worldMin.z);
        if (glm::dot(n, it.centre) + p.w < -it.radius || glm::dot(n, far) + p.w < 0) return false;
    }
    const FrameSetup& s = *frame_.setup;
    it.viewDepth = (s.view * Vector4(it.centre, 1)).z;
    // Distance to the surface of the sphere, 0 when the camera is within it. hideOccluded() uses
    // it to take the nearest occluders first.
    it.viewDistance = std::max(glm::length(it.centre - s.cameraPosition) - it.radius, 0.0f);
    // A model matrix that mirrors turns the winding round, so outward becomes inward. 0, meaning
    // both sides are drawn, stays 0.
    it.side = glm::determinant(glm::mat3(it.model)) < 0 ? -gm.side : gm.side;
    it.textureId = gpuTexture(it.texture);
    it.vao = gm.vao;
    it.indexCount = gm.indexCount;
    return true;
}

void GlRenderer::cullToView(std::vector<DrawItem>& items) {
    // Frustum planes from the combined matrix (rows of its transpose), for sphere culling.
    const Matrix4 m = glm::transpose(frame_.viewProj);
    // In GL clip space a point is in view when x, y and z lie between -w and w. So each plane is
    // the w row plus or minus one axis row: left, right, bottom, top, near and far, with the
    // inside positive.
    Vector4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Unit normals make the plane equation give real distances, which the comparison with the
    // sphere's radius needs. The lower bound avoids a division by zero.
    for (auto& p : planes) p /= std::max(glm::length(Vector3(p)), 1e-8f);
    opaque_.clear();
    transparent_.clear();
    opaque_.reserve(items.size());
    for (DrawItem& it : items) {
        if (!prepareItem(it, planes)) {
            ++stats_.culled;
            continue;
        }
        (it.transparent ? transparent_ : opaque_).push_back(&it);
    }
}

void GlRenderer::hideOccluded() {
    // Objects wholly behind the big walls, floors and ceilings in view are left out: in a house most
    // of what is in the frustum lies in other rooms.
    if (opaque_.empty()) return;
    // Nearest first, so the far ones already behind them need not be drawn in.
    std::vector<const DrawItem*> occluders;
    // Transparent items are not in this list, so nothing is hidden behind glass, though they can
    // be hidden themselves below.
    for (const DrawItem* it : opaque_)
        if (it->radius >= kOccluderRadius && it->mesh->indices.size() <= kOccluderIndices) occluders.push_back(it);
    std::sort(occluders.begin(), occluders.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->viewDistance < b->viewDistance; });
    // The occlusion buffer is used in this order: begin, add the occluders, finish, and only then
    // ask for visibility.
    occlusion_.begin(frame_.viewProj, width_, height_);
    for (const DrawItem* it : occluders)
        if (occlusion_.worthAdding(it->worldMin, it->worldMax))
            occlusion_.addOccluder(it->model, *it->mesh, it->side, frame_.setup->cameraPosition);
    occlusion_.finish();
    auto hidden = [&](const DrawItem* it) {
        if (occlusion_.visible(it->worldMin, it->worldMax)) return false;
        ++stats_.hidden;
        return true;
    };
    // hidden() counts what it removes, so each item must be tested once; remove_if does just that.
    opaque_.erase(std::remove_if(opaque_.begin(), opaque_.end(), hidden), opaque_.end());
    transparent_.erase(std::remove_if(transparent_.begin(), transparent_.end(), hidden), transparent_.end());
}

namespace {
// A plain comparison of the index lists is enough, because pickLights() leaves each list sorted:
// the same set has the same sequence.
bool sameLights(const DrawItem* a, const DrawItem* b) {
    return std::equal(a->lights, a->lights + a->lightCount, b->lights, b->lights + b->lightCount);
}
}  // namespace

void GlRenderer::sortForDrawing() {
    // Opaque ones grouped into as few draws as there are textures, light sets and sidedness; their
    // order no longer matters once the depth pass has run. Far first for blending.
    std::sort(opaque_.begin(), opaque_.end(), [&](const DrawItem* a, const DrawItem* b) {
        // Closed meshes must come first. drawDepthOnly() counts on it when it takes the start of
        // the batch buffer as closed and the rest as open.
        if ((a->side != 0) != (b->side != 0)) return a->side != 0;
        if (a->textureId != b->textureId) return a->textureId < b->textureId;
        if (!sameLights(a, b))
            return std::lexicographical_compare(a->lights, a->lights + a->lightCount, b->lights,
                                                b->lights + b->lightCount);
        return a->viewDepth < b->viewDepth;
    });
    std::sort(transparent_.begin(), transparent_.end(), [](auto* a, auto* b) { return a->viewDepth > b->viewDepth; });
}

// Adds one object to the shared buffers with its transform, texture offset, colour and emission
// worked into the vertices. That is what lets objects with different materials and positions share
// one draw.
void GlRenderer::appendToBatch(const DrawItem& it) {
    const Mesh& m = *it.mesh;
    // The object's first vertex number, which turns its own indices into ones for the shared
    // buffer: with 24 vertices (360 floats) already there, index 5 becomes 29.
    const auto base = uint32_t(batchVerts_.size() / kBatchFloats);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    // Their length may change; the fragment shader normalises them.
    const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(it.model)));
    const Color& mc = it.color;
    // Read with bounds checks: the data may have been edited since it was checked, without a new
    // version.
    const size_t count = m.positions.size();
    for (size_t i = 0; i < count; ++i) {
        const Vector3 p = Vector3(it.model * Vector4(m.positions[i], 1));
        const Vector3 nr = normalMat * (i < m.normals.size() ? m.normals[i] : Vector3(0, 1, 0));
        Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2(0);
        uv = uv * Vector2(it.texST.x, it.texST.y) + Vector2(it.texST.z, it.texST.w);
        const Color vc = i < m.colors.size() ? m.colors[i] : Color();
        batchVerts_.insert(batchVerts_.end(), {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, mc.r * vc.r, mc.g * vc.g,
                                               mc.b * vc.b, mc.a * vc.a, it.emission.r, it.emission.g, it.emission.b});
    }
    // Leaves out trailing indices that make no whole triangle: 7 indices give 6.
    const size_t whole = m.indices.size() / 3 * 3;
    const bool flip = it.side < 0;
    for (size_t k = 0; k < whole; k += 3)
        for (size_t c = 0; c < 3; ++c) {
            // Reading the corners of an inward wound mesh as 2, 1, 0 turns it outward, so a single
            // front face setting fits the whole batch.
            const uint32_t i = m.indices[k + (flip ? 2 - c : c)];
            // An index past the vertices falls back on the object's first one instead of reaching
            // into a neighbour's part of the buffer.
            batchIndices_.push_back(base + (i < count ? i : 0));
        }
}

void GlRenderer::buildBatches() {
    // Small meshes go into one vertex buffer in world space, built on the CPU: the software rasteriser
    // pays far more per draw than per vertex. Closed ones are wound outward so their back faces can
    // be culled. Big meshes are drawn from their own GPU copy.
    groups_.clear();
    batchVerts_.clear();
    batchIndices_.clear();
    // Each round makes one group: either a single big mesh or the longest run of small ones that
    // agree in texture, lights and sidedness. A big mesh in the middle of a run splits it in two.
    for (size_t i = 0; i < opaque_.size();) {
        DrawItem* it = opaque_[i];
        BatchGroup g;
        g.cull = it->side != 0;
        // Points into opaque_, so that list must stay as it is until the lit pass is over.
        g.items = &opaque_[i];
        if (it->mesh->positions.size() > kBatchMaxVertices) {
            g.big = it;
            g.itemCount = 1;
            groups_.push_back(g);
            ++i;
            continue;
        }
        // The group's range in the index buffer starts here. The ranges follow one another without
        // gaps, on which drawDepthOnly() relies.
        g.first = batchIndices_.size();
        g.lowVertex = uint32_t(batchVerts_.size() / kBatchFloats);
        const size_t start = i;
        while (i < opaque_.size()) {
            DrawItem* n = opaque_[i];
            if (n->mesh->positions.size() > kBatchMaxVertices || n->textureId != it->textureId ||
                (n->side != 0) != g.cull || !sameLights(n, it))
                break;
            appendToBatch(*n);
            ++i;
        }
        g.count = batchIndices_.size() - g.first;
        g.highVertex = uint32_t(batchVerts_.size() / kBatchFloats);
        // Turns the end of the range into the number of its last vertex, as glDrawRangeElements
        // takes both ends inclusive: a first group of 48 vertices runs from 0 to 47. The test
        // guards a group that added no vertices.
        g.highVertex = g.highVertex > g.lowVertex ? g.highVertex - 1 : g.lowVertex;
        g.itemCount = i - start;
        groups_.push_back(g);
    }
}

void GlRenderer::uploadBatches() {
    // Nothing small is in view; big meshes are drawn from their own buffers.
    if (batchIndices_.empty()) return;
    // Binding the vertex array also binds the batch index buffer to its target. The vertex buffer
    // is not part of that state and has to be bound by itself.
    glBindVertexArray(batchVao_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
    // On a software rasteriser the buffers keep their storage from frame to frame and only grow:
    // new storage every frame costs fresh pages to fault in. A GPU may still be reading last
    // frame's, so there the storage is renewed (same size) before it is written.
    auto fill = [this](GLenum target, size_t bytes, const void* data, size_t& capacity) {
        if (bytes > capacity || !software_) {
            capacity = std::max(bytes, capacity * 2);
            glBufferData(target, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(target, 0, GLsizeiptr(bytes), data);
    };
    fill(GL_ARRAY_BUFFER, batchVerts_.size() * sizeof(float), batchVerts_.data(), batchVboBytes_);
    fill(GL_ELEMENT_ARRAY_BUFFER, batchIndices_.size() * sizeof(uint32_t), batchIndices_.data(), batchEboBytes_);
}

// Sets which winding counts as the front. Whether front or back faces are dropped is up to
// glCullFace in the calling pass, so the same groups work for the camera and for the shadow map.
void GlRenderer::setCull(const BatchGroup& g, bool mirrored) {
    if (!g.cull) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    // Outward faces wind counter-clockwise on screen when the matrix mirrors, clockwise otherwise.
    // Batched meshes were turned outward; one drawn on its own keeps its winding.
    const bool flip = mirrored != (g.big && g.big->side < 0);
    glFrontFace(flip ? GL_CCW : GL_CW);
}

// Draws the opaque groups with the depth program and returns the number of draws and triangles.
// The caller sets the framebuffer, the depth state and the face to cull; uploadBatches() must have
// run.
std::pair<int, int> GlRenderer::drawDepthOnly(const Matrix4& viewProj, bool mirrored) {
    const Matrix4 identity(1);
    int draws = 0, triangles = 0;
    glUseProgram(depthProgram_);
    glUniformMatrix4fv(depthViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    // Batched ranges lie one after another in the buffer, closed ones first: one draw per kind.
    size_t closedEnd = 0;
    // Ends up as the end of the last closed batch. With closed batches of 300 and 120 indices and
    // an open one of 60, the first draw covers 0 to 420 and the second 420 to 480. Textures and
    // lights do not matter for depth, so all the groups of a kind go together.
    for (const BatchGroup& g : groups_)
        if (!g.big && g.cull) closedEnd = g.first + g.count;
    BatchGroup closed, open;
    closed.cull = true;
    for (const auto& [g, first, count] : {std::tuple{&closed, size_t(0), closedEnd},
                                          std::tuple{&open, closedEnd, batchIndices_.size() - closedEnd}}) {
        if (!count) continue;
        setCull(*g, mirrored);
        // Batched vertices are in world space already.
        glUniformMatrix4fv(depthModel_, 1, GL_FALSE, glm::value_ptr(identity));
        glBindVertexArray(batchVao_);
        // With an index buffer bound, the pointer argument is a byte offset into it: index 420 is
        // byte 1680.
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(uint32_t)));
        ++draws;
        triangles += int(count / 3);
    }
    for (const BatchGroup& g : groups_) {
        if (!g.big) continue;
        setCull(g, mirrored);
        glUniformMatrix4fv(depthModel_, 1, GL_FALSE, glm::value_ptr(g.big->model));
        glBindVertexArray(g.big->vao);
        glDrawElements(GL_TRIANGLES, g.big->indexCount, GL_UNSIGNED_INT, nullptr);
        ++draws;
        triangles += g.big->indexCount / 3;
    }
    return {draws, triangles};
}

// Finds the first spot light that casts shadows and the matrix that takes a world position into
// its shadow map. shadowLight stays -1 when shadows are off, nothing opaque is in view or no light
// qualifies, and the later steps then leave shadows out.
void GlRenderer::pickShadowLight() {
    frame_.shadowLight = -1;
    if (shadowQuality_ == ShadowQuality::Off || groups_.empty()) return;
    const std::vector<LightItem>& lights = *frame_.lights;
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i].type == 2 && lights[i].shadows) {
            frame_.shadowLight = int(i);
            break;
        }
    if (frame_.shadowLight < 0) return;
    const LightItem& l = lights[size_t(frame_.shadowLight)];
    const Vector3 dir = glm::normalize(l.direction);
    // The view matrix needs an up vector that is not parallel to the direction, so a light
    // pointing almost straight up or down uses the x axis.
    const Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    // The cone's full angle with a little room, so its soft edge does not meet the map's border.
    const float halfAngle = std::acos(std::clamp(l.cosOuter, -1.0f, 1.0f));
    // A cone with a half angle of 30 degrees gives 1.047 + 0.1 = 1.147 radians. The cap at 3 stays
    // below pi, where a perspective projection breaks down.
    const float fov = std::min(2.0f * halfAngle + 0.1f, 3.0f);
    const Matrix4 view = glm::lookAtRH(l.position, l.position + dir, up);
    const Matrix4 projection = glm::perspectiveRH_NO(fov, 1.0f, 0.05f, std::max(l.range, 0.1f));
    // From clip space to the map's texture coordinates and depth, both 0..1.
    const Matrix4 toTexture = glm::translate(Matrix4(1), Vector3(0.5f)) * glm::scale(Matrix4(1), Vector3(0.5f));
    // Read from right to left: world to light, light to clip space, clip space to 0..1.
    frame_.shadowMatrix = toTexture * projection * view;
}

void GlRenderer::releaseShadowTarget() {
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTex_) glDeleteTextures(1, &shadowTex_);
    shadowFbo_ = shadowTex_ = 0;
    shadowSize_ = 0;
}

// Makes sure a depth texture of this size exists with a framebuffer around it. A matching one is
// kept from the frame before; otherwise the new one is left bound.
bool GlRenderer::makeShadowTarget(int size) {
    if (shadowFbo_ && shadowSize_ == size) return true;
    releaseShadowTarget();
    shadowSize_ = size;
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared in the sampler and filtered: each look-up is already a 2 x 2 blend of lit and shadowed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Look-ups just past the border repeat the edge texel rather than wrapping round to the
    // opposite side of the map.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader reads the map through a sampler2DShadow, which needs a texture in comparison
    // mode. The result is 1 where the point's depth is not beyond the stored one, so lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so drawing and reading colour are switched off for this
    // framebuffer; GL 3.3 could call it incomplete otherwise.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log_.error("renderer: the shadow map of " + std::to_string(size) + "x" + std::to_string(size) +
                   " is incomplete; drawn without shadows");
        releaseShadowTarget();
        // With the quality off, pickShadowLight() picks no light in later frames, so neither the
        // attempt nor the message is repeated.
        shadowQuality_ = ShadowQuality::Off;
        return false;
    }
    return true;
}

void GlRenderer::drawShadowMap() {
    if (frame_.shadowLight < 0) return;
    if (!makeShadowTarget(shadowQuality_ == ShadowQuality::Full ? 1024 : 512)) {
        // Without a map the light must stop counting as the shadowing one, or useLights() would
        // choose a shader that samples it.
        frame_.shadowLight = -1;
        return;
    }
    // What the camera sees is what can shadow what it sees: the flashlight is held beside the eye,
    // so anything hidden from the camera could only shadow surfaces hidden as well.
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    // Depth writes have to be on before the clear, which would skip the depth buffer otherwise.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The far sides of closed meshes go into the map, and everything a little deeper still, so lit
    // faces never shadow themselves.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    const Matrix4 toTexture = glm::translate(Matrix4(1), Vector3(0.5f)) * glm::scale(Matrix4(1), Vector3(0.5f));
    // shadowMatrix ends in texture space, but drawing needs clip space, so the last step is
    // undone. toTexture must therefore be the same matrix as in pickShadowLight().
    const Matrix4 lightViewProj = glm::inverse(toTexture) * frame_.shadowMatrix;
    const bool mirrored = glm::determinant(glm::mat3(lightViewProj)) < 0;
    std::tie(stats_.shadowDraws, stats_.shadowTriangles) = drawDepthOnly(lightViewProj, mirrored);
    // The offset, the culled face and the colour mask are put back; left as they are, they would
    // shift or blank the passes that follow.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderer::drawDepthPass() {
    // No shading, just the nearest surface of every pixel.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    // With colour masked, pixels that no surface covers keep the clear colour, and the lit pass
    // fills in the others.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_LESS);
    std::tie(stats_.depthDraws, stats_.depthTriangles) = drawDepthOnly(frame_.viewProj, frame_.mirrored);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // A software rasteriser's threads fill in the depth while this thread prepares the lit pass (10 to
    // 20 % of a house frame on llvmpipe). A tiled GPU would write its tiles out and read them back.
    if (software_ && !groups_.empty()) glFlush();
}

// Binds the shader variant for this mix of lights and points u_ at its uniform locations. Must run
// before any lit uniform is set, because glUniform writes to the program in use.
void GlRenderer::useLitProgram(int spots, int points, int dirs, bool shadowed) {
    const int taps = !shadowed ? 0 : (shadowQuality_ == ShadowQuality::Full ? 4 : 1);
    LitProgram& p = litProgram(frame_.seeThrough, spots, points, dirs, taps);
    if (&p == frame_.program) return;
    frame_.program = &p;
    u_ = p.u;
    glUseProgram(p.id);
    // Uniform values stay with their program, so a variant that was already used this frame has
    // the camera, fog and shadow values. The stamp moves on in beginFrame() alone, so one
    // FrameSetup holds for the whole frame.
    if (p.frame == frames_) return;
    p.frame = frames_;
    const FrameSetup& s = *frame_.setup;
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(frame_.viewProj));
    glUniform3f(u_.ambient, s.ambient.r, s.ambient.g, s.ambient.b);
    glUniform3f(u_.camPos, s.cameraPosition.x, s.cameraPosition.y, s.cameraPosition.z);
    glUniform4f(u_.fog, float(s.fogMode), s.fogDensity, s.fogStart, s.fogEnd);
    glUniform3f(u_.fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
    glUniform1f(u_.brightness, s.brightness);
    if (taps) {
        glUniformMatrix4fv(u_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(frame_.shadowMatrix));
        glUniform2f(u_.shadowTexel, 1.0f / float(shadowSize_), 1.0f / float(shadowSize_));
    }
}

// Sends the item's lights in the order the shader expects and binds the variant for their counts.
// With lights 0 (directional), 3 (point), 5 (spot) and 7 (the shadowing spot) the order becomes 7,
// 5, 3, 0 and the counts are 2 spots, 1 point and 1 directional.
void GlRenderer::useLights(const DrawItem& it) {
    const std::vector<LightItem>& lights = *frame_.lights;
    const int count = it.lightCount;
    Vector4 lp[kMaxLights], ld[kMaxLights], lc[kMaxLights], lk[kMaxLights];
    int kinds[3] = {0, 0, 0};  // spot, point, directional
    int n = 0;
    // The shadowing spot light goes first: the shader looks up its map for the first spot only.
    bool shadowed = false;
    int order[kMaxLights];
    int ordered = 0;
    for (int i = 0; i < count; ++i)
        if (int(it.lights[i]) == frame_.shadowLight) {
            order[ordered++] = i;
            shadowed = true;
        }
    for (const int type : {2, 1, 0})
        for (int i = 0; i < count; ++i)
            if (lights[it.lights[i]].type == type && int(it.lights[i]) != frame_.shadowLight) order[ordered++] = i;
    for (int k = 0; k < ordered; ++k) {
        const LightItem& l = lights[it.lights[order[k]]];
        const int type = l.type;
        // Types are 2 for spot, 1 for point and 0 for directional, so this fills kinds in the
        // order of the shader's blocks.
        ++kinds[2 - type];
        lp[n] = Vector4(l.position, 0);
        // The shader multiplies the squared distance by this to get x, which reaches 1 at the
        // range. With range 10 it is 0.01; at distance 5, x is 0.25 and the falloff 0.9375 squared
        // / (1 + 2), about 0.29, and at distance 10 it is 0.
        lc[n] = Vector4(l.color, type == 0 ? 0.0f : 1.0f / std::max(l.range * l.range, 1e-6f));
        // The shader reads the cone cosines for spot lights alone. The fillers -3 and -2 lie below
        // any cosine, so they could not cut off a light.
        ld[n] = Vector4(l.direction, type == 2 ? l.cosOuter : -3.0f);
        lk[n] = Vector4(type == 2 ? l.cosInner : -2.0f, 0, 0, 0);
        ++n;
    }
    stats_.lightsUsed += n;
    useLitProgram(kinds[0], kinds[1], kinds[2], shadowed);
    // With no lights the arrays hold nothing, and the unlit variant does not declare them either.
    if (n) {
        glUniform4fv(u_.lightPos, GLsizei(n), glm::value_ptr(lp[0]));
        glUniform4fv(u_.lightDir, GLsizei(n), glm::value_ptr(ld[0]));
        glUniform4fv(u_.lightColor, GLsizei(n), glm::value_ptr(lc[0]));
        glUniform4fv(u_.lightCone, GLsizei(n), glm::value_ptr(lk[0]));
    }
}

void GlRenderer::bindTexture(unsigned id) {
    // Skips a bind that would change nothing. gpuTexture() and makeShadowTarget() bind without
    // updating boundTexture, which works because drawScene() calls them before the lit pass binds
    // its first texture.
    if (id != frame_.boundTexture) glBindTexture(GL_TEXTURE_2D, frame_.boundTexture = id);
}

void GlRenderer::drawOwnMesh(DrawItem& it) {
    // A big mesh, or a see-through one, is drawn from its cached GPU copy with its own material.
    useLights(it);
    const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(it.model)));
    // These go to the program useLights() has just bound. In contrast to a batch, the vertices are
    // still in the mesh's own space, so the real matrices and material are sent.
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(it.model));
    glUniformMatrix3fv(u_.normalMat, 1, GL_FALSE, glm::value_ptr(normalMat));
    glUniform4f(u_.texST, it.texST.x, it.texST.y, it.texST.z, it.texST.w);
    setColor(u_.color, it.color);
    glUniform3f(u_.emission, it.emission.r, it.emission.g, it.emission.b);
    bindTexture(it.textureId);
    glBindVertexArray(it.vao);
    glDrawElements(GL_TRIANGLES, it.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawn;
    ++stats_.batches;
    stats_.triangles += it.indexCount / 3;
}

void GlRenderer::drawLitPass() {
    // Only the surface the depth pass kept is shaded.
    glDepthFunc(GL_LEQUAL);
    // The depth buffer is complete already. Keeping writes off also serves the transparent pass,
    // which inherits this state.
    glDepthMask(GL_FALSE);
    glVertexAttrib3f(4, 0, 0, 0);  // no per-vertex emission outside batches
    if (frame_.shadowLight >= 0) {
        // Unit 1 is where litProgram() pointed uShadowMap. Unit 0 is made active again because
        // bindTexture() binds to the active unit.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTex_);
        glActiveTexture(GL_TEXTURE0);
    }
    const Matrix4 identity(1);
    const glm::mat3 identity3(1);
    for (const BatchGroup& g : groups_) {
        setCull(g, frame_.mirrored);
        if (g.big) {
            drawOwnMesh(*g.big);
            continue;
        }
        // The items of a group share their texture and lights, so the first one speaks for all.
        useLights(*g.items[0]);
        // Neutral values: appendToBatch() has already worked position, normal, texture offset,
        // colour and emission into the vertices, and sending them again would apply them twice.
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix3fv(u_.normalMat, 1, GL_FALSE, glm::value_ptr(identity3));
        glUniform4f(u_.texST, 1, 1, 0, 0);
        glUniform4f(u_.color, 1, 1, 1, 1);
        glUniform3f(u_.emission, 0, 0, 0);
        bindTexture(g.items[0]->textureId);
        glBindVertexArray(batchVao_);
        // The vertex range is a promise to the driver that no index lies outside it, so lowVertex
        // and highVertex must cover the group exactly or generously.
        glDrawRangeElements(GL_TRIANGLES, g.lowVertex, g.highVertex, GLsizei(g.count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(g.first * sizeof(uint32_t)));
        stats_.drawn += int(g.itemCount);
        ++stats_.batches;
        stats_.triangles += int(g.count / 3);
    }
    // Off for the transparent pass, where the SEE_THROUGH shader drops the faces turned away.
    glDisable(GL_CULL_FACE);
}

// Blends the transparent items, sorted far to near, over the lit scene. It relies on what
// drawLitPass() leaves: depth is tested, so opaque surfaces cover the glass, but not written, so
// panes do not hide one another.
void GlRenderer::drawTransparent() {
    if (transparent_.empty()) return;
    // A see-through box shows only its near side, as one layer of glass.
    frame_.seeThrough = true;
    glEnable(GL_BLEND);
    // Colour is mixed by the source's alpha: 0.25 takes a quarter of the new colour and three
    // quarters of the old. Alpha has factors of its own, so over an opaque pixel it stays 0.25 +
    // 0.75 * 1 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (DrawItem* it : transparent_) drawOwnMesh(*it);
    glDisable(GL_BLEND);
}

void GlRenderer::resolveSceneTarget() {
    // Up to the frame's size, smoothed; the interface is then drawn over it at full size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, sceneWidth_, sceneHeight_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Binds the frame for both reading and drawing, so drawOverlay() goes into it at full size.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

// Keeps at most kMaxLights lights whose reach touches the item's sphere. Point and spot lights
// compete by distance relative to range: one at 4 of 10 scores 0.4 and comes before one at 3 of 5,
// which scores 0.6.
void GlRenderer::pickLights(DrawItem& it, const std::vector<LightItem>& lights) {
    struct Pick {
        uint16_t index;
        float score;
    };
    // One slot more than can be kept, as the place where a candidate for a full list starts.
    Pick picks[kMaxLights + 1];
    int n = 0;
    // The index is stored in 16 bits, so lights beyond that are not considered.
    for (size_t i = 0; i < lights.size() && i < 0xffff; ++i) {
        const LightItem& l = lights[i];
        float score = -1.0f;  // directional: always in reach, first
        if (l.type != 0) {
            const float d = glm::length(l.position - it.centre);
            if (d >= l.range + it.radius) continue;
            score = d / std::max(l.range, 1e-3f);
        }
        // Insertion into a short sorted list; the farthest falls off the end.
        int k = n < kMaxLights ? n++ : kMaxLights;
        picks[k] = {uint16_t(i), score};
        // Moves the new light forward past worse ones. When the list is full it starts in the
        // spare ninth slot, and whichever light ends up there is the one left out. Equal scores do
        // not swap, so the earlier light keeps its place.
        for (; k > 0 && picks[k].score < picks[k - 1].score; --k) std::swap(picks[k], picks[k - 1]);
    }
    it.lightCount = n;
    for (int i = 0; i < n; ++i) it.lights[i] = picks[i].index;
    // The same set in index order, so objects in reach of the same lights share one draw.
    std::sort(it.lights, it.lights + n);
}

// Draws the interface quads over the finished frame in list order, with (0, 0) at the bottom left.
// visibleQuads_ points into `list`, so its contents mean nothing after the call.
void GlRenderer::drawOverlay(const OverlayDrawList& list) {
    // Quads with no alpha leave the frame as it was (invisible touch areas, overlays faded out), but
    // each would still cost a blended pass over its area: a full-screen one costs more than a clear.
    visibleQuads_.clear();
    for (const OverlayQuad& q : list.quads) {
        if (q.color.a > 0)
            visibleQuads_.push_back(&q);
        else
            gpuTexture(q.texture);  // uploaded now, so fading in does not stall on it
    }
    if (visibleQuads_.empty()) return;
    // Later quads simply cover earlier ones and the scene. The depth left by the scene must not
    // cut into them, nor culling drop a quad whose corners are given the other way round.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(overlayProgram_);
    glUniform2f(overlayScreen_, float(width_), float(height_));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);

    // Runs of quads with the same texture go out in one draw, keeping their order.
    const auto& quads = visibleQuads_;
    size_t i = 0;
    while (i < quads.size()) {
        // Runs are told apart by the texture's address. Null is a value like any other here:
        // untextured quads form runs as well and get the white texel.
        const Texture* tex = quads[i]->texture.get();
        size_t j = i;
        overlayVerts_.clear();
        for (; j < quads.size() && quads[j]->texture.get() == tex; ++j) {
            const OverlayQuad& q = *quads[j];
            const Color& c = q.color;
            const float x0 = q.min.x, y0 = q.min.y, x1 = q.max.x, y1 = q.max.y;
            const float u0 = q.uvMin.x, v0 = q.uvMin.y, u1 = q.uvMax.x, v1 = q.uvMax.y;
            // Two triangles that share the diagonal from (x0, y0) to (x1, y1), as position,
            // texture coordinates and colour for each corner.
            const float quad[6][8] = {{x0, y0, u0, v0, c.r, c.g, c.b, c.a}, {x1, y0, u1, v0, c.r, c.g, c.b, c.a},
                                      {x1, y1, u1, v1, c.r, c.g, c.b, c.a}, {x0, y0, u0, v0, c.r, c.g, c.b, c.a},
                                      {x1, y1, u1, v1, c.r, c.g, c.b, c.a}, {x0, y1, u0, v1, c.r, c.g, c.b, c.a}};
            for (const auto& v : quad) overlayVerts_.insert(overlayVerts_.end(), v, v + 8);
        }
        // The argument is worked out first, so a texture uploaded here has its own bind replaced
        // by the one that counts.
        glBindTexture(GL_TEXTURE_2D, gpuTexture(quads[i]->texture));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(overlayVerts_.size() * sizeof(float)), overlayVerts_.data(),
                     GL_STREAM_DRAW);
        // Eight floats make a vertex: three quads are 144 floats and so 18 vertices.
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(overlayVerts_.size() / 8));
        i = j;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Copies the frame to the window's framebuffer, stretched if the sizes differ. Swapping the
// window's buffers is left to the caller. The renderer's own frame is bound again afterwards, so
// it can still be drawn into or read.
void GlRenderer::blitToDefault(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

// Copies the frame's pixels out, four bytes each, with the bottom row first as GL delivers them.
// Before the first beginFrame() there is nothing to read: the result is false and the arguments
// are left alone.
bool GlRenderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!framed_ || !fbo_) return false;
    width = width_;
    height = height_;
    rgba.resize(size_t(width_) * size_t(height_) * 4);
    // Read from the renderer's own target rather than the window, so the result does not depend on
    // blitToDefault() having run. The call waits until the GPU has finished drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The frame is shown opaque whatever the blending left in alpha.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace hex
