#pragma once
// The scene-graph node: tree, geometry with exact affine transforms, cascading opacity and colour,
// lifecycle, actions and schedules. Children are retained by their parent.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec3.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ChildList.h"

namespace engine {

class Action;
class Scheduler;
class ActionManager;
class EventDispatcher;
class Renderer;
class GLProgramState;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node *create();
    virtual bool init();
    ~Node() override;

    // Tree. addChild retains the child; removing releases it.
    virtual void addChild(Node *child);
    virtual void addChild(Node *child, int local_z_order);
    virtual void addChild(Node *child, int local_z_order, int tag);
    virtual void addChild(Node *child, int local_z_order, const std::string &name);
    virtual void removeChild(Node *child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string &name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    Node *getParent() const { return parent_; }
    void setParent(Node *parent) { parent_ = parent; }
    // Children in visit order (z, then arrival) once sorted; sortAllChildren() sorts now.
    const ChildList &getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node *getChildByTag(int tag) const;
    Node *getChildByName(const std::string &name) const;
    template <typename T>
    T getChildByName(const std::string &name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    virtual void reorderChild(Node *child, int local_z_order);
    virtual void sortAllChildren();
    // The scene this node hangs under, or null.
    Node *getRootNode();
    // Changes whenever the drawing order may have: a child added, removed or moved, a node shown or
    // hidden, a node gone. Whoever keeps an order of nodes refreshes it when this moves.
    static unsigned long long getDrawingOrderVersion();

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return local_z_order_; }
    unsigned int getOrderOfArrival() const { return order_of_arrival_; }
    virtual void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    virtual void setName(const std::string &name) { name_ = name; }
    const std::string &getName() const { return name_; }
    // Retained user object.
    void setUserObject(Ref *object);
    Ref *getUserObject() const { return user_object_; }
    void setUserData(void *data) { user_data_ = data; }
    void *getUserData() const { return user_data_; }
    // Named text attributes (a widget's custom property).
    void setAttribute(const std::string &key, const std::string &value) { attributes_[key] = value; }
    std::string getAttribute(const std::string &key) const;

    // Geometry. Position is the anchor point's place in the parent; rotation in degrees, clockwise.
    virtual void setPosition(const Vec2 &position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2 &getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2 &anchor);
    const Vec2 &getAnchorPoint() const { return anchor_point_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignore_anchor_for_position_; }
    virtual void setContentSize(const Size &size);
    virtual const Size &getContentSize() const { return content_size_; }
    virtual void setScale(float scale);
    virtual void setScale(float scale_x, float scale_y);
    virtual void setScaleX(float scale_x);
    virtual void setScaleY(float scale_y);
    // Uniform scale (x), as the engine reports it.
    float getScale() const { return scale_x_; }
    float getScaleX() const { return scale_x_; }
    float getScaleY() const { return scale_y_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_x_; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return rotation_x_; }
    float getRotationSkewY() const { return rotation_y_; }
    // 3-D rotation seen from the front: z acts as the 2-D rotation; a y rotation scales the node's x
    // axis by cos(y) (180 mirrors it), an x rotation scales its y axis by cos(x).
    virtual void setRotation3D(const Vec3 &degrees);
    Vec3 getRotation3D() const;
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skew_x_; }
    float getSkewY() const { return skew_y_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // Opacity and colour cascade to children (on by default).
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return real_opacity_; }
    uint8_t getDisplayedOpacity() const { return displayed_opacity_; }
    virtual void updateDisplayedOpacity(uint8_t parent_opacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascade_opacity_; }
    virtual void setColor(const Color3B &color);
    const Color3B &getColor() const { return real_color_; }
    const Color3B &getDisplayedColor() const { return displayed_color_; }
    virtual void updateDisplayedColor(const Color3B &parent_color);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascade_color_; }

    // Lifecycle: called as the node joins or leaves the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and schedules of this node and its children.
    virtual void cleanup();

    // Transforms.
    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2 &world_point) const;
    Vec2 convertToWorldSpace(const Vec2 &node_point) const;
    // The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2 &world_point) const;
    Vec2 convertToWorldSpaceAR(const Vec2 &node_point) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // Actions (through the director's action manager).
    Action *runAction(Action *action);
    void stopAllActions();
    void stopAction(Action *action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action *getActionByTag(int tag);
    size_t getNumberOfRunningActions() const;

    // Schedules (through the director's scheduler).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float delta);
    static constexpr unsigned int REPEAT_FOREVER = 0xfffffffe;
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void schedule(const std::function<void(float)> &callback, float interval, unsigned int repeat,
                  float delay, const std::string &key);
    void schedule(const std::function<void(float)> &callback, float interval, const std::string &key);
    void scheduleOnce(const std::function<void(float)> &callback, float delay, const std::string &key);
    void unschedule(const std::string &key);
    bool isScheduled(const std::string &key) const;
    void unscheduleAllCallbacks();

    // Pauses this node's actions, schedules and listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // Drawing: visits children below zero, draws the node, then the rest; hidden nodes are skipped.
    // The displayed opacity already carries the cascade; parent_opacity is an extra factor from the
    // caller (255 for a plain frame) that scales the whole subtree.
    virtual void visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity);
    // This subtree alone, placed by its own transform (not its parents'), into whatever is drawn to now:
    // a begun render texture, say. Subclasses that override visit add `using Node::visit;`.
    void visit();
    virtual void draw(Renderer *renderer, const AffineTransform &transform, uint8_t opacity);
    // Retained.
    void setGLProgramState(GLProgramState *state);
    GLProgramState *getGLProgramState() const { return program_state_; }

    // The director's (made if there is none yet).
    Scheduler *getScheduler() const;
    ActionManager *getActionManager() const;
    EventDispatcher *getEventDispatcher() const;

protected:
    Node();
    void insertChild(Node *child, int z);
    void detachChild(Node *child, size_t index, bool cleanup);
    void cascadeOpacityToChildren();
    void cascadeColorToChildren();
    void disableCascadeOpacity();
    void disableCascadeColor();
    // The running flag and the paused flag together decide whether actions, schedules and listeners
    // advance; these switch all three without touching paused_.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    Node *parent_ = nullptr;
    ChildList children_;
    bool reorder_dirty_ = false;
    int local_z_order_ = 0;
    unsigned int order_of_arrival_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;
    Ref *user_object_ = nullptr;
    void *user_data_ = nullptr;
    std::map<std::string, std::string> attributes_;

    Vec2 position_;
    Vec2 anchor_point_;
    Size content_size_;
    bool ignore_anchor_for_position_ = false;
    float scale_x_ = 1.0f;
    float scale_y_ = 1.0f;
    float rotation_x_ = 0.0f;
    float rotation_y_ = 0.0f;
    Vec3 rotation_3d_;
    float skew_x_ = 0.0f;
    float skew_y_ = 0.0f;
    bool visible_ = true;

    uint8_t real_opacity_ = 255;
    uint8_t displayed_opacity_ = 255;
    bool cascade_opacity_ = true;
    Color3B real_color_;
    Color3B displayed_color_;
    bool cascade_color_ = true;

    bool running_ = false;
    bool transition_finished_ = false;
    bool paused_ = false;
    GLProgramState *program_state_ = nullptr;

private:
    friend class EventDispatcher;
    // The dispatcher's numbering of the drawing order: this node's place, valid while the stamp is
    // the dispatcher's latest.
    unsigned long long touch_order_stamp_ = 0;
    size_t touch_order_ = 0;
    // While a parent clears all its children: the parent this node has left but which still lists it.
    Node *leaving_parent_ = nullptr;
};

}  // namespace engine
