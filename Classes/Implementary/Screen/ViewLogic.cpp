/*
 * Drives a view's entrance and exit and wires its buttons. Enter and Exit start the sequences, and
 * their later steps go through DelayCall, which wraps the function with Guarded and runs it as an
 * action on the running screen. Guarded functions share the alive_ flag with the logic, so
 * clearing that flag once silences those still pending. The touch listener variants all end in
 * AddButton, which passes press, release and cancel on to ActionCollection. Playing or stopping
 * the timeline looks up the live view by id on each call and does nothing without one.
 */
#include "Implementary/Screen/ViewLogic.h"

#include "GameAudioManager.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

// Half the screen fade: a view's entrance starts this long after its screen enters.
constexpr float kEnterDelay = 0.7f;

// The target's member function as a function that keeps the target retained while it is held.
ViewLogic::Callback RetainedCall(engine::Ref *target, engine::SEL_CallFunc selector) {
    // Copies of the returned function share this one retain. The deleter gives it back when the
    // last copy is destroyed, whether the call ran or was dropped.
    target->retain();
    std::shared_ptr<engine::Ref> held(target, [](engine::Ref *ref) { ref->release(); });
    return [held, selector]() { (held.get()->*selector)(); };
}

}  // namespace

ViewLogic::ViewLogic(EViewId id) : id_(id), alive_(std::make_shared<bool>(true)) {}

ViewLogic::~ViewLogic() {
    ClearLiveness();
}

// When Enter was given this logic as its own target, the pending retain keeps the destructor from
// running, so the owner has to call this rather than rely on the destructor.
void ViewLogic::ClearLiveness() {
    *alive_ = false;
    enter_selector_ = nullptr;
    engine::safeRelease(enter_target_);
}

void ViewLogic::InitView(engine::Node *) {}

void ViewLogic::Initialize() {
    engine::Director *director = engine::Director::getInstance();
    engine::GLView *view = director->getOpenGLView();
    // Without a GL view the design and frame sizes keep their earlier values; the visible area is
    // still read.
    if (view) {
        design_size_ = view->getDesignResolutionSize();
        frame_size_ = view->getFrameSize();
    }
    visible_size_ = director->getVisibleSize();
    origin_position_ = director->getVisibleOrigin();
}

void ViewLogic::InitAction(engine::ui::Timeline *timeline) {
    if (!timeline) return;
    // The logic outlives its timeline (the view releases the timeline first), so this is safe.
    timeline->setFrameEventCallFunc(
        [this](int frame, const std::string &text) { OnEditorActionFrameEvent(frame, text); });
    timeline->setLastFrameCallFunc([this]() { OnEditorActionLastFrameEvent(); });
}

void ViewLogic::OnEditorActionFrameEvent(int, const std::string &text) {
    (void)text;
}

void ViewLogic::OnEditorActionLastFrameEvent() {}

engine::Node *ViewLogic::current_scene_world() {
    return GameScreen::RunningScreen();
}

engine::Node *ViewLogic::editor_root() const {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(id_);
    return view ? view->ui() : nullptr;
}

engine::ui::Timeline *ViewLogic::editor_action() const {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(id_);
    return view ? view->action() : nullptr;
}

void ViewLogic::PlayEditorAction(const std::string &name, bool loop) {
    engine::Node *root = editor_root();
    engine::ui::Timeline *timeline = editor_action();
    if (!root || !timeline) return;
    // The same timeline object is reused for each play, so it is taken off the root before being
    // run again.
    root->stopAction(timeline);
    root->runAction(timeline);
    timeline->play(name, loop);
}

void ViewLogic::StopEditorAction() {
    engine::Node *root = editor_root();
    engine::ui::Timeline *timeline = editor_action();
    if (root && timeline) root->stopAction(timeline);
}

void ViewLogic::Enter(engine::Ref *target, engine::SEL_CallFunc selector) {
    // The new target is retained before the old one is released, so passing the same target twice
    // cannot destroy it in between.
    if (target) target->retain();
    engine::safeRelease(enter_target_);
    enter_target_ = target;
    enter_selector_ = selector;
    RefreshData();
    DelayCall(kEnterDelay, [this]() { EnterTranslate(); });
}

void ViewLogic::EnterTranslate() {
    const float duration = ActionEnter();
    if (duration >= 0.0f) DelayCall(duration, [this]() { Open(); });
    if (enter_target_ && enter_selector_) {
        // RetainedCall takes its own retain before the pending one is dropped, so the target
        // survives the handover. Clearing the selector makes the callback run for one entrance
        // only.
        Callback callback = RetainedCall(enter_target_, enter_selector_);
        engine::safeRelease(enter_target_);
        enter_selector_ = nullptr;
        DelayCall(duration, callback);
    }
}

// Both steps are guarded by DelayCall: if the view is released during the exit animation, neither
// Close nor the callback runs.
void ViewLogic::Exit(engine::Ref *target, engine::SEL_CallFunc selector) {
    const float duration = ActionExit();
    if (duration >= 0.0f) DelayCall(duration, [this]() { Close(); });
    if (target && selector) DelayCall(duration, RetainedCall(target, selector));
}

