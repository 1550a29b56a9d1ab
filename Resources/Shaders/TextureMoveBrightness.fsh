varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float band = clamp(1.0 - abs(v_texCoord.x + v_texCoord.y - 1.0) * 4.0, 0.0, 1.0);
    gl_FragColor = v_fragmentColor * vec4(c.rgb + band * 0.4 * c.a, c.a);
}
