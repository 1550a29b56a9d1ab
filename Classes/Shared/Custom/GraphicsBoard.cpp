/*
 * Paints brush stamps into an off-screen layer and shows a picture through a shader that reads
 * that layer. Setup makes the picture, then the tool, then a layer of the picture's size, and last
 * the shader state that binds the layer's texture. A stroke arrives in the board's parent space,
 * is mapped to layer coordinates and is drawn as copies of the tool sprite, whose blend decides
 * between painting and erasing. Long strokes can be queued and painted one piece per tick. The
 * overlay class stacks such boards and sends strokes and tools to the top one.
 */
#include "Shared/Custom/GraphicsBoard.h"

#include <algorithm>
#include <cmath>

#include "Shared/Custom/PaintStroke.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

// Source colour is added at full strength, as suits premultiplied colour. IsBrushOrEraser
// recognises a brush by the ONE in this blend, so the two blends must keep different source
// factors.
const engine::BlendFunc kPaintBlend{engine::BlendFactor::ONE, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};
const engine::BlendFunc kEraseBlend{engine::BlendFactor::ZERO, engine::BlendFactor::ONE_MINUS_SRC_ALPHA};
const float kIntelligentPiece = 200.0f;

// A mode outside the table gives null, which SetShader reports before leaving the picture's
// present program in place.
const char *ShaderName(int mode) {
    switch (mode) {
        case kGraphicsBoardModeColor:
            return "Color";
        case kGraphicsBoardModeColorWithPalette:
            return "ColorWithPalette";
        case kGraphicsBoardModeColorWithStencil:
            return "ColorWithStencil";
        case kGraphicsBoardModeStencil:
            return "Stencil";
        case kGraphicsBoardModeEraserWithPalette:
            return "EraserWithPalette";
        case kGraphicsBoardModeColorAsBG:
            return "ColorAsBG";
        default:
            return nullptr;
    }
}

// Each file pair is built once and kept in the program cache under its fragment file.
engine::GLProgram *BoardProgram(int mode) {
    const char *name = ShaderName(mode);
    if (!name) return nullptr;
    const std::string base = std::string("Shaders/GraphicsBoard_") + name;
    engine::GLProgramCache *cache = engine::GLProgramCache::getInstance();
    engine::GLProgram *program = cache->getGLProgram(base + ".fsh");
    if (program) return program;
    program = engine::GLProgram::createWithFilenames(base + ".vsh", base + ".fsh");
    // A failed build is not cached, so the next request tries again.
    if (program) cache->addGLProgram(program, base + ".fsh");
    return program;
}

// An empty name means no sprite is wanted. A board can be made without a tool, but not without a
// picture.
engine::Sprite *SpriteOrNull(const std::string &file) {
    return file.empty() ? nullptr : engine::Sprite::create(file);
}

}  // namespace

// Makes a bare board without picture, tool or layer. It cannot be painted on until CopyFrom fills
// it.
GraphicsBoard *GraphicsBoard::Create() {
    GraphicsBoard *board = new GraphicsBoard();
    board->init();
    board->autorelease();
    return board;
}

GraphicsBoard *GraphicsBoard::Create(const std::string &picture_file, const std::string &tool_file, int mode,
                                     const engine::Color4B &color) {
    return Create(SpriteOrNull(picture_file), SpriteOrNull(tool_file), mode, color);
}

GraphicsBoard *GraphicsBoard::Create(engine::Sprite *picture, engine::Sprite *tool, int mode,
                                     const engine::Color4B &color) {
    GraphicsBoard *board = new GraphicsBoard();
    if (!board->init() || !board->InitWithFile(picture, tool, mode, color)) {
        board->release();
        return nullptr;
    }
    board->autorelease();
    return board;
}

GraphicsBoard *GraphicsBoard::Create(const engine::Rect &rect, const std::string &tool_file,
                                     bool with_background, const engine::Color4B &color) {
    GraphicsBoard *board = new GraphicsBoard();
    if (!board->init() || !board->InitWithFile(rect, tool_file, with_background, color)) {
        board->release();
        return nullptr;
    }
    board->autorelease();
    return board;
}

