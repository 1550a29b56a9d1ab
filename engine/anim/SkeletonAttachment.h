#pragma once
// What a slot can show: an image (region, mesh and weighted mesh, all kept as a placed rectangle of
// a texture) or a bounding-box polygon for hit tests. Attachments of skeleton data are shared by
// every node made from it and never changed; a node that changes an image works on its own clone.
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

class SkeletonAttachment : public Ref {
public:
    enum class Type { REGION, MESH, WEIGHTED_MESH, BOUNDING_BOX };

    // Autoreleased.
    static SkeletonAttachment *create(Type type, const std::string &name);
    ~SkeletonAttachment() override;
    // The same attachment as a new object of its own (autoreleased), texture shared.
    SkeletonAttachment *clone() const;

    Type getType() const { return type_; }
    // Region, mesh and weighted mesh: the kinds that show an image.
    bool hasImage() const { return type_ != Type::BOUNDING_BOX; }
    const std::string &getName() const { return name_; }
    // The atlas region the image came from.
    const std::string &getPath() const { return path_; }
    void setPath(const std::string &path) { path_ = path; }

    // Placement of the image in the slot bone's space: its centre, rotation (degrees, counter-clockwise),
    // scale and size.
    void setPlacement(float x, float y, float rotation, float scale_x, float scale_y, float width,
                      float height);
    float getX() const { return x_; }
    float getY() const { return y_; }
    float getRotation() const { return rotation_; }
    float getScaleX() const { return scale_x_; }
    float getScaleY() const { return scale_y_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }

    // The image: a rectangle of a texture in its pixels (retained texture), and the texture
    // coordinates of that rectangle (0..1, v from the top).
    void setTexture(Texture2D *texture, const Rect &rect);
    // The whole texture: coordinates 0..1.
    void setWholeTexture(Texture2D *texture);
    Texture2D *getTexture() const { return texture_; }
    const Rect &getTextureRect() const { return texture_rect_; }
    float getU() const { return u_; }
    float getV() const { return v_; }
    float getU2() const { return u2_; }
    float getV2() const { return v2_; }

    // Bounding boxes: x, y pairs in the slot bone's space.
    void setVertices(const std::vector<float> &vertices) { vertices_ = vertices; }
    const std::vector<float> &getVertices() const { return vertices_; }

    // The polygon in the slot bone's space: the image's four corners (counter-clockwise from the
    // bottom left), or a bounding box's vertices.
    std::vector<Vec2> getLocalPolygon() const;

private:
    SkeletonAttachment(Type type, const std::string &name) : type_(type), name_(name) {}

    Type type_;
    std::string name_;
    std::string path_;
    float x_ = 0.0f, y_ = 0.0f, rotation_ = 0.0f;
    float scale_x_ = 1.0f, scale_y_ = 1.0f;
    float width_ = 0.0f, height_ = 0.0f;
    Texture2D *texture_ = nullptr;
    Rect texture_rect_;
    float u_ = 0.0f, v_ = 0.0f, u2_ = 0.0f, v2_ = 0.0f;
    std::vector<float> vertices_;
};

}  // namespace engine
