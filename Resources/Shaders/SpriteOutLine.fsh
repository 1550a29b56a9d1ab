varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec3 u_outlineColor;
uniform float u_radius;
uniform float u_threshold;

void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float around = texture2D(CC_Texture0, v_texCoord + vec2(u_radius, 0.0)).a +
                   texture2D(CC_Texture0, v_texCoord - vec2(u_radius, 0.0)).a +
                   texture2D(CC_Texture0, v_texCoord + vec2(0.0, u_radius)).a +
                   texture2D(CC_Texture0, v_texCoord - vec2(0.0, u_radius)).a;
    if (c.a < u_threshold && around > 0.0) c = vec4(u_outlineColor, 1.0);
    gl_FragColor = v_fragmentColor * c;
}