// The picture is owned as a child and only has to be detached, while the tool and the layer each
// carry a reference that must be dropped here. A board that failed halfway through setup also ends
// here, hence the null checks.
GraphicsBoard::~GraphicsBoard() {
    if (intelligent_scheduled_)
        unschedule(engine::schedule_selector(&GraphicsBoard::BrushMoveIntelligentUpdate));
    if (native_sprite_) native_sprite_->removeFromParentAndCleanup(true);
    if (graphics_sprite_) graphics_sprite_->release();
    if (render_texture_) render_texture_->release();
}

bool GraphicsBoard::InitWithFile(const std::string &picture_file, const std::string &tool_file, int mode,
                                 const engine::Color4B &color) {
    return InitWithFile(SpriteOrNull(picture_file), SpriteOrNull(tool_file), mode, color);
}

// The order matters: the layer takes its size from the picture, SetShader needs the layer's
// texture, and the final clear depends on the mode. A missing picture or layer fails the setup; a
// missing tool does not.
bool GraphicsBoard::InitWithFile(engine::Sprite *picture, engine::Sprite *tool, int mode,
                                 const engine::Color4B &color) {
    mode_ = mode;
    native_sprite_ = picture;
    if (!picture) return false;
    picture->setBlendFunc(kPaintBlend);
    addChild(picture);
    if (tool) {
        tool->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        tool->setPosition(engine::Vec2(0, 0));
    }
    SetBrush(tool, color);
    MakeLayer();
    if (!render_texture_) return false;
    if (mode_ != kGraphicsBoardModeColorAsBG) render_texture_->clear(0, 0, 0, 0);
    SetShader(mode_);
    ClearRenderTexture();
    return true;
}

// Only the size of the rectangle is used, not its origin. With a background, a 600 by 400 board
// gets a white picture with a grey panel of 560 by 360 in its middle, and its mode makes later
// clears redraw the same panel in the layer.
bool GraphicsBoard::InitWithFile(const engine::Rect &rect, const std::string &tool_file, bool with_background,
                                 const engine::Color4B &color) {
    const int width = static_cast<int>(rect.size.width);
    const int height = static_cast<int>(rect.size.height);
    engine::RenderTexture *canvas = engine::RenderTexture::create(width, height);
    if (!canvas) {
        GAME_CHECK_FAILED();
        return false;
    }
    int mode = kGraphicsBoardModeColor;
    if (with_background) {
        canvas->clear(1, 1, 1, 1);
        engine::DrawNode *panel = CreateBGDrawNode(rect.size, engine::Vec2(20, 20));
        canvas->begin();
        panel->visit();
        canvas->end();
        mode = kGraphicsBoardModeColorAsBG;
    } else {
        canvas->clear(1, 1, 1, 1);
    }
    engine::Sprite *picture = engine::Sprite::createWithTexture(canvas->getTexture());
    // The canvas's rows are stored bottom first: shown the right way up, as its own sprite is.
    if (picture) picture->setFlippedY(true);
    return InitWithFile(picture, SpriteOrNull(tool_file), mode, color);
}

// Does nothing once a layer exists, so CopyFrom can call it freely; the existing layer then keeps
// its size. Fractions of the picture's size are cut off, so a width of 100.7 gives 100.
void GraphicsBoard::MakeLayer() {
    if (render_texture_ || !native_sprite_) return;
    const engine::Size size = native_sprite_->getContentSize();
    render_texture_ =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (render_texture_) render_texture_->retain();
    PlaceLayer();
}

void GraphicsBoard::SetShader(int mode) {
    if (!native_sprite_ || !render_texture_) return;
    engine::GLProgram *program = BoardProgram(mode);
    if (!program) {
        // A plain board has no program for the overlay's value or one outside the table.
        GAME_CHECK_FAILED();
        return;
    }
    // A state of the board's own: the layer it binds is the board's.
    engine::GLProgramState *state = engine::GLProgramState::create(program);
    // The state refers to the layer's texture, so later strokes show without setting it again.
    state->setUniformTexture("u_texture1", render_texture_->getTexture());
    if (mode == kGraphicsBoardModeColorAsBG) state->setUniformVec4("filter_color", engine::Vec4(1, 1, 1, 1));
    native_sprite_->setGLProgramState(state);
}

