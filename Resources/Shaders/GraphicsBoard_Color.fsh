varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture1;

void main()
{
    vec4 p = texture2D(CC_Texture0, v_texCoord);
    vec4 l = texture2D(u_texture1, v_texCoord);
    float a = l.a + p.a * (1.0 - l.a);
    vec3 c = a > 0.0 ? (l.rgb * l.a + p.rgb * p.a * (1.0 - l.a)) / a : vec3(0.0);
    gl_FragColor = v_fragmentColor * vec4(c, a);
}
