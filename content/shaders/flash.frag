// A slanted gleam that crosses the picture as _Offset goes from 0 to 1, and is out of sight at both ends.

uniform float _Offset;
uniform float _Width;
uniform vec4 _FlashColor;

void main() {
    vec4 picture = SampleSprite(vUv0.xy) * vColor;
    float along = dot(vUv0.xy, vec2(0.75, 0.25));
    float gleam = 1.0 - smoothstep(0.0, _Width, abs(along - mix(-_Width, 1.0 + _Width, _Offset)));
    fragColor = vec4(mix(picture.rgb, _FlashColor.rgb * picture.a, gleam * _FlashColor.a), picture.a);
}
