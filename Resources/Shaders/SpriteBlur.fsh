varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

void main()
{
    vec4 sum = vec4(0.0);
    vec2 unit = 1.0 / resolution;
    float count = 0.0;
    for (float x = -sampleNum; x <= sampleNum; x += 1.0) {
        for (float y = -sampleNum; y <= sampleNum; y += 1.0) {
            sum += texture2D(CC_Texture0, v_texCoord + vec2(x, y) * unit * blurRadius / sampleNum);
            count += 1.0;
        }
    }
    gl_FragColor = v_fragmentColor * sum / count;
}