// The tool is a template that is not drawn itself: Stamp copies its texture, colour, opacity,
// blend and scale. A colour of (255, 0, 0, 128) gives red stamps with opacity 128.
void GraphicsBoard::SetBrush(engine::Sprite *sprite, const engine::Color4B &color) {
    ReplaceRetainedSprite(graphics_sprite_, sprite);
    if (!graphics_sprite_) return;
    graphics_sprite_->setBlendFunc(kPaintBlend);
    graphics_sprite_->setColor(engine::Color3B(color.r, color.g, color.b));
    graphics_sprite_->setOpacity(color.a);
}

// Clear here fills the layer with opaque black, alpha 1 throughout, so that the eraser has
// something to take away. ClearRenderTexture, by contrast, empties the layer in modes other than
// ColorAsBG.
void GraphicsBoard::SetEraser(engine::Sprite *sprite, bool clear) {
    ReplaceRetainedSprite(graphics_sprite_, sprite);
    if (graphics_sprite_) graphics_sprite_->setBlendFunc(kEraseBlend);
    if (clear && render_texture_) render_texture_->clear(0, 0, 0, 1);
}

// No separate flag is kept; the answer comes from the tool's blend. Without a tool it is false,
// the same as for an eraser.
bool GraphicsBoard::IsBrushOrEraser() const {
    return graphics_sprite_ && graphics_sprite_->getBlendFunc().src == engine::BlendFactor::ONE;
}

// For a 200 by 100 picture anchored at its middle, with board and picture at the origin, the point
// (30, 10) becomes (130, 60) from the lower-left corner and (130, 40) after the flip. Both the
// picture and the layer must exist; callers check the layer, which is made only when there is a
// picture.
engine::Vec2 GraphicsBoard::ToLayer(const engine::Vec2 &parent_point) const {
    // Through the board's own transform to the picture's lower-left corner, then the layer's stored rows
    // (bottom first) read by the picture's texture coordinates: the layer is flipped.
    const engine::Vec2 local = getParentToNodeTransform().apply(parent_point);
    const engine::Size size = native_sprite_->getContentSize();
    const engine::Vec2 anchor = native_sprite_->getAnchorPoint();
    const engine::Vec2 offset = native_sprite_->getPosition();
    const float x = local.x - offset.x + anchor.x * size.width;
    const float y = local.y - offset.y + anchor.y * size.height;
    return engine::Vec2(x, static_cast<float>(render_texture_->getPixelsHigh()) - y);
}

// Must run between the layer's begin and end, and needs a tool. Each stamp is a new sprite rather
// than the tool moved about, so the tool's own position stays untouched. A stamp that cannot be
// made is skipped and the stroke goes on.
void GraphicsBoard::Stamp(const engine::Vec2 &layer_point) {
    engine::Sprite *stamp = engine::Sprite::createWithTexture(graphics_sprite_->getTexture());
    if (!stamp) return;
    stamp->setColor(graphics_sprite_->getColor());
    stamp->setOpacity(graphics_sprite_->getOpacity());
    stamp->setBlendFunc(graphics_sprite_->getBlendFunc());
    stamp->setScale(graphics_sprite_->getScaleX(), graphics_sprite_->getScaleY());
    // The layer is addressed upside down, so the stamp is turned over to match.
    stamp->setFlippedY(true);
    stamp->setPosition(layer_point);
    stamp->visit();
    stamp_sprites_.push_back(stamp);
}

// Opens and closes the layer itself, so it does not belong inside another begin and end pair. The
// point counts from the bottom and is flipped here: in a layer 100 high, y 30 becomes 70. The
// sprite's own blend and colour apply, not the tool's.
void GraphicsBoard::renderBrush(engine::Sprite *sprite, const engine::Vec2 &layer_point) {
    if (!sprite || !render_texture_) return;
    sprite->setFlippedY(true);
    sprite->setPosition(engine::Vec2(layer_point.x, render_texture_->getPixelsHigh() - layer_point.y));
    render_texture_->begin();
    sprite->visit();
    render_texture_->end();
}

