/*
 * Shows the software renderer's picture in an SDL window and turns mouse and key events into
 * engine input. The first present creates a texture of the picture's size; later ones upload just
 * the rows that differ from the copy kept in shown_. The picture size also drives the mapping of
 * mouse positions, so clicks are ignored until something has been presented. A held left button
 * acts as one finger, and finger_down_ keeps its began, moved and ended or cancelled events
 * paired.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

namespace {

// The one finger the mouse stands for.
const int kMouseFinger = 0;

SDL_Window *sdlWindow(void *window) {
    return static_cast<SDL_Window *>(window);
}
SDL_Renderer *sdlRenderer(void *renderer) {
    return static_cast<SDL_Renderer *>(renderer);
}
SDL_Texture *sdlTexture(void *texture) {
    return static_cast<SDL_Texture *>(texture);
}

EventDispatcher *dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

}  // namespace

// Returns null on failure, with the reason in why unless that is null. Each failing step undoes
// the ones before it, in reverse order. The caller owns the window returned.
Window *Window::open(const std::string &title, int width, int height, std::string *why) {
    // The picture is made in memory; the window only needs a plain framebuffer, never OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const char *x_display = std::getenv("DISPLAY");
    const char *wayland_display = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty text counts as not set.
    if (!(x_display && *x_display) && !(wayland_display && *wayland_display)) {
        if (why) *why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    // The windowing library falls back to drivers that show nothing; those are no display.
    const char *driver = SDL_GetCurrentVideoDriver();
    if (!driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) {
        if (why) *why = "no display could be opened";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window *window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is copied before the clean-up, since further SDL calls may replace it.
        if (why) *why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The software renderer of the windowing library: no OpenGL anywhere, and it works under Xvfb.
    SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        if (why) *why = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Window *result = new Window();
    result->window_ = window;
    result->renderer_ = renderer;
    return result;
}

Window::~Window() {
    // A finger still down is lost with the window (unless the engine has already gone).
    if (finger_down_ && Director::peekInstance()) {
        finger_down_ = false;
        dispatcher()->handleTouchCancelled(kMouseFinger, Vec2());
    }
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order.
    if (texture_) SDL_DestroyTexture(sdlTexture(texture_));
    if (renderer_) SDL_DestroyRenderer(sdlRenderer(renderer_));
    if (window_) SDL_DestroyWindow(sdlWindow(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Shuts down SDL as a whole, not just video, so nothing else may still be using it.
    SDL_Quit();
}

bool Window::windowToPicture(int x, int y, float *px, float *py) const {
    // There is no picture size before the first present, and so nothing to map to.
    if (picture_width_ <= 0 || picture_height_ <= 0) return false;
    // The picture is letterboxed into the window at one scale (the renderer's logical size).
    float lx = 0, ly = 0;
    // Undoes the scaling and the bars set up by SDL_RenderSetLogicalSize. Then y is flipped, as
    // the picture counts from the bottom: in a picture 480 high, 100 from the top becomes 380. A
    // point on the black bars comes out beyond the picture's edges.
    SDL_RenderWindowToLogical(sdlRenderer(renderer_), x, y, &lx, &ly);
    *px = lx;
    *py = static_cast<float>(picture_height_) - ly;
    return true;
}

// Empties the event queue. A close request stays set, so later calls keep returning false.
bool Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                close_requested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) close_requested_ = true;
                // A finger that slides off the screen is lost, as on a device.
                if (event.window.event == SDL_WINDOWEVENT_LEAVE && finger_down_) {
                    // Clearing the flag stops the later button release from also ending a touch
                    // that was cancelled.
                    finger_down_ = false;
                    dispatcher()->handleTouchCancelled(kMouseFinger, Vec2());
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                // Touch emulation from touch screens would arrive twice.
                if ((event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which) ==
                    SDL_TOUCH_MOUSEID)
                    break;
                // Motion and button events keep their position in different members of the event
                // union.
                int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
                int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
                float px = 0, py = 0;
                if (!windowToPicture(x, y, &px, &py)) break;
                Vec2 point(px, py);
                // Other buttons are ignored, and motion counts only while the finger is down, so
                // plain hovering sends nothing.
                if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT &&
                    !finger_down_) {
                    finger_down_ = true;
                    dispatcher()->handleTouchBegan(kMouseFinger, point);
                } else if (event.type == SDL_MOUSEMOTION && finger_down_) {
                    dispatcher()->handleTouchMoved(kMouseFinger, point);
                } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT &&
                           finger_down_) {
                    finger_down_ = false;
                    dispatcher()->handleTouchEnded(kMouseFinger, point);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key gives one press and one release, without the repeats between them.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                    event.key.keysym.sym == SDLK_AC_BACK)
                    dispatcher()->handleKey(EventKeyboard::KeyCode::KEY_BACK, event.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }
    return !close_requested_;
}

void Window::ensureTexture(int width, int height) {
    // Reuses the texture while the size stays the same. After a failed creation texture_ is null,
    // so the next present tries again.
    if (texture_ && width == picture_width_ && height == picture_height_) return;
    if (texture_) SDL_DestroyTexture(sdlTexture(texture_));
    texture_ = SDL_CreateTexture(sdlRenderer(renderer_), SDL_PIXELFORMAT_ABGR8888,
                                 SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) Log::error("window", "cannot make a %d x %d picture: %s", width, height, SDL_GetError());
    picture_width_ = width;
    picture_height_ = height;
    // Makes SDL fit the picture into a window of another shape at one scale, centred between bars;
    // windowToPicture relies on the same setting.
    SDL_RenderSetLogicalSize(sdlRenderer(renderer_), width, height);
    // The new texture holds nothing yet. An empty shown_ makes the next present upload the full
    // picture.
    shown_.clear();
    staging_.assign(static_cast<size_t>(width) * height * 4, 0);
}

void Window::present(const SoftwareRenderer &renderer) {
    const int width = renderer.getWidth();
    const int height = renderer.getHeight();
    const unsigned char *pixels = renderer.getPixels();
    // Reset before the early returns, so a present that draws nothing reports zero rows.
    last_uploaded_rows_ = 0;
    if (width <= 0 || height <= 0 || !pixels) return;
    ensureTexture(width, height);
    if (!texture_) return;

    // Only the band of rows that changed since the last upload goes to the window.
    const size_t stride = static_cast<size_t>(width) * 4;
    int first = 0;
    int last = height - 1;
    // A size mismatch means there is no earlier picture to compare with, so the band stays at full
    // height.
    if (shown_.size() == stride * height) {
        while (first < height && std::memcmp(&shown_[first * stride], pixels + first * stride, stride) == 0)
            ++first;
        // For an unchanged picture, first has reached height and this loop does not run. That
        // leaves last below first, and the upload is skipped.
        while (last >= first && std::memcmp(&shown_[last * stride], pixels + last * stride, stride) == 0)
            --last;
    } else {
        shown_.resize(stride * height);
    }
    if (first <= last) {
        // Picture rows are bottom first, the window's top first.
        const int rows = last - first + 1;
        // Example: with a height of 100 and rows 10 to 19 changed, rows is 10. Staging row 0 takes
        // source row 19 and staging row 9 takes row 10, and the band starts at window row 100 - 1
        // - 19 = 80. shown_ keeps the bottom-first order so that it can be compared with the next
        // picture.
        for (int row = 0; row < rows; ++row) {
            const int source = last - row;
            std::memcpy(&staging_[row * stride], pixels + source * stride, stride);
            std::memcpy(&shown_[source * stride], pixels + source * stride, stride);
        }
        SDL_Rect band = {0, height - 1 - last, width, rows};
        SDL_UpdateTexture(sdlTexture(texture_), &band, staging_.data(), static_cast<int>(stride));
        last_uploaded_rows_ = rows;
    }
    SDL_Renderer *target = sdlRenderer(renderer_);
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    // The window is redrawn even when no row changed, because SDL does not promise to keep the old
    // contents after a present. The clear also paints the bars beside the picture.
    SDL_RenderClear(target);
    SDL_RenderCopy(target, sdlTexture(texture_), nullptr, nullptr);
    SDL_RenderPresent(target);
}

// Gives the pixels with the top row first, the reverse of the renderer's own order. On a failed
// read, rgba has already been resized, but width and height are left alone.
bool Window::readPixels(std::vector<unsigned char> *rgba, int *width, int *height) const {
    if (!texture_) return false;
    SDL_Renderer *target = sdlRenderer(renderer_);
    // Drawn once more, then read back from the picture's area of the window.
    SDL_Rect area = {0, 0, picture_width_, picture_height_};
    rgba->assign(static_cast<size_t>(picture_width_) * picture_height_ * 4, 0);
    SDL_RenderCopy(target, sdlTexture(texture_), nullptr, nullptr);
    if (SDL_RenderReadPixels(target, &area, SDL_PIXELFORMAT_ABGR8888, rgba->data(), picture_width_ * 4) != 0)
        return false;
    *width = picture_width_;
    *height = picture_height_;
    return true;
}

void Window::waitForNextFrame(double interval) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t now = SDL_GetPerformanceCounter();
    // Zero means that no frame has been timed yet: the first call sets the starting point and does
    // not wait.
    if (last_tick_ == 0) {
        last_tick_ = now;
        return;
    }
    const uint64_t due = last_tick_ + static_cast<uint64_t>(interval * static_cast<double>(frequency));
    if (now < due) {
        // The subtraction is unsigned and relies on now < due. Milliseconds are rounded down, so
        // with 16.67 ms left it sleeps for 16.
        const uint64_t wait_ms = (due - now) * 1000 / frequency;
        if (wait_ms > 0) SDL_Delay(static_cast<Uint32>(wait_ms));
        // Takes the planned time, not the time of waking, so small sleep errors do not add up over
        // many frames.
        last_tick_ = due;
    } else {
        // Late frames are not caught up: the game clock is the frame count, not the wall clock.
        last_tick_ = now;
    }
}

}  // namespace engine
