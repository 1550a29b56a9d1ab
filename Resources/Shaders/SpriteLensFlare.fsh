varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 textureResolution;
uniform vec2 resolution;

void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    vec2 p = gl_FragCoord.xy / resolution - 0.5;
    float flare = max(0.0, 1.0 - length(p) * 2.0) * 0.3;
    gl_FragColor = v_fragmentColor * vec4(c.rgb + flare * c.a, c.a);
}
