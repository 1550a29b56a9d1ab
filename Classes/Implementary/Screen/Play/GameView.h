#pragma once
// Base of the four in-play views (tool menu, room stage, contest, photo-backdrop picker): the view
// operations every view has, plus Reset. Until the real views arrive, the in-play views are shells
// that write each operation they are asked for to the game log ("GameMenu::ItemOnTouch") and do only
// what the game world relies on.
#include <string>

#include "Implementary/Screen/ViewLogic.h"
#include "Shared/Tools/StateActiveCallback.h"
#include "engine/scene/Node.h"

class GameView : public ViewLogic {
public:
    explicit GameView(EViewId id) : ViewLogic(id) {}
    ~GameView() override;

    // The layout's root given to InitView; not retained (the view's layout owns it).
    engine::Node *root() const { return root_; }

    // Keeps the root; a null root is logged.
    void InitView(engine::Node *root) override;
    void RefreshData() override {}
    float ActionEnter() override { return 0.0f; }
    float ActionExit() override { return 0.0f; }
    void Open() override {}
    // Stops every sound, the music too, then the hub's reset.
    void Close() override;
    void Dispose() override {}
    // The hub's reset, then this view's RefreshData and Open.
    virtual void Reset();

protected:
    // A direct child of the parent as T; a missing one writes "<unit>: no node <name>" and the
    // failed-check line of the unit, and stays null.
    template <typename T>
    static T *SeekChild(engine::Node *parent, const std::string &name, const char *unit, int line) {
        T *node = parent ? dynamic_cast<T *>(parent->getChildByName(name)) : nullptr;
        if (!node) ReportMissingChild(name, unit, line);
        return node;
    }
    static void ReportMissingChild(const std::string &name, const char *unit, int line);
    // Null-safe visibility and widget enabling.
    static void ShowNode(engine::Node *node, bool shown);
    static void EnableNode(engine::Node *widget, bool enabled);
    // One log line "<operation>" for the shells.
    static void Record(const char *operation);
    // Lists the view's enter and exit handlers on the play states 2 to 7, once; nothing without a
    // game state machine.
    void AttachStateHandlers(const StateActiveCallback &enter, const StateActiveCallback &exit);
    // Takes this view's handlers off every state again; the destructor does it too.
    void DetachStateHandlers();

private:
    engine::Node *root_ = nullptr;
    bool handlers_attached_ = false;
};
