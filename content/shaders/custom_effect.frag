// Gradient, outline, shadow and underline, for CustomEffect. Its quads have grown by the outline's width; vUv1 is the
// part of the sprite that a quad showed before.

uniform vec4 _GradientColor1;
uniform vec4 _GradientColor2;
uniform float _GradientIntensity;
uniform float _GradientRange;
uniform float _GradientSmoothRange;
uniform float _GradientRotation;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform vec4 _ShadowOffset;
uniform vec4 _ShadowColor;
uniform float _ShadowScale;

const int kOutlineSamples = 16;

vec4 Picture(vec2 uv) {
    vec2 inside = step(vUv1.xy, uv) * step(uv, vUv1.zw);
    return SampleSprite(uv) * inside.x * inside.y;
}

vec4 Ink(vec4 color, float coverage) {
    return vec4(color.rgb, 1.0) * color.a * coverage * vColor.a;
}

vec4 Over(vec4 front, vec4 back) {
    return front + back * (1.0 - front.a);
}

vec3 Gradient() {
    float angle = radians(_GradientRotation);
    float along = 0.5 + dot(vUv0.xy - 0.5, vec2(sin(angle), -cos(angle)));
    float softness = max(_GradientSmoothRange, 0.001);
    float second = smoothstep(_GradientRange - softness, _GradientRange + softness, along);
    return mix(vec3(1.0), mix(_GradientColor1.rgb, _GradientColor2.rgb, second), _GradientIntensity);
}

float OutlineCoverage(mat2 uvPerUnit) {
    float coverage = 0.0;
    for (int i = 0; i < kOutlineSamples; ++i) {
        float angle = radians(360.0) * float(i) / float(kOutlineSamples);
        coverage = max(coverage, Picture(vUv0.xy + uvPerUnit * vec2(cos(angle), sin(angle)) * _OutlineWidth).a);
    }
    return coverage;
}

void main() {
    mat2 uvPerUnit = mat2(dFdx(vUv0.xy), dFdy(vUv0.xy)) * inverse(mat2(dFdx(vWorld), dFdy(vWorld)));
    fragColor = Picture(vUv0.xy) * vColor;
#if defined(_EnableGradient) && !defined(_EnableVertexColorMode)
    fragColor.rgb *= Gradient();
#endif
#ifdef _EnableOutline
    fragColor = Over(fragColor, Ink(_OutlineColor, OutlineCoverage(uvPerUnit)));
#endif
#ifdef _EnableShadow
    vec2 middle = (vUv1.xy + vUv1.zw) * 0.5;
    vec2 caster = middle + (vUv0.xy - uvPerUnit * _ShadowOffset.xy - middle) / max(_ShadowScale, 0.001);
    fragColor = Over(fragColor, Ink(_ShadowColor, Picture(caster).a));
#endif
#ifdef _EnableUnderline
    if (vUv0.z > 6.5) fragColor = vColor;
#endif
}
