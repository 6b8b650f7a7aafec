/*
 * Holds the GLSL text of the renderer's GPU programs: instanced surfaces, the depth-only shadow
 * pass, the sky and a last pass over the drawn scene. A surface stage is put together as version
 * line, feature defines, kSurfaceInterfaceDefines, then body; both stages need the same defines,
 * or their inputs and outputs no longer match. The sky and post passes build their triangle from
 * gl_VertexID, so they need a draw of three vertices, and they lie at depth 1.0, where a strict
 * "less" test against a buffer cleared to 1.0 rejects them. Lit surfaces and the sky apply the
 * filmic curve themselves, so kPostFragment works on display colours.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shader_sources {

// GLSL accepts only blanks and comments before the version directive, so this string has to come
// first, ahead of any defines. The bodies cannot carry the directive themselves, because the
// feature defines go between it and them. The closing newline matters: without it a "#define"
// appended next would land on the directive's own line and the shader would not compile.
const char* const kVersionLine = "#version 330 core\n";

// Every draw is instanced: the model matrix comes per instance. A surface
// program is built for each combination of the features LIT, TEXTURED,
// DISSOLVE, SHADOWS and FOG it needs (defined before the body), so that each
// one does only its own work (SOFT_SHADOWS adds to SHADOWS, LIGHTS to LIT): a software rasterizer
// runs both sides of every branch, and a shader that may discard loses the early depth test.
// What both stages of a surface program pass between them follows from its features.
const char* const kSurfaceInterfaceDefines = R"(
#if defined(LIT) || defined(FOG)
#define WORLD_POSITION
#endif
#if defined(TEXTURED) || defined(DISSOLVE)
#define UV
#endif
)";

// The mat4 at location 4 takes locations 4 to 7, one per column, so no other attribute may use
// those. The cofactor matrix keeps normals upright under uneven scale: for a scale of (2, 1, 1) it
// is the diagonal (1, 2, 2), which is the inverse transpose (0.5, 1, 1) times the determinant 2.
// Its length is therefore arbitrary, and the fragment stage must normalize vNormal. uMainTexST
// scales by xy, then shifts by zw: with (2, 2, 0.5, 0) a uv of (0.25, 1) becomes (1, 2). Outputs
// under an #ifdef need the same guard in kSurfaceFragment.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;

uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uMainTexST;

#ifdef WORLD_POSITION
out vec3 vWorldPosition;
#endif
#ifdef LIT
out vec3 vNormal;
#endif
#ifdef UV
out vec2 vUv;
#endif
out vec4 vColor;
#ifdef SHADOWS
out vec4 vShadowPosition;
#endif

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
#ifdef WORLD_POSITION
    vWorldPosition = world.xyz;
#endif
#ifdef LIT
    // The cofactor matrix is the inverse transpose up to a positive factor
    // (after the sign fix for mirrored instances), and far cheaper per vertex.
    mat3 m = mat3(aModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * sign(dot(m[0], cross(m[1], m[2])));
#endif
#ifdef UV
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
#endif
    vColor = aColor;
#ifdef SHADOWS
    vShadowPosition = uShadowMatrix * world;
#endif
    gl_Position = uViewProjection * world;
}
)";

// SunShadow compares coordinates without remapping them, so uShadowMatrix must already lead to
// 0..1; points outside the map count as lit. A light fades to nothing at its range: at distance 5
// of range 10, ratio is 0.25, window 0.9375 and attenuation 0.879 / 26, about 0.034. smoothstep
// needs uLightSpot.w (outer cosine) below uLightColor.w (inner cosine). A tile mask of 5 adds
// lights 0 and 2 and ends the loop at 3; bits from kMaxLights up are ignored. Emission joins
// before fog, so fog hides it too. Linear fog from 10 to 110 leaves half the colour at distance
// 60.
const char* const kSurfaceFragment = R"(
precision highp float;
precision highp sampler2DShadow;

const int kMaxLights = 16;

#ifdef WORLD_POSITION
in vec3 vWorldPosition;
#endif
#ifdef LIT
in vec3 vNormal;
#endif
#ifdef UV
in vec2 vUv;
#endif
in vec4 vColor;
#ifdef SHADOWS
in vec4 vShadowPosition;
#endif

uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;

uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform float uDissolve;
uniform float uSmoothness;
uniform float uSpecularPower;

uniform vec3 uCameraPosition;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;

uniform highp usampler2D uLightTiles;
uniform float uLightTileSize;
uniform vec4 uLightPosition[kMaxLights];
uniform vec4 uLightColor[kMaxLights];
uniform vec4 uLightSpot[kMaxLights];

uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFogColor;
uniform vec4 uFogParams;

layout(location = 0) out vec4 outColor;

#ifdef DISSOLVE
float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

// Value noise, so that a dissolving surface frays in blobs rather than pixels.
float DissolveNoise(vec2 uv) {
    vec2 cell = floor(uv);
    vec2 f = fract(uv);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash(cell);
    float b = Hash(cell + vec2(1.0, 0.0));
    float c = Hash(cell + vec2(0.0, 1.0));
    float d = Hash(cell + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
#endif

#ifdef LIT
float SunShadow(vec3 normal) {
#ifdef SHADOWS
    vec3 coords = vShadowPosition.xyz / vShadowPosition.w;
    if (coords.x <= 0.0 || coords.x >= 1.0 || coords.y <= 0.0 || coords.y >= 1.0 || coords.z >= 1.0) {
        return 1.0;
    }
    // Slopes facing away from the sun need more bias against self-shadowing.
    float slope = 1.0 - clamp(dot(normal, uTowardsSun), 0.0, 1.0);
    coords.z -= 0.0015 + 0.004 * slope;
#ifdef SOFT_SHADOWS
    // Four bilinear comparisons half a texel apart: a soft 3x3 texel footprint.
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = vec2(float(i & 1), float(i >> 1)) - 0.5;
        lit += texture(uShadowMap, vec3(coords.xy + offset * uShadowTexel, coords.z));
    }
    lit *= 0.25;
#else
    // One bilinear comparison: a hard edge over 2x2 texels.
    float lit = texture(uShadowMap, coords);
#endif
    return mix(1.0, lit, uShadowStrength);
#else
    return 1.0;
#endif
}

vec3 Specular(vec3 normal, vec3 towardsLight, vec3 towardsEye, vec3 lightColor) {
    vec3 halfway = normalize(towardsLight + towardsEye);
    return lightColor * pow(max(dot(normal, halfway), 0.0), uSpecularPower) * uSmoothness * 0.5;
}

vec3 AdditionalLight(int index, vec3 normal, vec3 towardsEye, vec3 albedo) {
    vec3 offset = uLightPosition[index].xyz - vWorldPosition;
    float distanceSquared = max(dot(offset, offset), 1e-4);
    float range = uLightPosition[index].w;
    float ratio = distanceSquared / (range * range);
    if (ratio >= 1.0) {
        return vec3(0.0);
    }
    float window = clamp(1.0 - ratio * ratio, 0.0, 1.0);
    float attenuation = window * window / (1.0 + distanceSquared);
    vec3 towardsLight = offset * inversesqrt(distanceSquared);
    float cosAngle = dot(-towardsLight, uLightSpot[index].xyz);
    float cone = smoothstep(uLightSpot[index].w, uLightColor[index].w, cosAngle);
    vec3 color = uLightColor[index].rgb * attenuation * cone;
    float diffuse = max(dot(normal, towardsLight), 0.0);
    return color * (albedo * diffuse + Specular(normal, towardsLight, towardsEye, vec3(diffuse)));
}
#endif

#ifdef FOG
vec3 ApplyFog(vec3 color, float distanceToEye, vec3 fogColor) {
    int mode = int(uFogParams.x);
    float density = uFogParams.y;
    float visible;
    if (mode == 1) {
        visible = clamp((uFogParams.w - distanceToEye) / max(uFogParams.w - uFogParams.z, 1e-3), 0.0, 1.0);
    } else if (mode == 2) {
        visible = exp(-density * distanceToEye);
    } else {
        visible = exp(-(density * distanceToEye) * (density * distanceToEye));
    }
    return mix(fogColor, color, visible);
}
#endif

#ifdef LIT
// Lit colour is worked out in linear light: display colours (materials,
// textures, vertex colours, the ambient and fog colours) are squared into it,
// close to the display curve and far cheaper than a power, and the sum goes
// back to the screen through a filmic curve that rolls bright light off
// softly instead of clipping it, then the square root.
vec3 ToScreen(vec3 linear) {
    vec3 x = linear;
    vec3 mapped = clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
    return sqrt(mapped);
}
#endif

void main() {
#ifdef DISSOLVE
    if (DissolveNoise(vUv * 24.0) < uDissolve) {
        discard;
    }
#endif
    vec4 surface = uBaseColor * vColor;
#ifdef TEXTURED
    surface *= texture(uMainTex, vUv);
#endif
    vec3 color = surface.rgb;
#ifdef LIT
    vec3 albedo = surface.rgb * surface.rgb;
    vec3 normal = normalize(vNormal);
    vec3 towardsEye = normalize(uCameraPosition - vWorldPosition);
    // Sky light from above, the ground's bounce from below; a face turned to
    // the horizon gets some of both.
    float up = normal.y * 0.5 + 0.5;
    vec3 ambient = uAmbientSky * (up * up) + uAmbientGround * (1.0 - up);
    float sunDiffuse = max(dot(normal, uTowardsSun), 0.0);
    vec3 sunLight = uSunColor * SunShadow(normal);
    color = albedo * ambient + sunLight * (albedo * sunDiffuse +
            Specular(normal, uTowardsSun, towardsEye, vec3(sunDiffuse)));
#ifdef LIGHTS
    // Only the lights whose bits are set in this pixel's tile of the screen.
    // The walk stops once no higher bit is left, and every lane of a block
    // looks at the same light each step, so its uniforms are loaded once.
    uint tileMask = texelFetch(uLightTiles, ivec2(gl_FragCoord.xy / uLightTileSize), 0).r;
    for (int i = 0; i < kMaxLights && (tileMask >> uint(i)) != 0u; ++i) {
        if (((tileMask >> uint(i)) & 1u) != 0u) {
            color += AdditionalLight(i, normal, towardsEye, albedo);
        }
    }
#endif
    color += uEmission;
#ifdef FOG
    color = ApplyFog(color, distance(uCameraPosition, vWorldPosition), uFogColor.rgb * uFogColor.rgb);
#endif
    color = ToScreen(color);
#else
    color += uEmission;
#ifdef FOG
    color = ApplyFog(color, distance(uCameraPosition, vWorldPosition), uFogColor.rgb);
#endif
#endif
    outColor = vec4(color, surface.a);
}
)";

// Reads position and model matrix from the same locations as kSurfaceVertex, so one vertex layout
// can feed both. A point must reach the same world position here as there, since surfaces later
// look up their shadow from aModel times the position: any change to how vertices are moved has to
// be made in both, or shadows come loose from their objects. For the same reason uShadowMatrix has
// to match the uViewProjection used for this pass, with the extra step from clip range -1..1 to
// the 0..1 the lookup expects.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
    // Point by matrix twice: a matrix product per vertex would cost four times as much.
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// The empty main is enough because the rasterizer takes depth from gl_Position by itself. Since
// nothing is discarded and gl_FragDepth is not written, the depth test can run before this stage.
// No colour output is declared, so the pass suits a depth-only target; a colour buffer left
// writable would receive undefined values.
const char* const kShadowFragment = R"(
precision highp float;
void main() {}
)";

// One triangle covering the screen, with no vertex buffer.
const char* const kFullScreenVertex = R"(
out vec2 vScreen;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vScreen = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The full-screen triangle with the view ray through each corner. The ray
// between the near and far planes is linear across the screen, so it is
// worked out at the corners instead of at every pixel.
const char* const kSkyVertex = R"(
uniform mat4 uClipToWorld;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    vec4 nearPoint = uClipToWorld * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = uClipToWorld * vec4(ndc, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// vRay arrives unnormalized so that it interpolates linearly, and is normalized per pixel; height
// is then the sine of the elevation. The ground colour is reached in full at a height of -1/6. The
// ridge waves add up to at most 0.43 either way, so the ridge stays between 0.12 and 0.98 of
// uHills.w: that keeps the early height test right and the division by ridge above zero, and new
// amplitudes must keep to it. Whole-number wave counts make the ridge join up where atan jumps
// from pi to -pi. uSunDisc is compared with a cosine, so a larger value means a smaller disc.
const char* const kSkyFragment = R"(
precision highp float;
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform float uSunDisc;
uniform vec4 uHills;
layout(location = 0) out vec4 outColor;
// The same filmic curve as lit surfaces, so the horizon meets the fog it fades into.
vec3 ToScreen(vec3 linear) {
    vec3 x = linear;
    return sqrt(clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0));
}
void main() {
    vec3 direction = normalize(vRay);
    float height = direction.y;
    // Colours come in linear light. A deep zenith, a pale band of haze that
    // thickens towards the horizon, and the ground's colour below it.
    vec3 zenith = uZenith * uZenith;
    vec3 horizon = uHorizon * uHorizon;
    vec3 color = height >= 0.0 ? mix(horizon, zenith, sqrt(height))
                               : mix(horizon, uGround * uGround, clamp(-height * 6.0, 0.0, 1.0));
    float haze = exp(-abs(height) * 14.0);
    color = mix(color, horizon * 1.15, haze * 0.6);
    // Far hills: a ridge line of a few waves round the compass, hazier
    // towards their tops, with an edge one pixel soft.
    if (uHills.w > 0.0 && height < uHills.w) {
        float azimuth = atan(direction.z, direction.x);
        float ridge = uHills.w * (0.55 + 0.22 * sin(3.0 * azimuth + 0.5) +
                                  0.14 * sin(7.0 * azimuth + 2.0) + 0.07 * sin(17.0 * azimuth + 4.0));
        float hill = clamp((ridge - height) / 0.002, 0.0, 1.0);
        vec3 slope = mix(uHills.rgb * uHills.rgb, horizon, clamp(height / ridge, 0.0, 1.0) * 0.35 + 0.2);
        color = mix(color, slope, hill);
    }
    float towardsSun = max(dot(direction, uTowardsSun), 0.0);
    color += uSunColor * 4.0 * smoothstep(uSunDisc - 0.0004, uSunDisc, towardsSun);
    // The glow round the sun: a wide soft halo and a tight bright one (powers
    // by squaring, far cheaper than pow on a software rasterizer).
    float power2 = towardsSun * towardsSun;
    float power8 = power2 * power2 * power2 * power2;
    float power32 = power8 * power8 * power8 * power8;
    color += uSunColor * (0.12 * power8 + 0.35 * power32 * power32 * power32);
    outColor = vec4(ToScreen(color), 1.0);
}
)";

// Effects run in a fixed order: blur, grading, then vignette, so the vignette colour is not
// graded. uWeight fades all three, and at 0 the scene passes unchanged. LinearDepth undoes the
// perspective projection: stored 0 gives uNear, stored 1 gives uFar. With uLensCoc 10 and focus at
// 10, a depth of 20 blurs by 10 * 10 / 20 = 5 texels, capped by uMaxBlur. The blur takes 23
// samples on a golden-angle spiral, where the square root spreads them evenly by area; count
// starts at 1 for the centre, so it never divides by zero. The factor 0.7071 makes reach 1 at the
// corners.
const char* const kPostFragment = R"(
precision highp float;
in vec2 vScreen;
uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform vec2 uSceneTexel;
uniform float uNear;
uniform float uFar;
uniform int uDepthOfField;
uniform float uFocusDistance;
uniform float uLensCoc;
uniform float uMaxBlur;
uniform int uVignette;
uniform vec3 uVignetteColor;
uniform float uVignetteIntensity;
uniform float uVignetteSmoothness;
uniform float uWeight;
uniform int uColorAdjustments;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uColorFilter;
layout(location = 0) out vec4 outColor;

vec3 Grade(vec3 color) {
    color *= exp2(uExposure);
    color = (color - 0.5) * (1.0 + uContrast) + 0.5;
    float luminance = dot(color, vec3(0.2126, 0.7152, 0.0722));
    color = mix(vec3(luminance), color, 1.0 + uSaturation);
    return max(color * uColorFilter, 0.0);
}

float LinearDepth(vec2 uv) {
    float ndc = texture(uDepth, uv).r * 2.0 - 1.0;
    return 2.0 * uNear * uFar / (uFar + uNear - ndc * (uFar - uNear));
}

// Blur radius in texels from the thin-lens circle of confusion.
float BlurRadius(vec2 uv) {
    float depth = LinearDepth(uv);
    return min(uLensCoc * abs(depth - uFocusDistance) / max(depth, 1e-3), uMaxBlur);
}

vec3 DepthOfField(vec3 sharp) {
    float radius = BlurRadius(vScreen) * uWeight;
    if (radius < 0.5) {
        return sharp;
    }
    const float kGolden = 2.39996;
    vec3 sum = sharp;
    float count = 1.0;
    for (int i = 1; i < 24; ++i) {
        float r = sqrt(float(i) / 24.0) * radius;
        vec2 offset = vec2(cos(float(i) * kGolden), sin(float(i) * kGolden)) * r * uSceneTexel;
        vec2 uv = vScreen + offset;
        // Sharp foreground must not bleed into a blurred background sample.
        float weight = BlurRadius(uv) >= r * 0.5 ? 1.0 : 0.0;
        sum += texture(uScene, uv).rgb * weight;
        count += weight;
    }
    return sum / count;
}

void main() {
    vec3 color = texture(uScene, vScreen).rgb;
    if (uDepthOfField == 1) {
        color = DepthOfField(color);
    }
    if (uColorAdjustments == 1) {
        color = mix(color, Grade(color), uWeight);
    }
    if (uVignette == 1) {
        vec2 fromCenter = (vScreen - 0.5) * 2.0;
        float reach = length(fromCenter) * 0.7071;
        float inner = 1.0 - uVignetteSmoothness;
        float shade = smoothstep(inner * 0.8, 1.0, reach) * uVignetteIntensity * uWeight;
        color = mix(color, uVignetteColor, clamp(shade, 0.0, 1.0));
    }
    outColor = vec4(color, 1.0);
}
)";

}  // namespace engine::shader_sources