void GraphicsBoard::BrushClick(const engine::Vec2 &point) {
    if (!render_texture_ || !graphics_sprite_) {
        GAME_CHECK_FAILED();
        return;
    }
    stamp_sprites_.clear();
    render_texture_->begin();
    // Both hooks run while the layer is open, so what they draw lands in it, below and above the
    // stamp.
    renderBrushBefore();
    Stamp(ToLayer(point));
    renderBrushAfter();
    render_texture_->end();
}

// Interpolates in the parent's space and converts each stamp separately. From (0, 0) to (3.5, 0)
// the count is 3, with stamps at x 0, 1.17 and 2.33. A move of 1 unit or less leaves no stamp.
void GraphicsBoard::BrushMove(const engine::Vec2 &from, const engine::Vec2 &to) {
    if (!render_texture_ || !graphics_sprite_) {
        GAME_CHECK_FAILED();
        return;
    }
    stamp_sprites_.clear();
    render_texture_->begin();
    renderBrushBefore();
    const float distance = from.distance(to);
    if (distance > 1.0f) {
        // One stamp a unit; the end point is left to the next segment.
        const int count = static_cast<int>(distance);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            Stamp(ToLayer(from + (to - from) * t));
        }
    }
    renderBrushAfter();
    render_texture_->end();
}

// Spreads a long stroke over several ticks. A move of 500 along x is queued as 0 to 200, 200 to
// 400 and 400 to 500, each as four floats. A move of exactly 400 gives two pieces, because the
// loop stops at 200 and the remainder covers the rest.
void GraphicsBoard::BrushMoveIntelligent(const engine::Vec2 &from, const engine::Vec2 &to) {
    if (!render_texture_ || !graphics_sprite_) {
        GAME_CHECK_FAILED();
        return;
    }
    float distance = from.distance(to);
    if (distance < 1.0f) return;
    // A short move is painted at once only when nothing is waiting; otherwise it joins the queue
    // so that strokes land in the order they were made.
    if (pending_segments_.empty() && distance <= kIntelligentPiece) {
        BrushMove(from, to);
        return;
    }
    const engine::Vec2 step = (to - from) * (kIntelligentPiece / distance);
    engine::Vec2 start = from;
    while (distance > kIntelligentPiece) {
        const engine::Vec2 end = start + step;
        pending_segments_.insert(pending_segments_.end(), {start.x, start.y, end.x, end.y});
        start = end;
        distance -= kIntelligentPiece;
    }
    // The last piece ends at the given point itself, so rounding in the repeated steps does not
    // shift the end of the stroke.
    if (distance > 0) pending_segments_.insert(pending_segments_.end(), {start.x, start.y, to.x, to.y});
    if (!intelligent_scheduled_) {
        intelligent_scheduled_ = true;
        schedule(engine::schedule_selector(&GraphicsBoard::BrushMoveIntelligentUpdate));
    }
}

// Paints the oldest segment and removes it, one per call, so a stroke cut into three pieces takes
// three ticks.
void GraphicsBoard::BrushMoveIntelligentUpdate(float /*dt*/) {
    // Stays scheduled once started; an empty queue waits for the next segments.
    if (pending_segments_.size() < 4) return;
    const engine::Vec2 from(pending_segments_[0], pending_segments_[1]);
    const engine::Vec2 to(pending_segments_[2], pending_segments_[3]);
    pending_segments_.erase(pending_segments_.begin(), pending_segments_.begin() + 4);
    BrushMove(from, to);
}

// The corners lie around the node's own origin, and the position then moves that origin to the
// middle of the area. For 200 by 100 with an inset of 20 the corners run from (-80, -30) to (80,
// 30), which covers (20, 20) to (180, 80) in the layer.
engine::DrawNode *GraphicsBoard::CreateBGDrawNode(const engine::Size &size, const engine::Vec2 &inset) {
    engine::DrawNode *node = engine::DrawNode::create();
    const float w = size.width, h = size.height;
    const engine::Vec2 corners[4] = {
        engine::Vec2(inset.x - w / 2, inset.y - h / 2),
        engine::Vec2(w / 2 - inset.x, inset.y - h / 2),
        engine::Vec2(w / 2 - inset.x, h / 2 - inset.y),
        engine::Vec2(inset.x - w / 2, h / 2 - inset.y),
    };
    node->drawPolygon(corners, 4, engine::Color4F(0.9f, 0.9f, 0.9f, 1.0f), 0, engine::Color4F(0, 0, 0, 0));
    node->setPosition(engine::Vec2(w / 2, h / 2));
    return node;
}

