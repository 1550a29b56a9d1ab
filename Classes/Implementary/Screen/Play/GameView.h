#pragma once
// Base of the four in-play views (tool menu, room stage, contest, photo-backdrop picker): the view
// operations every view has, plus Reset. The general view framework slots in beneath it once it is
// built. Until the real views arrive, the in-play views are shells that write each operation they
// are asked for to the game log ("GameMenu::ItemOnTouch") and do only what the game world relies on.
#include "Shared/Tools/StateActiveCallback.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class GameView : public engine::Ref {
public:
    explicit GameView(int view_id) : view_id_(view_id) {}
    ~GameView() override;

    int id() const { return view_id_; }
    // The layout's root given to InitView; not retained (the view's layout owns it).
    engine::Node *root() const { return root_; }

    // Keeps the root; a null root is logged.
    virtual void InitView(engine::Node *root);
    virtual void RefreshData() {}
    virtual float ActionEnter() { return 0.0f; }
    virtual float ActionExit() { return 0.0f; }
    virtual void Open() {}
    // Stops every sound effect, then the hub's reset.
    virtual void Close();
    virtual void Dispose() {}
    virtual void HandleUnlock(const int & /*shop_item*/) {}
    // The hub's reset, then this view's RefreshData and Open.
    virtual void Reset();

protected:
    // One log line "<operation>" for the shells.
    static void Record(const char *operation);
    // Lists the view's enter and exit handlers on the play states 2 to 7, once; nothing without a
    // game state machine.
    void AttachStateHandlers(const StateActiveCallback &enter, const StateActiveCallback &exit);
    // Takes this view's handlers off every state again; the destructor does it too.
    void DetachStateHandlers();

private:
    int view_id_ = 0;
    engine::Node *root_ = nullptr;
    bool handlers_attached_ = false;
};
