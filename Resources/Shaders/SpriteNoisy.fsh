varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 resolution;

void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float noise = fract(sin(dot(v_texCoord * resolution, vec2(12.9898, 78.233))) * 43758.5453);
    gl_FragColor = v_fragmentColor * vec4(c.rgb * (0.8 + 0.4 * noise), c.a);
}
