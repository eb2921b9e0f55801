// Burns the picture away, like paper, as _DissolveRange goes from 0 to 1.

uniform float _DissolveRange;
uniform float _EdgeWidth;
uniform vec4 _EdgeColor;
uniform sampler2D _Noise;

void main() {
    vec4 picture = SampleSprite(vUv0.xy) * vColor;
    float fuel = texture(_Noise, vUv0.xy * 0.5).r - mix(-_EdgeWidth, 1.0, _DissolveRange);
    float ember = 1.0 - smoothstep(0.0, _EdgeWidth, fuel);
    picture.rgb = mix(picture.rgb, _EdgeColor.rgb * picture.a, ember * _EdgeColor.a);
    fragColor = picture * smoothstep(0.0, 0.02, fuel);
}