// Returns the layer to the starting look of its mode: white with the grey panel for ColorAsBG,
// fully transparent for the others.
void GraphicsBoard::ClearRenderTexture() {
    if (!render_texture_) return;
    if (mode_ == kGraphicsBoardModeColorAsBG) {
        render_texture_->clear(1, 1, 1, 1);
        engine::DrawNode *panel =
            CreateBGDrawNode(engine::Size(render_texture_->getPixelsWide(), render_texture_->getPixelsHigh()),
                             engine::Vec2(20, 20));
        render_texture_->begin();
        panel->visit();
        render_texture_->end();
        return;
    }
    render_texture_->clear(0, 0, 0, 0);
}

// Fills with the given colour whatever the mode is, so a ColorAsBG board gets no panel from this
// overload.
void GraphicsBoard::ClearRenderTexture(const engine::Color4F &color) {
    if (render_texture_) render_texture_->clear(color.r, color.g, color.b, color.a);
}

// The node is drawn at its own position over opaque white, so the caller places it in layer
// coordinates. With null the layer stays plain white.
void GraphicsBoard::ClearRenderTextureWithNode(engine::Node *node) {
    if (!render_texture_) return;
    render_texture_->clear(1, 1, 1, 1);
    if (!node) return;
    render_texture_->begin();
    node->visit();
    render_texture_->end();
}

// Calling this again during a fade starts over from full alpha. The field clear_speed_ holds the
// duration in seconds, not a rate.
void GraphicsBoard::ClearRenderTextureSlowly(float seconds) {
    if (!render_texture_) return;
    clear_alpha_ = 1.0f;
    clear_speed_ = seconds;
    schedule(engine::schedule_selector(&GraphicsBoard::ClearRenderScheduleCallback));
}

void GraphicsBoard::ClearRenderScheduleCallback(float dt) {
    // With a duration of 1.2 and a tick of 0.03 the alpha falls by 0.025, so the fade takes about
    // 40 ticks. A duration of zero or less ends it on the first tick.
    clear_alpha_ -= clear_speed_ > 0 ? dt / clear_speed_ : 1.0f;
    if (render_texture_) {
        FadeLayerDot(render_texture_,
                     std::max(render_texture_->getPixelsWide(), render_texture_->getPixelsHigh()) / 2.0f,
                     clear_alpha_);
    }
    if (clear_alpha_ <= 0) unschedule(engine::schedule_selector(&GraphicsBoard::ClearRenderScheduleCallback));
}

// The sprite is drawn once into the middle of the layer and not kept, so later strokes and erasing
// treat it like paint. With null this only clears the layer.
void GraphicsBoard::ReplaceDisplay(engine::Sprite *sprite) {
    ClearRenderTexture();
    if (!sprite || !render_texture_) return;
    sprite->setBlendFunc(engine::BlendFunc{engine::BlendFactor::ONE, engine::BlendFactor::SRC_ALPHA});
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(
        engine::Vec2(render_texture_->getPixelsWide() / 2.0f, render_texture_->getPixelsHigh() / 2.0f));
    render_texture_->begin();
    sprite->visit();
    render_texture_->end();
}

