/*
 * GLSL sources for drawing meshes, the sky, effects and the UI, and for showing or darkening a
 * finished picture. A vertex source hands its outputs to a fragment source by name, so the two
 * sides must change together, and the attribute locations must match the vertex arrays set up in
 * C++. Meshes and effects compute fog from the same depth and the same squared curve, so they fade
 * alike at equal distance.
 */
#include "platform/render/ShaderSource.h"

namespace eng::ShaderSource {

// The UI program may be built with TINT. Each mesh program is prefixed with "#version 330 core" and one of LIT, TOON, UNLIT or WATER.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform float uTime;
uniform vec4 uWave;  // height, length, speed, foam
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out float vHeight;
out float vDepth;  // along the camera's forward: linear in the world, so it interpolates exactly

#ifdef WATER
// Three travelling sines; their shares add to one, so crests reach uWave.x.
float waves(vec2 p) {
    float k = 6.2831853 / max(uWave.y, 0.01);
    float c = uWave.z;
    float h = 0.5 * sin(k * dot(p, vec2(0.80, 0.60)) - k * c * uTime);
    h += 0.3 * sin(1.59 * k * dot(p, vec2(-0.45, 0.89)) - 1.59 * k * c * 0.8 * uTime + 1.3);
    h += 0.2 * sin(0.58 * k * dot(p, vec2(0.97, -0.24)) - 0.58 * k * c * 1.2 * uTime + 2.1);
    return h;
}
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
#ifdef WATER
    float h = waves(world.xz);
    world.y += h * uWave.x;
    vHeight = h;
#else
    vHeight = 0.0;
#endif
    vWorld = world.xyz;
    vDepth = dot(world.xyz - uCameraPos, uCameraForward);
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProj * world;
}
)";

// Fog squares its share: over a range of 10 to 50, depth 30 gives 0.5 and mixes in 0.25. WATER
// takes a flat normal from the screen derivatives of the position, because the waves move vertices
// without turning their normals. Its foam starts at height 1 - 2 * uWave.w, so 0.25 covers heights
// from 0.5 up. TOON has three steps of light: with a shadow brightness of 0.4 the middle one is
// 0.4 + 0.6 * 0.45 = 0.67. Back faces flip their normal, so both sides of a surface are lit.
const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vHeight;
in float vDepth;

uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform float uTextured;     // 0: no texture to look up (most models paint with vertex colours)
uniform vec3 uLightDir;      // toward the light
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;      // start, end of the fog by depth; none when end <= start
uniform vec3 uRimColor;
uniform vec3 uRimParams;     // strength, power, shadow brightness
uniform vec4 uDeepColor;
uniform vec4 uCrestColor;
uniform vec4 uWave;
uniform vec3 uHorizonColor;
uniform vec3 uSunColor;

out vec4 fragColor;

