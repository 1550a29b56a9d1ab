#pragma once
// A desktop window to play in: it shows the software rasterizer's picture (the same pixels a
// screenshot saves), turns the left mouse button into one finger and Escape / Backspace into the back
// key, and paces the frame loop with the real clock. Everything headless stays as it is: nothing but
// the runner's window mode opens one. Lives in its own library (engine_window) so that only what
// plays in a window links the windowing system.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SoftwareRenderer;

class Window {
public:
    // Null, with the reason in *why, where no display can be opened (no X server, no video driver).
    static Window *open(const std::string &title, int width, int height, std::string *why);
    ~Window();
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    // Handles what happened since the last call: the mouse reaches the director's event dispatcher as
    // touches at the picture's points, the back keys as the back key. Answers false once the player
    // has closed the window.
    bool pollEvents();
    bool closeRequested() const { return close_requested_; }
    // As if the player closed the window (the next pollEvents answers false).
    void requestClose() { close_requested_ = true; }

    // Shows the renderer's last picture scaled to the window, uploading only the rows that changed.
    void present(const SoftwareRenderer &renderer);
    // Rows uploaded by the last present (0 when the picture did not change).
    int lastUploadedRows() const { return last_uploaded_rows_; }
    // The window's content as RGBA rows top first, at the picture's size (what the player sees).
    bool readPixels(std::vector<unsigned char> *rgba, int *width, int *height) const;

    // Sleeps until `interval` seconds have passed since the previous call (the first call only starts
    // the clock), so frames follow the director's animation interval in real time.
    void waitForNextFrame(double interval);

    // The picture point (lower-left origin, one point per picture pixel) under a window pixel.
    bool windowToPicture(int x, int y, float *px, float *py) const;

private:
    Window() = default;
    void ensureTexture(int width, int height);

    void *window_ = nullptr;    // SDL_Window
    void *renderer_ = nullptr;  // SDL_Renderer
    void *texture_ = nullptr;   // SDL_Texture, streaming, the picture's size
    int picture_width_ = 0;
    int picture_height_ = 0;
    std::vector<unsigned char> shown_;    // the picture last uploaded, rows bottom first
    std::vector<unsigned char> staging_;  // the changed rows, top first, for the upload
    int last_uploaded_rows_ = 0;
    bool close_requested_ = false;
    bool finger_down_ = false;
    uint64_t last_tick_ = 0;
};

}  // namespace engine