// Works on a bare board as well as on one already set up. The picture comes first because a new
// layer takes its size from it, the mode is copied before the clear that depends on it, and the
// shader comes last, when the layer exists. A source without a picture changes nothing.
void GraphicsBoard::CopyFrom(GraphicsBoard *other) {
    if (!other || !other->native_sprite_) return;
    engine::Texture2D *picture = other->native_sprite_->getTexture();
    if (!native_sprite_) {
        native_sprite_ = engine::Sprite::createWithTexture(picture);
        if (!native_sprite_) return;
        native_sprite_->setFlippedY(other->native_sprite_->isFlippedY());
        native_sprite_->setBlendFunc(kPaintBlend);
        addChild(native_sprite_);
    } else {
        native_sprite_->setTexture(picture);
    }
    if (other->graphics_sprite_) {
        if (!graphics_sprite_) {
            engine::Sprite *tool = engine::Sprite::createWithTexture(other->graphics_sprite_->getTexture());
            if (tool) {
                tool->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                tool->setPosition(engine::Vec2(0, 0));
                // A board without a tool gets an opaque white brush with the source's texture; the
                // source's colour and blend are not taken over.
                SetBrush(tool, engine::Color4B(255, 255, 255, 255));
            }
        } else {
            // Only the look of the tool: its blend, colour and opacity stay.
            graphics_sprite_->setTexture(other->graphics_sprite_->getTexture());
        }
    }
    MakeLayer();
    mode_ = other->mode_;
    ClearRenderTexture();
    native_sprite_->setAnchorPoint(other->native_sprite_->getAnchorPoint());
    if (render_texture_ && other->render_texture_) {
        engine::Sprite *paint = engine::Sprite::createWithTexture(other->render_texture_->getTexture());
        if (paint) {
            // The layer's rows are stored bottom first; flipping the sprite keeps the copied paint
            // the same way up.
            paint->setFlippedY(true);
            paint->setBlendFunc(kPaintBlend);
            paint->setPosition(engine::Vec2(render_texture_->getPixelsWide() / 2.0f,
                                            render_texture_->getPixelsHigh() / 2.0f));
            render_texture_->begin();
            paint->visit();
            render_texture_->end();
        }
    }
    SetShader(mode_);
}

void GraphicsBoard::SaveBlendTex() {
    if (render_texture_) render_texture_->saveToFile("cc.png", true);
}

// Reports the layer's size in pixels rather than the picture's, and 0 by 0 while there is no
// layer.
engine::Size GraphicsBoard::graphics_board_size() const {
    if (!render_texture_) {
        GAME_CHECK_FAILED();
        return engine::Size(0, 0);
    }
    return engine::Size(render_texture_->getPixelsWide(), render_texture_->getPixelsHigh());
}

void GraphicsBoard::listenEnterToBackground(engine::Ref * /*sender*/) {}

void GraphicsBoard::listenBackToForeground(engine::Ref * /*sender*/) {
    // Makes a new shader state and binds the layer's texture again; the paint itself is not
    // redrawn.
    SetShader(mode_);
}

