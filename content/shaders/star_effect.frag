// Glitter: two sheets of noise slide across each other, and the picture sparkles where both are bright.

uniform float _LightIntensity;
uniform float _Speed;
uniform float _Angle;
uniform float _RotateSpeed;
uniform sampler2D _Noise;
uniform vec4 _Noise_TillingAndOffset;
uniform vec4 _PosWS_Origin;

const float kUnitsPerTile = 90.0;

void main() {
    vec4 picture = SampleSprite(vUv0.xy) * vColor;
    float angle = radians(_Angle + _RotateSpeed * _Time);
    vec2 point = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * (vWorld - _PosWS_Origin.xy);
    vec2 uv = point / kUnitsPerTile * _Noise_TillingAndOffset.xy + _Noise_TillingAndOffset.zw;
    float drift = _Speed * _Time;
    float both = texture(_Noise, uv + vec2(drift, 0.0)).r * texture(_Noise, uv.yx * 1.3 - drift).r;
    float sparkle = smoothstep(0.5, 0.85, both) * _LightIntensity;
    fragColor = vec4(picture.rgb + sparkle * picture.a, picture.a);
}
