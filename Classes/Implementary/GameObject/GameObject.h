#pragma once
// A world object or view element: wraps one scene node it does not own and remembers the node's
// initial placement, so the object can be hidden, shown, locked, moved, glided home and reset.
// Views hold some of these by value; the world collections hold them on the heap.
#include <memory>
#include <utility>

#include "Implementary/GameObject/EGameObjectType.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

namespace engine {
class Action;
class CallFunc;
class Node;
namespace ui {
class CheckBox;
class ImageView;
class Layout;
class ScrollView;
class Text;
class TextBMFont;
class Widget;
}  // namespace ui
}  // namespace engine

class GameObject : public engine::Ref {
public:
    // Seconds of the glide of TurnPos.
    static constexpr float kTurnTime = 0.85f;

    // Autoreleased.
    static GameObject *Create();
    GameObject();
    ~GameObject() override;

    // Binds the node; with record set (and a node) its current placement becomes the initial one and
    // an empty holder child is added to it.
    void InitObj(engine::Node *node, bool record);
    // The other object's node placement (not opacity, not parent) becomes this one's initial placement.
    void Copy2Initial(GameObject *other);

    engine::Node *node() const { return node_; }
    engine::ui::Widget *widget_node() const;
    engine::ui::ImageView *image_node() const;
    engine::ui::Layout *panel_node() const;
    engine::ui::ScrollView *scroll_node() const;
    engine::ui::TextBMFont *bmf_node() const;
    engine::ui::Text *text_node() const;
    engine::ui::CheckBox *check_box_node() const;
    bool is_node(const engine::Node *node) const { return node_ == node; }
    bool is_node_null() const { return node_ == nullptr; }
    engine::Node *holder_node() const { return holder_node_; }

    EGameObjectType object_type() const { return object_type_; }
    void set_object_type(EGameObjectType type) { object_type_ = type; }
    bool locked() const { return locked_; }
    const engine::Vec2 &initial_pos() const { return initial_pos_; }
    float initial_scale_x() const { return initial_scale_x_; }
    float initial_scale_y() const { return initial_scale_y_; }
    unsigned char initial_opacity() const { return initial_opacity_; }
    float initial_rotation_x() const { return initial_rotation_x_; }
    float initial_rotation_y() const { return initial_rotation_y_; }
    const engine::Vec3 &initial_rotation3d() const { return initial_rotation3d_; }
    int initial_zorder() const { return initial_zorder_; }
    engine::Node *initial_parent() const { return initial_parent_; }

    // Parent, position, opacity, rotation, scale and z-order back to the initial ones (not the 3-D
    // rotation).
    virtual void GoInitial();
    virtual void StopAll();
    virtual void RunAction(engine::Action *action);
    // Exact comparison with the initial position; false without a node.
    virtual bool IsInitialPos();
    virtual void GoInitialPos();
    virtual void GoPos(const engine::Vec2 &point);
    // Converted into the parent's space; nothing without a parent.
    virtual void GoPosForWorld(const engine::Vec2 &world_point);
    // TurnPos to the initial position, the call after the glide.
    virtual void TurnInitialPos(engine::CallFunc *call);
    // Locks, then glides to the point in kTurnTime with an exponential ease-out and unlocks. With
    // spawn the unlock and the call run as the glide starts, otherwise after it. The last flag is
    // not used.
    virtual void TurnPos(const engine::Vec2 &point, engine::CallFunc *call, bool spawn, bool unused = false);
    virtual void GoInitialScale();
    virtual void GoScale(const std::pair<float, float> &scale);
    virtual void GoInitialRotate();
    virtual void GoRotate(const std::pair<float, float> &rotation);
    virtual void GoInitialRotate3D();
    virtual void GoRotate3D(const engine::Vec3 &rotation);
    virtual void GoInitialZOrder();
    virtual void GoZOrder(int z_order);
    virtual void SetVisible(bool visible);
    virtual void SetOpacity(unsigned char opacity);
    virtual void GoInitialOpacity();
    // Back under the recorded parent, when one was recorded and the node hangs elsewhere.
    virtual void SetInitialParent();
    virtual void SetParent(engine::Node *parent);
    // Kind, node, visibility and opacity of the other's widget, initial position, scale, rotation,
    // 3-D rotation and the lock.
    virtual void CopyFrom(GameObject *other);
    // The node's lower-left corner in world space.
    virtual engine::Vec2 GetWorldPos();
    // The node's anchor point in world space.
    virtual engine::Vec2 GetWorldPosAR();
    // Widgets only: the scaled size at (0, 0); empty for other nodes.
    virtual engine::Rect GetObjArea();
    // Widgets only: the scaled size at the node's world origin.
    virtual engine::Rect GetObjAreaInWorld();

    // Stop, hide at opacity 0, lock.
    virtual void Ready();
    // Show at full opacity, back to the initial placement, unlock.
    virtual void Active();
    // Forget the node and the initial placement (not the opacity, the parent or the kind).
    virtual void Clear();
    // A locked object ignores touches; a widget is disabled with it.
    virtual void Lock();
    virtual void UnLock();

protected:
    // Holds an object for the length of a call that may clear or drop it.
    class KeepAlive {
    public:
        explicit KeepAlive(engine::Ref *object) : object_(object) { object_->retain(); }
        ~KeepAlive() { object_->release(); }
        KeepAlive(const KeepAlive &) = delete;
        KeepAlive &operator=(const KeepAlive &) = delete;

    private:
        engine::Ref *object_;
    };

    // The debug switch's picture of the world area: a quadrilateral of the colour at 0.4 alpha with
    // a black border, added to the node in its own coordinates. Nothing without a node.
    void DrawAreaDebug(float red, float green, float blue);

    // Lives as long as any callback that captured it; empty once this object is gone, so a callback
    // the engine still holds after that does nothing.
    const std::shared_ptr<GameObject *> &life() const { return life_; }

    EGameObjectType object_type_ = kGameObjectPlain;
    engine::Vec2 initial_pos_;
    float initial_scale_x_ = 1.0f;
    float initial_scale_y_ = 1.0f;
    unsigned char initial_opacity_ = 255;
    float initial_rotation_x_ = 0.0f;
    float initial_rotation_y_ = 0.0f;
    engine::Vec3 initial_rotation3d_;
    int initial_zorder_ = 0;
    engine::Node *initial_parent_ = nullptr;  // not retained
    bool locked_ = false;
    engine::Node *node_ = nullptr;         // not retained: the layout or the view owns it
    engine::Node *holder_node_ = nullptr;  // a child of node_, owned by it

private:
    std::shared_ptr<GameObject *> life_;
};