// The layer is not added as a child, so it does not follow the board by itself. It is placed in
// world space at the middle of the board's content area.
void GraphicsBoard::PlaceLayer() {
    if (!render_texture_) return;
    const engine::Vec2 origin = convertToWorldSpace(engine::Vec2(0, 0));
    render_texture_->setPosition(origin +
                                 engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
}

void GraphicsBoard::setPosition(const engine::Vec2 &position) {
    // The base class moves first, because PlaceLayer reads the board's new position.
    engine::Node::setPosition(position);
    PlaceLayer();
}

void GraphicsBoard::setAnchorPoint(const engine::Vec2 &anchor) {
    engine::Node::setAnchorPoint(anchor);
    // The picture shares the board's anchor, and ToLayer reads it from the picture, so strokes
    // stay under the finger when it changes.
    if (native_sprite_) native_sprite_->setAnchorPoint(anchor);
}

// ---------------------------------------------------------------------------------------------------

OverlayGraphicsBoard *OverlayGraphicsBoard::Create(const std::string &picture_file,
                                                   const std::string &tool_file,
                                                   const engine::Color4B &color) {
    OverlayGraphicsBoard *overlay = new OverlayGraphicsBoard();
    // Init returns true even when the first picture cannot be loaded; the overlay then exists with
    // no boards and ignores strokes.
    if (!overlay->init() || !overlay->Init(picture_file, tool_file, color)) {
        overlay->release();
        return nullptr;
    }
    overlay->autorelease();
    return overlay;
}

OverlayGraphicsBoard::~OverlayGraphicsBoard() {
    ClearGraphicsBoards();
}

bool OverlayGraphicsBoard::Init(const std::string &picture_file, const std::string &tool_file,
                                const engine::Color4B &color) {
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ChangeGraphicsBoard(picture_file, tool_file, color);
    return true;
}

// The child list holds the reference and the vector only the order, with the newest board last and
// therefore on top.
void OverlayGraphicsBoard::PushBoard(GraphicsBoard *board) {
    addChild(board);
    board->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    graphics_boards_.push_back(board);
}

GraphicsBoard *OverlayGraphicsBoard::ChangeGraphicsBoard(const std::string &picture_file,
                                                         const std::string &tool_file,
                                                         const engine::Color4B &color) {
    GraphicsBoard *board = GraphicsBoard::Create(picture_file, tool_file, kGraphicsBoardModeStencil, color);
    if (!board) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    // Despite the name, the new board is added above the earlier ones, which stay visible. If it
    // cannot be made, the stack and the stored name remain as they were.
    PushBoard(board);
    native_name_ = picture_file;
    return board;
}

// Adds a bare board for CopyFrom to fill and leaves the stored name alone.
GraphicsBoard *OverlayGraphicsBoard::ChangeGraphicsBoardNull() {
    GraphicsBoard *board = GraphicsBoard::Create();
    if (!board) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    PushBoard(board);
    return board;
}

GraphicsBoard *OverlayGraphicsBoard::TopBoard() const {
    return graphics_boards_.empty() ? nullptr : graphics_boards_.back();
}

engine::Vec2 OverlayGraphicsBoard::ToBoards(const engine::Vec2 &parent_point) const {
    // The boards sit at the overlay's origin; each maps onto its own picture from there.
    return getParentToNodeTransform().apply(parent_point);
}

void OverlayGraphicsBoard::BrushClick(const engine::Vec2 &point) {
    // An empty overlay is a normal state, for instance after clearing, so the stroke is dropped
    // without a failed check.
    if (graphics_boards_.empty()) return;
    GraphicsBoard *top = TopBoard();
    if (!top) {
        GAME_CHECK_FAILED();
        return;
    }
    top->BrushClick(ToBoards(point));
}

void OverlayGraphicsBoard::BrushMove(const engine::Vec2 &from, const engine::Vec2 &to) {
    if (graphics_boards_.empty()) return;
    GraphicsBoard *top = TopBoard();
    if (!top) {
        GAME_CHECK_FAILED();
        return;
    }
    top->BrushMove(ToBoards(from), ToBoards(to));
}

// Reaches only the board that is on top now; a board pushed later starts with the tool it was
// created with.
void OverlayGraphicsBoard::SetBrush(engine::Sprite *sprite, const engine::Color4B &color) {
    if (graphics_boards_.empty()) return;
    GraphicsBoard *top = TopBoard();
    if (!top) {
        GAME_CHECK_FAILED();
        return;
    }
    top->SetBrush(sprite, color);
}

void OverlayGraphicsBoard::SetEraser(engine::Sprite *sprite, bool clear) {
    if (graphics_boards_.empty()) return;
    GraphicsBoard *top = TopBoard();
    if (!top) {
        GAME_CHECK_FAILED();
        return;
    }
    top->SetEraser(sprite, clear);
}

// Removing a board drops the reference held by the child list, so the vector is emptied straight
// after to leave no stale pointers behind.
void OverlayGraphicsBoard::ClearGraphicsBoards() {
    for (GraphicsBoard *board : graphics_boards_) {
        if (board) board->removeFromParentAndCleanup(true);
    }
    graphics_boards_.clear();
    native_name_.clear();
}

// The fades last 1.2 seconds and the removal waits 1.3, which leaves 0.1 second for the last fade
// tick.
void OverlayGraphicsBoard::ClearGraphicsBoardsSlowly() {
    for (GraphicsBoard *board : graphics_boards_) {
        if (board) board->ClearRenderTextureSlowly(1.2f);
    }
    // Boards pushed meanwhile go too.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.3f), engine::CallFunc::create([this]() { ClearGraphicsBoards(); })}));
}

// Rebuilds the other stack from bottom to top, so the boards overlap in the same order. The name
// is copied last because clearing the old boards also empties it.
void OverlayGraphicsBoard::CopyFrom(OverlayGraphicsBoard *other) {
    if (!other) return;
    ClearGraphicsBoards();
    for (GraphicsBoard *board : other->graphics_boards_) {
        GraphicsBoard *copy = ChangeGraphicsBoardNull();
        if (copy) copy->CopyFrom(board);
    }
    native_name_ = other->native_name_;
}