vec3 fogged(vec3 color) {
    if (uFogRange.y <= uFogRange.x) return color;
    float f = clamp((vDepth - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    return mix(color, uFogColor, f * f);
}

vec3 ambient(vec3 n) {
    return mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
}

void main() {
    // Pictures are stored top row first; mesh uvs count v from the bottom.
    vec4 albedo = uColor * vColor;
    if (uTextured > 0.5) albedo *= texture(uMainTex, vec2(vUv.x, 1.0 - vUv.y));
    vec3 view = normalize(uCameraPos - vWorld);
#if defined(UNLIT)
    vec3 color = albedo.rgb;
#elif defined(WATER)
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (n.y < 0.0) n = -n;
    float t = clamp(vHeight * 0.5 + 0.5, 0.0, 1.0);
    vec3 base = mix(uDeepColor.rgb, uCrestColor.rgb, t * t) * albedo.rgb;
    float diffuse = max(dot(n, uLightDir), 0.0);
    base *= 0.78 + 0.32 * diffuse;
    float grazing = 1.0 - max(dot(n, view), 0.0);
    grazing *= grazing;
    vec3 color = mix(base, uHorizonColor, grazing * grazing * 0.55);
    // A hard glint where the facet mirrors the sun: cos^90 above 0.55, said without the power.
    color += uSunColor * step(0.99338, dot(n, normalize(uLightDir + view))) * 0.55;
    float foamLine = 1.0 - 2.0 * uWave.w;
    color = mix(color, vec3(0.93, 0.98, 1.0), step(foamLine, vHeight) * 0.55);
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float d = dot(n, uLightDir);
#if defined(TOON)
    float band = d > 0.35 ? 1.0 : (d > -0.1 ? mix(uRimParams.z, 1.0, 0.45) : uRimParams.z);
    vec3 color = albedo.rgb * (ambient(n) * 0.55 + uLightColor * band * 0.62);
    float rim = pow(1.0 - max(dot(n, view), 0.0), uRimParams.y);
    color += uRimColor * step(0.45, rim) * uRimParams.x;
#else
    vec3 color = albedo.rgb * (ambient(n) + uLightColor * max(d, 0.0) * 0.7);
#endif
#endif
    fragColor = vec4(fogged(color), albedo.a);
}
)";

// Takes no attributes: vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3),
// whose triangle contains the whole screen square. Setting z equal to w makes the depth exactly 1
// after the divide, so the depth test must accept equal values. Forward is +z here, so the middle
// of the screen looks along the rotation's third column.
const char* const kSkyVertex = R"(
uniform mat3 uViewToWorld;  // the camera's rotation
uniform vec2 uHalfExtent;   // half the view at depth 1; zero for an orthographic camera
out vec3 vDirection;
void main() {
    // One triangle that covers the screen, on the far plane. The view ray is linear across the
    // screen before it is normalised, so the corners' rays interpolate exactly.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vDirection = uViewToWorld * vec3(p * uHalfExtent, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Both halves meet in the horizon colour at dir.y = 0, so no seam shows. The ground colour is
// complete at dir.y = -1/6, about 10 degrees below the horizon. The glow is s^24, built by
// multiplying: s = 0.95 gives 0.29, of which 0.30 is added. The disc is mixed in last and so
// replaces the glow beneath it; its edge is a narrow band of cosines around uSunCos. A uHasSun of
// 0 removes both.
const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uZenithColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
uniform vec3 uSunColor;
uniform vec3 uSunDir;   // toward the sun
uniform float uSunCos;  // cosine of the sun's radius
uniform float uHasSun;
out vec4 fragColor;

void main() {
    vec3 dir = normalize(vDirection);
    vec3 color = dir.y >= 0.0 ? mix(uHorizonColor, uZenithColor, pow(dir.y, 0.55))
                              : mix(uHorizonColor, uGroundColor, clamp(-dir.y * 6.0, 0.0, 1.0));
    float s = dot(dir, uSunDir);
    float glow = max(s, 0.0);
    glow *= glow;
    glow *= glow * glow;  // s^6
    color += uSunColor * (glow * glow * glow * glow) * 0.30 * uHasSun;  // s^24
    float disc = smoothstep(uSunCos - 0.0006, uSunCos + 0.0003, s);
    color = mix(color, uSunColor, disc * uHasSun);
    fragColor = vec4(color, 1.0);
}
)";

// Positions arrive in world space, so there is no model matrix. vDepth is measured along the
// camera's forward just as for meshes, which the shared fog range depends on.
const char* const kDynamicVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
out vec4 vColor;
out vec2 vUv;
out float vDepth;
void main() {
    vColor = aColor;
    vUv = aUv;
    vDepth = dot(aPosition - uCameraPos, uCameraForward);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// For a round dot, d is 0 at the quad's centre, 1 at the middle of an edge and 1.41 at a corner.
// Alpha fades out between 0.75 and 1, so the corners reach 0 and are discarded, which spares
// blending pixels that would barely show. Fog changes the colour and leaves alpha as it is.
const char* const kDynamicFragment = R"(
in vec4 vColor;
in vec2 vUv;
in float vDepth;
uniform float uRound;  // 1: a round dot (particles), 0: the whole quad (ribbons)
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (uRound > 0.5) {
        float d = length(vUv * 2.0 - 1.0);
        alpha *= 1.0 - smoothstep(0.75, 1.0, d);
    }
    if (alpha <= 0.003) discard;
    float f = uFogRange.y > uFogRange.x ? clamp((vDepth - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 0.0;
    fragColor = vec4(mix(vColor.rgb, uFogColor, f * f), alpha);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;  // virtual-screen pixels, origin bottom-left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
#ifdef TINT
layout(location = 3) in vec4 aTint;  // the darkening of backdrops drawn later: rgb * w + xyz
out vec4 vTint;
#endif
void main() {
    vUv = aUv;
    vColor = aColor;
#ifdef TINT
    vTint = aTint;
#endif
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Untinted, a picture times a colour: what Mesa's software renderer draws on its fast path.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
out vec4 fragColor;
#ifdef TINT
in vec4 vTint;
#endif
void main() {
    // uv (0, 0) is the picture's top-left, which is also its first stored row.
    fragColor = texture(uMainTex, vUv) * vColor;
#ifdef TINT
    fragColor.rgb = fragColor.rgb * vTint.w + vTint.xyz;
#endif
}
)";

// Needs a draw of six vertices: numbers 0 to 2 are their own corners, 3 and 4 become 5 - 3 = 2 and
// 5 - 4 = 1, and 5 becomes corner 3. Both triangles run anticlockwise, so culling treats them
// alike. The uv starts at the bottom left, which is where GL puts the first row of a rendered
// texture, so the picture needs no flip.
const char* const kPresentVertex = R"(
out vec2 vUv;
void main() {
    // Two triangles over the view, corners 0 1 2 and 2 1 3 of the square (x from bit 0, y from bit 1).
    // A software renderer copies a textured rectangle row by row, which one big triangle misses.
    int corner = gl_VertexID < 3 ? gl_VertexID : (gl_VertexID == 5 ? 3 : 5 - gl_VertexID);
    vec2 p = vec2(float(corner & 1), float(corner >> 1)) * 2.0 - 1.0;
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Alpha is forced to 1, so whatever the source texture holds in its alpha channel does not reach
// the output.
const char* const kPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uMainTex, vUv).rgb, 1.0);
}
)";

// Over the scene's picture, blended as x * (constant alpha) + this colour: the UI's backdrops.
const char* const kDarkenFragment = R"(
uniform vec4 uTint;  // offset, scale (the scale is the blend's constant)
out vec4 fragColor;
void main() {
    fragColor = vec4(uTint.rgb, 1.0);
}
)";

}  // namespace eng::ShaderSource