void ViewLogic::DelayCall(float seconds, const Callback &function) {
    engine::Node *world = current_scene_world();
    // With no running screen the call is dropped, not run at once.
    if (!world || !function) return;
    const Callback guarded = Guarded(function);
    ActionCollection::SharedActionCollection()->DelayTimeFunc(world, seconds,
                                                              engine::CallFunc::create(guarded));
}

ViewLogic::Callback ViewLogic::Guarded(const Callback &function) {
    if (!function) return Callback();
    // The flag is held by shared pointer and the logic by plain pointer: a pending call can test
    // the flag after the logic is gone, and does not keep the logic alive. The flag must be tested
    // before the logic is touched.
    std::shared_ptr<bool> alive = alive_;
    ViewLogic *logic = this;
    return [alive, logic, function]() {
        if (!*alive) return;
        // The function may remove this very view: keep the logic until it returns.
        logic->retain();
        function();
        // This may be the last reference and delete the logic, so nothing after it may use the
        // logic.
        logic->release();
    };
}

// With both empty the result is empty too, so callers can still test it.
ViewLogic::Callback ViewLogic::Chain(const Callback &first, const Callback &second) {
    if (!first) return second;
    if (!second) return first;
    return [first, second]() {
        first();
        second();
    };
}

void ViewLogic::AddButton(engine::ui::Widget *widget, const Callback &before, const Callback &after,
                          bool lock, int sound) {
    if (!widget) {
        GAME_CHECK_FAILED();
        return;
    }
    // Recorded once at wiring time, not at touch time: a widget wired at 0.8 returns to 0.8 even
    // if a new touch arrives while it is still squashed.
    const engine::Vec2 scale(widget->getScaleX(), widget->getScaleY());
    widget->addTouchEventListener(
        [before, after, lock, sound, scale](engine::Ref *sender, engine::ui::Widget::TouchEventType type) {
            auto *node = dynamic_cast<engine::Node *>(sender);
            ActionCollection *actions = ActionCollection::SharedActionCollection();
            switch (type) {
                case engine::ui::Widget::TouchEventType::BEGAN:
                    actions->NodeTouchBegin(node, nullptr);
                    break;
                case engine::ui::Widget::TouchEventType::ENDED: {
                    if (sound != -1) GameAudioManager::SharedGameAudioManager()->PlayEffect(sound, false);
                    // The lock is taken before the first callback and held through the squash
                    // back, so it covers the whole press.
                    if (lock) {
                        if (GameScreen *screen = GameScreen::RunningScreen()) screen->LockUi(false);
                    }
                    if (before) before();
                    actions->NodeTouchEnd(
                        node,
                        [after, lock]() {
                            // The last callback runs while the lock is still held. The running
                            // screen is looked up again afterwards because it may have changed or
                            // gone since the release.
                            if (after) after();
                            if (lock) {
                                if (GameScreen *screen = GameScreen::RunningScreen()) screen->UnlockUi(false);
                            }
                        },
                        scale);
                    break;
                }
                case engine::ui::Widget::TouchEventType::CANCELED:
                    // The lock is taken only on release, so a cancelled touch has none to give
                    // back.
                    actions->NodeTouchCancel(node, nullptr, scale);
                    break;
                case engine::ui::Widget::TouchEventType::MOVED:
                    break;
            }
        });
}

void ViewLogic::AddTouchListener(engine::ui::Widget *widget, const Callback &callback, bool lock, int sound) {
    // A single callback takes the last place, so it runs after the squash back, not at the moment
    // of release.
    AddButton(widget, Callback(), callback, lock, sound);
}

void ViewLogic::AddTouchListener(engine::ui::Widget *widget, const Callback &before, const Callback &after,
                                 bool lock, int sound) {
    AddButton(widget, before, after, lock, sound);
}

namespace {

// The callback with the widget's tag (read when the button fires); empty stays empty.
ViewLogic::Callback WithTag(engine::ui::Widget *widget, const ViewLogic::TagCallback &callback) {
    if (!callback) return ViewLogic::Callback();
    // A null widget does no harm here: AddButton rejects it before this function could ever run.
    return [widget, callback]() { callback(widget->getTag()); };
}

ViewLogic::Callback WithNode(engine::ui::Widget *widget, const ViewLogic::NodeCallback &callback) {
    if (!callback) return ViewLogic::Callback();
    return [widget, callback]() { callback(widget); };
}

}  // namespace

void ViewLogic::AddTouchListenerWithTag(engine::ui::Widget *widget, const TagCallback &callback, bool lock,
                                        int sound) {
    AddButton(widget, Callback(), WithTag(widget, callback), lock, sound);
}

void ViewLogic::AddTouchListenerWithTag(engine::ui::Widget *widget, const TagCallback &before,
                                        const TagCallback &after, bool lock, int sound) {
    // Each wrapper reads the tag for itself, so a tag changed by the first callback is what the
    // last one receives.
    AddButton(widget, WithTag(widget, before), WithTag(widget, after), lock, sound);
}

void ViewLogic::AddTouchListenerWithNode(engine::ui::Widget *widget, const NodeCallback &callback, bool lock,
                                         int sound) {
    AddButton(widget, Callback(), WithNode(widget, callback), lock, sound);
}

void ViewLogic::AddTouchListenerWithNode(engine::ui::Widget *widget, const NodeCallback &before,
                                         const NodeCallback &after, bool lock, int sound) {
    AddButton(widget, WithNode(widget, before), WithNode(widget, after), lock, sound);
}
