#pragma once
// Drawing boards: a picture with an off-screen painted layer. Brush and eraser stamps go into the layer
// and the picture is drawn through a program, chosen by the board's mode, that reads the layer as a
// second texture. The overlay board keeps a stack of stencil boards and paints on the top one.
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
class RenderTexture;
class Sprite;
}  // namespace engine

// The program pair a plain board draws its picture with; 5 asks for an overlay board instead.
enum EGraphicsBoardMode {
    kGraphicsBoardModeNone = -1,
    kGraphicsBoardModeColor = 0,
    kGraphicsBoardModeColorWithPalette = 1,
    kGraphicsBoardModeColorWithStencil = 2,
    kGraphicsBoardModeStencil = 3,
    kGraphicsBoardModeEraserWithPalette = 4,
    kGraphicsBoardModeOverlay = 5,
    kGraphicsBoardModeColorAsBG = 6,
};

class GraphicsBoard : public engine::Node {
public:
    // An empty board (no picture, tool or layer), for CopyFrom.
    static GraphicsBoard *Create();
    static GraphicsBoard *Create(const std::string &picture_file, const std::string &tool_file, int mode,
                                 const engine::Color4B &color);
    // Null when there is no picture.
    static GraphicsBoard *Create(engine::Sprite *picture, engine::Sprite *tool, int mode,
                                 const engine::Color4B &color);
    // A blank canvas of the rectangle's size: opaque white in mode 0, or with a grey panel in mode 6.
    static GraphicsBoard *Create(const engine::Rect &rect, const std::string &tool_file, bool with_background,
                                 const engine::Color4B &color);
    ~GraphicsBoard() override;

    bool InitWithFile(const std::string &picture_file, const std::string &tool_file, int mode,
                      const engine::Color4B &color);
    bool InitWithFile(engine::Sprite *picture, engine::Sprite *tool, int mode, const engine::Color4B &color);
    bool InitWithFile(const engine::Rect &rect, const std::string &tool_file, bool with_background,
                      const engine::Color4B &color);

    void SetShader(int mode);
    void SetBrush(engine::Sprite *sprite, const engine::Color4B &color);
    void SetEraser(engine::Sprite *sprite, bool clear);
    bool IsBrushOrEraser() const;

    // Points are in the board's parent space.
    void BrushClick(const engine::Vec2 &point);
    void BrushMove(const engine::Vec2 &from, const engine::Vec2 &to);
    void BrushMoveIntelligent(const engine::Vec2 &from, const engine::Vec2 &to);
    bool IsBrushIntelligentDone() const { return pending_segments_.empty(); }

    void ClearRenderTexture();
    void ClearRenderTexture(const engine::Color4F &color);
    void ClearRenderTextureWithNode(engine::Node *node);
    void ClearRenderTextureSlowly(float seconds);
    void ReplaceDisplay(engine::Sprite *sprite);
    void CopyFrom(GraphicsBoard *other);
    void SaveBlendTex();

    // A grey panel of the size, inset by the margins on every side, placed at the size's centre.
    static engine::DrawNode *CreateBGDrawNode(const engine::Size &size, const engine::Vec2 &inset);

    engine::Size graphics_board_size() const;
    engine::RenderTexture *render_texture() const { return render_texture_; }
    engine::Sprite *native_sprite() const { return native_sprite_; }
    engine::Sprite *graphics_sprite() const { return graphics_sprite_; }
    int mode() const { return mode_; }

    void listenEnterToBackground(engine::Ref *sender);
    void listenBackToForeground(engine::Ref *sender);

    void renderBrushBefore() {}
    void renderBrushAfter() {}
    // One stamp of the sprite at a layer point (no caller in the game).
    void renderBrush(engine::Sprite *sprite, const engine::Vec2 &layer_point);

    void setPosition(const engine::Vec2 &position) override;
    void setAnchorPoint(const engine::Vec2 &anchor) override;

private:
    GraphicsBoard() = default;
    // The layer point under a point of the parent space.
    engine::Vec2 ToLayer(const engine::Vec2 &parent_point) const;
    void Stamp(const engine::Vec2 &layer_point);
    void MakeLayer();
    void BrushMoveIntelligentUpdate(float dt);
    void ClearRenderScheduleCallback(float dt);
    void PlaceLayer();

    engine::Sprite *native_sprite_ = nullptr;
    engine::Sprite *graphics_sprite_ = nullptr;
    engine::RenderTexture *render_texture_ = nullptr;
    float clear_alpha_ = 1.0f;
    float clear_speed_ = 0.5f;
    std::vector<engine::Sprite *> stamp_sprites_;
    std::vector<float> pending_segments_;  // four floats a segment: from x, from y, to x, to y
    bool intelligent_scheduled_ = false;
    int mode_ = kGraphicsBoardModeNone;
};

class OverlayGraphicsBoard : public engine::Node {
public:
    static OverlayGraphicsBoard *Create(const std::string &picture_file, const std::string &tool_file,
                                        const engine::Color4B &color);
    ~OverlayGraphicsBoard() override;
    bool Init(const std::string &picture_file, const std::string &tool_file, const engine::Color4B &color);

    GraphicsBoard *ChangeGraphicsBoard(const std::string &picture_file, const std::string &tool_file,
                                       const engine::Color4B &color);
    GraphicsBoard *ChangeGraphicsBoardNull();
    bool IsCurrentNative(const std::string &name) const { return name == native_name_; }
    void ClearGraphicsBoards();
    void ClearGraphicsBoardsSlowly();
    // Points are in the overlay's parent space; painting goes to the top board.
    void BrushClick(const engine::Vec2 &point);
    void BrushMove(const engine::Vec2 &from, const engine::Vec2 &to);
    void SetBrush(engine::Sprite *sprite, const engine::Color4B &color);
    void SetEraser(engine::Sprite *sprite, bool clear);
    void CopyFrom(OverlayGraphicsBoard *other);

    const std::vector<GraphicsBoard *> &graphics_boards() const { return graphics_boards_; }
    const std::string &native_name() const { return native_name_; }

private:
    OverlayGraphicsBoard() = default;
    GraphicsBoard *TopBoard() const;
    // A point of the overlay's parent space in the overlay's own, where its boards live.
    engine::Vec2 ToBoards(const engine::Vec2 &parent_point) const;
    void PushBoard(GraphicsBoard *board);

    std::vector<GraphicsBoard *> graphics_boards_;
    std::string native_name_;
};
