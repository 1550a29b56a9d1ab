varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture1;

void main()
{
    vec4 p = texture2D(CC_Texture0, v_texCoord);
    vec4 l = texture2D(u_texture1, v_texCoord);
    gl_FragColor = v_fragmentColor * vec4(l.rgb, l.a * p.a);
}
