#pragma once
// Base of every view's logic: the sizes captured when the view is built, the entrance and exit
// sequences, the standard button behaviour (squash, click sound, optional input lock) and the one
// way a view delays a call. Every view of the game overrides the virtual operations it needs.
#include <functional>
#include <memory>
#include <string>

#include "Implementary/Screen/EViewId.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
namespace ui {
class Timeline;
class Widget;
}  // namespace ui
}  // namespace engine

class ViewLogic : public engine::Ref {
public:
    using Callback = std::function<void()>;
    using TagCallback = std::function<void(int)>;
    using NodeCallback = std::function<void(engine::ui::Widget *)>;

    explicit ViewLogic(EViewId id);
    ~ViewLogic() override;

    virtual void InitView(engine::Node *root);
    virtual void RefreshData() {}
    // Start the entrance / exit animation and answer how long it lasts, in seconds.
    virtual float ActionEnter() { return 0.0f; }
    virtual float ActionExit() { return 0.0f; }
    virtual void Open() {}
    virtual void Close() {}
    virtual void Dispose() {}
    virtual void HandleUnlock(const int & /*shop_item*/) {}

    EViewId id() const { return id_; }
    // Captured by Initialize when the view is built; zero before.
    const engine::Size &design_size() const { return design_size_; }
    const engine::Size &visible_size() const { return visible_size_; }
    const engine::Vec2 &origin_position() const { return origin_position_; }
    const engine::Size &frame_size() const { return frame_size_; }

    void Initialize();
    // Hooks the timeline's frame-event and last-frame callbacks (which do nothing); null skips.
    void InitAction(engine::ui::Timeline *timeline);

    // The running screen: the node the views' delayed calls run on, so they end with it.
    static engine::Node *current_scene_world();
    // The root and timeline of this view's own live view; null when it is not live.
    engine::Node *editor_root() const;
    engine::ui::Timeline *editor_action() const;
    void PlayEditorAction(const std::string &name, bool loop);
    void StopEditorAction();

    // RefreshData now, ActionEnter 0.7 s later, then Open and the callback after its duration.
    void Enter(engine::Ref *target, engine::SEL_CallFunc selector);
    // ActionExit now, then Close and the callback after its duration; the callback is not kept.
    void Exit(engine::Ref *target, engine::SEL_CallFunc selector);

    // Runs the function after the seconds on the running screen, unless this view has been released
    // by then. The logic stays alive while the function runs, even when it removes its own view.
    void DelayCall(float seconds, const Callback &function);
    // The function made safe for callbacks that may come after this view has been released (skeleton
    // listeners, host and message-box answers): from then on it does nothing. Empty stays empty.
    Callback Guarded(const Callback &function);
    // The view is being released: pending delayed calls do nothing from now on, and the pending
    // enter callback lets go of its target (which may be this logic itself).
    void ClearLiveness();
    // One callback running first, then second; an empty one is left out.
    static Callback Chain(const Callback &first, const Callback &second);

    // Buttons: press squashes to 1.1 x, release plays the sound (-1 none), takes the input lock when
    // asked, runs the first callback, squashes back in 0.5 s, then the last callback and the unlock.
    // A cancelled touch only returns to the recorded scale.
    void AddTouchListener(engine::ui::Widget *widget, const Callback &callback, bool lock, int sound);
    void AddTouchListener(engine::ui::Widget *widget, const Callback &before, const Callback &after,
                          bool lock, int sound);
    void AddTouchListenerWithTag(engine::ui::Widget *widget, const TagCallback &callback, bool lock,
                                 int sound);
    void AddTouchListenerWithTag(engine::ui::Widget *widget, const TagCallback &before,
                                 const TagCallback &after, bool lock, int sound);
    void AddTouchListenerWithNode(engine::ui::Widget *widget, const NodeCallback &callback, bool lock,
                                  int sound);
    void AddTouchListenerWithNode(engine::ui::Widget *widget, const NodeCallback &before,
                                  const NodeCallback &after, bool lock, int sound);

private:
    void EnterTranslate();
    void OnEditorActionFrameEvent(int frame, const std::string &text);
    void OnEditorActionLastFrameEvent();
    static void AddButton(engine::ui::Widget *widget, const Callback &before, const Callback &after,
                          bool lock, int sound);

    EViewId id_;
    engine::Size design_size_;
    engine::Size visible_size_;
    engine::Vec2 origin_position_;
    engine::Size frame_size_;
    // The pending enter callback; the target is retained while it is held.
    engine::Ref *enter_target_ = nullptr;
    engine::SEL_CallFunc enter_selector_ = nullptr;
    std::shared_ptr<bool> alive_;
};
