varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 resolution;

void main()
{
    vec2 unit = 1.0 / resolution;
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    vec4 glow = texture2D(CC_Texture0, v_texCoord + vec2(unit.x, 0.0)) +
                texture2D(CC_Texture0, v_texCoord - vec2(unit.x, 0.0)) +
                texture2D(CC_Texture0, v_texCoord + vec2(0.0, unit.y)) +
                texture2D(CC_Texture0, v_texCoord - vec2(0.0, unit.y));
    gl_FragColor = v_fragmentColor * (c + glow * 0.15);
}
