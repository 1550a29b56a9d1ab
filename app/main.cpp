// pet-game: launches the game on a resource folder and runs it headless for a number of simulated seconds,
// or in a desktop window until the player closes it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AppInit.h"
#include "DataCheck.h"
#include "DesktopHost.h"
#include "MiniGameDriver.h"
#include "PlayEntry.h"
#include "Implementary/Data/ConfigManager.h"
#include "ScriptPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/Window.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"

namespace {

// Turns the command line into one Options value, then takes one of three ways: the data check, a
// script handed to RunScript, or the frame loop in main. A table maps each option that takes a
// value to a function that checks the text and stores it. The save folder, the optional window and
// the view are prepared in that order before the game launches. The loop moves the game and the
// desktop host on by the same fixed step, so seconds on the command line become frame numbers.
// Teardown detaches the host before the engine is reset.
const float kFrameTime = 1.0f / 60.0f;
// Ten days of simulated time; past it a frame count stops being a sensible run.
const double kMaxSeconds = 10.0 * 24.0 * 3600.0;

// Exit statuses: a usage error is 2, a launch or save that failed is 1.
const int kExitFailed = 1;
const int kExitUsage = 2;

// Filled by parseOptions and then adjusted by main. Times use a negative value for "not given"
// because zero is a real request: --seconds 0 runs no frames at all. The bridge is handed a
// pointer to the host in here, so this object must outlive the game.
struct Options {
    std::string resources = PET_DEFAULT_RESOURCES;
    // Empty means --save-dir was not given. main puts the default folder here for a normal run,
    // but leaves it empty for a script so that the script's own choice applies.
    std::string save_dir;
    engine::LanguageType language = engine::LanguageType::ENGLISH;
    // Negative: not given (headless runs 10 s, a window runs until it is closed).
    double seconds = -1.0;
    double background_at = -1.0;
    // --mini-game-at, --mini-game and --back-at.
    double mini_game_at = -1.0;
    std::string mini_game;
    // One entry for each --back-at, in the order given; main turns each into a frame number.
    std::vector<double> back_at;
    // --play: the pet (1 to 4) taken onto the play screen from the home page; 0 none.
    int play_pet = 0;
    // Empty: no picture is saved. applyScreenshot makes a relative path absolute when it can read
    // the current folder.
    std::string screenshot;
    // --window, or --prefer-window (a window when a display is there, headless otherwise).
    bool window = false;
    // Weaker than window: if both are set, a missing display still ends the run with an error.
    bool prefer_window = false;
    // The frame in pixels (--size); zero: the game's own default, or a phone-like window.
    int frame_width = 0;
    int frame_height = 0;
    // The desktop host's settings: --video, --gift-at, --host-answer.
    DesktopHost host;
    std::string script;
    // Used by script runs; main replaces an empty value with the current folder.
    std::string output_dir;
    bool check_data = false;
};

// The whole text is a printf format whose one argument fills the default resource folder, so a
// literal percent sign added here must be doubled. Names and defaults are written out by hand and
// have to be kept in step with kOptionRows and Options.
void printUsage(FILE *out) {
    // clang-format off
    std::fprintf(out,
                 "usage: pet-game [--resources DIR] [--save-dir DIR] [--language en|zh|other] [--seconds N]\n"
                 "                [--background-at S] [--mini-game-at S [--mini-game NAME]] [--back-at S]...\n"
                 "                [--play PET]\n"
                 "                [--screenshot FILE] [--video SECONDS|never]\n"
                 "                [--gift-at S:COINS]... [--host-answer NAME=true|false]...\n"
                 "                [--script FILE [--output-dir DIR]] [--check-data] [--window|--prefer-window]\n"
                 "                [--size WxH] [--help]\n"
                 "  --resources DIR     resource folder (default: %s)\n"
                 "  --save-dir DIR      settings and pictures (default: $XDG_DATA_HOME/pet-game or\n"
                 "                      ~/.local/share/pet-game)\n"
                 "  --language L        device language: en, zh or other (default: en)\n"
                 "  --seconds N         simulated seconds at 1/60 s a frame (default: 10; in a window:\n"
                 "                      until it is closed)\n"
                 "  --window            play in a desktop window (the mouse is a finger, Escape the back key)\n"
                 "  --prefer-window     a window when a display is available, else headless\n"
                 "  --size WxH          the frame in pixels (default: 640x1136 in a window)\n"
                 "  --background-at S   go to the background at S seconds, come back 1 s later\n"
                 "  --mini-game-at S    enter the mini games for coins at S seconds (home page, pet\n"
                 "                      selection or play screen)\n"
                 "  --mini-game NAME    with --mini-game-at: start hitmouse, findcat or fishing\n"
                 "  --back-at S         press the back key at S seconds (may repeat)\n"
                 "  --play PET          play pet 1 to 4: from the home page straight to the play screen\n"
                 "  --screenshot FILE   draw the last frame and save it as a PNG\n"
                 "  --video SECONDS     how long a rewarded video plays before the host reports it\n"
                 "                      watched (default: 1); never: the player closes it unwatched\n"
                 "  --gift-at S:COINS   the host gives COINS coins at S seconds (may repeat)\n"
                 "  --host-answer NAME=true|false\n"
                 "                      overrides one of the host's yes/no answers (may repeat)\n"
                 "  --script FILE       play the steps of FILE instead of running for --seconds\n"
                 "  --output-dir DIR    where a script's screenshots and log go (default: .)\n"
                 "  --check-data        load every table and report each broken reference\n",
                 PET_DEFAULT_RESOURCES);
    // clang-format on
}

// A usage error is one line on stderr.
__attribute__((format(printf, 1, 2))) void usageError(const char *format, ...) {
    std::fputs("pet-game: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    // The newline is added here, so callers pass their message without one.
    std::fputc('\n', stderr);
}

// A variable that is set but empty counts as unset. With neither variable usable the result is
// ./.local/share/pet-game, relative to the folder the runner was started in.
std::string defaultSaveDir() {
    const char *xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/pet-game";
    const char *home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pet-game";
}

// A number of simulated seconds: finite, from 0 to ten days. Casting anything else to a frame count
// is undefined.
bool parseSeconds(const char *option, const char *text, double *value) {
    char *end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    double parsed = std::strtod(text, &end);
    // The empty text needs its own test: strtod converts nothing, returns 0 and leaves end on the
    // terminator, which would look like a valid zero. Text left over, as in "5s", stops end at the
    // "s" and is refused. The finite test catches "nan", which would pass both range comparisons.
    if (!text[0] || *end || errno == ERANGE || !std::isfinite(parsed) || parsed < 0 || parsed > kMaxSeconds) {
        usageError("%s takes a number of seconds from 0 to %.0f, not '%s'", option, kMaxSeconds, text);
        return false;
    }
    *value = parsed;
    return true;
}

// An empty path would fall back to a default folder, which for the save folder is the player's own.
bool parsePath(const char *option, const char *text, std::string *value) {
    if (!text[0]) {
        usageError("%s needs a folder or file name, not an empty one", option);
        return false;
    }
    *value = text;
    return true;
}

bool applyResources(const char *option, const char *value, Options *options) {
    return parsePath(option, value, &options->resources);
}

bool applySaveDir(const char *option, const char *value, Options *options) {
    return parsePath(option, value, &options->save_dir);
}

bool applyScreenshot(const char *option, const char *value, Options *options) {
    // parsePath has refused an empty name, so looking at the first character below is meaningful.
    if (!parsePath(option, value, &options->screenshot)) return false;
    // Relative to where the runner was started, not to the save folder.
    if (options->screenshot[0] != '/') {
        char cwd[4096];
        // If the current folder cannot be read, the path stays relative as typed.
        if (getcwd(cwd, sizeof cwd)) options->screenshot = std::string(cwd) + "/" + options->screenshot;
    }
    return true;
}

bool applyScript(const char *option, const char *value, Options *options) {
    return parsePath(option, value, &options->script);
}

bool applyOutputDir(const char *option, const char *value, Options *options) {
    return parsePath(option, value, &options->output_dir);
}

bool applyLanguage(const char *option, const char *value, Options *options) {
    std::string lang = value;
    if (lang == "en")
        options->language = engine::LanguageType::ENGLISH;
    else if (lang == "zh")
        options->language = engine::LanguageType::CHINESE;
    else if (lang == "other")
        options->language = engine::LanguageType::OTHER;
    else {
        usageError("%s takes en, zh or other, not '%s'", option, value);
        return false;
    }
    return true;
}

bool applySeconds(const char *option, const char *value, Options *options) {
    return parseSeconds(option, value, &options->seconds);
}

bool applyBackgroundAt(const char *option, const char *value, Options *options) {
    return parseSeconds(option, value, &options->background_at);
}

bool applyMiniGameAt(const char *option, const char *value, Options *options) {
    return parseSeconds(option, value, &options->mini_game_at);
}

bool applyMiniGame(const char *option, const char *value, Options *options) {
    // GameIndex serves as the check here, with a negative index meaning an unknown name. The name
    // itself is stored, and main looks up the index again when it sets up the driver.
    if (MiniGameDriver::GameIndex(value) < 0) {
        usageError("%s takes hitmouse, findcat or fishing, not '%s'", option, value);
        return false;
    }
    options->mini_game = value;
    return true;
}

bool applyBackAt(const char *option, const char *value, Options *options) {
    double seconds = 0;
    // Parsed into a local first, so a refused value adds no entry to the list.
    if (!parseSeconds(option, value, &seconds)) return false;
    options->back_at.push_back(seconds);
    return true;
}

bool applyPlay(const char *option, const char *value, Options *options) {
    options->play_pet = PlayEntry::ParsePet(value);
    // A refused value leaves a negative number behind, which does no harm because parsing stops
    // and main exits before reading it.
    if (options->play_pet < 0) {
        usageError("%s takes a pet from 1 to 4, not '%s'", option, value);
        return false;
    }
    return true;
}

// WxH in pixels, each from 1 to 8192.
bool applySize(const char *option, const char *value, Options *options) {
    int width = 0, height = 0;
    char tail = 0;
    // The extra %c detects trailing text: "640x1136" fills two fields and passes, "640x1136p"
    // fills three and "640" only one, so both of those are refused. Width and height are stored
    // together, so one is never set without the other.
    if (std::sscanf(value, "%dx%d%c", &width, &height, &tail) != 2 || width < 1 || height < 1 ||
        width > 8192 || height > 8192) {
        usageError("%s takes WIDTHxHEIGHT in pixels (1 to 8192 each), not '%s'", option, value);
        return false;
    }
    options->frame_width = width;
    options->frame_height = height;
    return true;
}

bool applyVideo(const char *option, const char *value, Options *options) {
    double seconds = -1.0;
    // "never" skips the number parser and hands the host -1, a value parseSeconds cannot produce
    // because it refuses negatives.
    if (std::strcmp(value, "never") != 0 && !parseSeconds(option, value, &seconds)) return false;
    options->host.setVideoSeconds(seconds);
    return true;
}

// Splits at the first colon, so "5:100" gives 100 coins at 5 seconds. The coins are checked first
// and the seconds afterwards by parseSeconds, which prints its own message; the gift reaches the
// host only when both halves are good.
bool applyGiftAt(const char *option, const char *value, Options *options) {
    const char *colon = std::strchr(value, ':');
    DesktopHost::Gift gift;
    char *end = nullptr;
    errno = 0;
    const long coins = colon ? std::strtol(colon + 1, &end, 10) : 0;
    // The order matters: end is still null when there is no colon, and the first test stops before
    // it is read. "5:" is caught by the second test, since strtol would report 0 with nothing left
    // over. The int limits are needed where long is wider than int, because the value is narrowed
    // below.
    if (!colon || !colon[1] || *end || errno == ERANGE || coins < INT_MIN || coins > INT_MAX) {
        usageError("%s takes SECONDS:COINS, not '%s'", option, value);
        return false;
    }
    if (!parseSeconds(option, std::string(value, colon).c_str(), &gift.at_seconds)) return false;
    gift.coins = static_cast<int>(coins);
    options->host.addGift(gift);
    return true;
}

bool applyHostAnswer(const char *option, const char *value, Options *options) {
    const char *equals = std::strchr(value, '=');
    const std::string answer = equals ? equals + 1 : "";
    // setAnswer comes last so that the host is asked only about well-formed text; its false result
    // refuses the name. For "NAME=yes" the answer test fails first and the host is left unchanged.
    if (!equals || (answer != "true" && answer != "false") ||
        !options->host.setAnswer(std::string(value, equals), answer == "true")) {
        usageError("%s takes NAME=true|false for one of the host's yes/no queries, not '%s'", option, value);
        return false;
    }
    return true;
}

// Every option takes one value; each row checks and stores it, printing one line when it is bad.
struct OptionRow {
    const char *name;
    // The option's name is passed along so that shared helpers such as parsePath and parseSeconds
    // can name the right option in their message.
    bool (*apply)(const char *option, const char *value, Options *options);
};

// clang-format off
const OptionRow kOptionRows[] = {
    {"--resources", applyResources},
    {"--save-dir", applySaveDir},
    {"--screenshot", applyScreenshot},
    {"--language", applyLanguage},
    {"--seconds", applySeconds},
    {"--background-at", applyBackgroundAt},
    {"--mini-game-at", applyMiniGameAt},
    {"--mini-game", applyMiniGame},
    {"--back-at", applyBackAt},
    {"--play", applyPlay},
    {"--size", applySize},
    {"--video", applyVideo},
    {"--gift-at", applyGiftAt},
    {"--host-answer", applyHostAnswer},
    {"--script", applyScript},
    {"--output-dir", applyOutputDir},
};
// clang-format on

enum class Parsed { Run, Help, UsageError };

// Reads from left to right and stops at the first fault or at --help, so a bad option before
// --help is still a usage error while one after it is not looked at. A repeated option overwrites
// the earlier value, except those that collect entries, such as --back-at.
Parsed parseOptions(int argc, char **argv, Options *options) {
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) return Parsed::Help;
        // The options without a value.
        if (!std::strcmp(arg, "--check-data")) {
            options->check_data = true;
            continue;
        }
        if (!std::strcmp(arg, "--window") || !std::strcmp(arg, "--prefer-window")) {
            (arg[2] == 'w' ? options->window : options->prefer_window) = true;
            continue;
        }
        const OptionRow *row = nullptr;
        for (const OptionRow &candidate : kOptionRows) {
            // Whole names are compared, so --mini-game does not also match --mini-game-at.
            if (!std::strcmp(arg, candidate.name)) row = &candidate;
        }
        if (!row) {
            usageError("unknown option %s (see --help)", arg);
            return Parsed::UsageError;
        }
        if (i + 1 >= argc) {
            usageError("%s needs a value", arg);
            return Parsed::UsageError;
        }
        // Stepping i here consumes the value, so it is not read as an option on the next pass. A
        // value may itself begin with dashes: "--script --window" names a file called --window.
        if (!row->apply(arg, argv[++i], options)) return Parsed::UsageError;
    }
    // Checked after the loop because the two options may come in either order.
    if (!options->mini_game.empty() && options->mini_game_at < 0) {
        usageError("--mini-game needs --mini-game-at");
        return Parsed::UsageError;
    }
    return Parsed::Run;
}

// Creates each leading part of the path in turn: "/a/b" tries "/a" and then "/a/b", while the
// empty part before the first slash is skipped. The mkdir results are ignored since a folder that
// already exists is also an error there; the stat at the end decides, and it also refuses a plain
// file of that name.
bool makeDirectories(const std::string &path) {
    std::string partial;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!partial.empty()) mkdir(partial.c_str(), 0755);
        }
        if (i < path.size()) partial += path[i];
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Held for the process's life: two runners on one save folder would overwrite each other's progress.
// The lock is on the folder itself, so taking it writes nothing there.
bool lockSaveFolder(const std::string &path) {
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "pet-game: cannot open the save folder %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    // LOCK_NB makes a second runner fail at once instead of waiting for the first to finish.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            std::fprintf(stderr, "pet-game: the save folder %s is in use by another pet-game\n",
                         path.c_str());
        } else {
            std::fprintf(stderr, "pet-game: cannot lock the save folder %s: %s\n", path.c_str(),
                         std::strerror(errno));
        }
        close(fd);
        return false;
    }
    // The descriptor is left open on purpose: closing it would release the lock. The system drops
    // it when the process ends, so a crashed run does not leave the folder locked.
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    Options options;
    Parsed parsed = parseOptions(argc, argv, &options);
    if (parsed == Parsed::Help) {
        printUsage(stdout);
        return 0;
    }
    if (parsed == Parsed::UsageError) return kExitUsage;
    // Comes before the save folder and the window are touched, so a data check can run beside a
    // game that holds the lock.
    if (options.check_data) return RunDataCheck(options.resources);
    // A script runs on a fresh temporary save folder unless it names one or --save-dir does.
    const bool own_save_dir = options.script.empty() || !options.save_dir.empty();
    if (options.save_dir.empty() && options.script.empty()) options.save_dir = defaultSaveDir();
    if (own_save_dir && !makeDirectories(options.save_dir)) {
        std::fprintf(stderr, "pet-game: cannot create the save folder %s\n", options.save_dir.c_str());
        return kExitFailed;
    }
    // The folder has to exist before it can be locked, and the lock is taken before the game can
    // read or write its progress. For a script without --save-dir, neither step happens here.
    if (own_save_dir && !lockSaveFolder(options.save_dir)) return kExitFailed;
    // The window opens before the launch: without a display nothing is started.
    std::unique_ptr<engine::Window> window;
    if (options.window || options.prefer_window) {
        const int width = options.frame_width ? options.frame_width : 640;
        const int height = options.frame_height ? options.frame_height : 1136;
        std::string why;
        window.reset(engine::Window::open("pet-game", width, height, &why));
        // Only --window insists on a display; with --prefer-window alone, a null window simply
        // means a headless run.
        if (!window && options.window) {
            std::fprintf(stderr, "pet-game: no display available for --window (%s)\n", why.c_str());
            return kExitFailed;
        }
        if (options.prefer_window)
            std::fprintf(stderr, window ? "pet-game: playing in a window\n"
                                        : "pet-game: no display, running headless\n");
        if (window) {
            // The size actually used is copied back so that the view made below matches the
            // window, for example 640 by 1136 when --size was not given. A headless run keeps
            // zeros and with them the game's default.
            options.frame_width = width;
            options.frame_height = height;
        }
    }
    // The game keeps a view it finds at launch; without one it makes its own default.
    if (options.frame_width) {
        engine::Director::getInstance()->setOpenGLView(engine::GLView::createWithRect(
            "pet", engine::Rect(0, 0, options.frame_width, options.frame_height), 1.0f));
    }

    // A script run gets its settings through ScriptRunOptions and does not use the launch code
    // further down. Settings of the timed run, such as --seconds, --back-at, --play and
    // --screenshot, are not passed on.
    if (!options.script.empty()) {
        ScriptRunOptions run;
        run.script_path = options.script;
        run.resources = options.resources;
        run.save_dir = options.save_dir;
        run.output_dir = options.output_dir.empty() ? "." : options.output_dir;
        run.language = options.language;
        run.frame_width = options.frame_width;
        run.frame_height = options.frame_height;
        if (window) {
            engine::SoftwareRenderer picture;
            engine::Window *shown = window.get();
            // The callback holds a raw pointer to the window and a reference to the renderer, so
            // both must stay alive until RunScript returns. Its result is that of pollEvents, so
            // closing the window ends the script as failed.
            run.after_frame = [shown, &picture]() {
                engine::Director *director = engine::Director::getInstance();
                picture.drawScene(director->getDrawnScene());
                shown->present(picture);
                shown->waitForNextFrame(director->getAnimationInterval());
                return shown->pollEvents();
            };
            int status = RunScript(run, &options.host);
            window.reset();
            return status;
        }
        return RunScript(run, &options.host);
    }

    // Folders, language and host are all set before GameApplicationInit and the launch, so that
    // loading finds them in place.
    engine::FileUtils::getInstance()->setResourceRoot(options.resources);
    engine::FileUtils::getInstance()->setWritablePath(options.save_dir);
    engine::Application::setDeviceLanguage(options.language);
    DesktopHost &host = options.host;
    engine::HostBridge::getInstance()->setHost(&host);

    GameApplicationInit();
    engine::Application *app = engine::Application::getInstance();
    if (!app) {
        std::fprintf(stderr, "pet-game: the game made no application\n");
        return kExitFailed;
    }
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        // The name is copied out before the application is deleted and the engine reset.
        std::string failed = ConfigManager::SharedConfigManager()->failed_file();
        std::fprintf(stderr, "pet-game: launch failed: cannot load %s\n",
                     failed.empty() ? "the game data" : failed.c_str());
        delete app;
        // The bridge was given the address of a local object, so it is detached before that object
        // goes away when main returns.
        engine::HostBridge::getInstance()->setHost(nullptr);
        engine::resetAll();
        return kExitFailed;
    }

    engine::Director *director = engine::Director::getInstance();
    // A window plays until it is closed unless a time is given; headless runs are always timed.
    const bool timed = !window || options.seconds >= 0;
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off: 2.51 seconds
    // is 150.6 frames and gives 151. The ten-day limit keeps the count at 51,840,000 or less,
    // which fits even a 32-bit long. In an untimed window run the number goes unused.
    const long frames = static_cast<long>((options.seconds < 0 ? 10.0 : options.seconds) * 60.0 + 0.5);
    const long background_frame =
        options.background_at >= 0 ? static_cast<long>(options.background_at * 60.0 + 0.5) : -1;
    MiniGameDriver mini_games;
    auto toFrame = [](double seconds) { return static_cast<long>(seconds * 60.0 + 0.5); };
    if (options.mini_game_at >= 0) mini_games.set_enter_frame(toFrame(options.mini_game_at));
    mini_games.set_game(MiniGameDriver::GameIndex(options.mini_game));
    for (double seconds : options.back_at) mini_games.add_back_frame(toFrame(seconds));
    engine::SoftwareRenderer picture;
    long frame = 0;
    for (; !timed || frame < frames; ++frame) {
        // Polled before the frame runs, so closing the window ends the loop without another step
        // and the count reported at the end holds only completed frames.
        if (window && !window->pollEvents()) break;
        mini_games.BeforeFrame(frame);
        // Onto the play screen as soon as the home page is up.
        std::string not_yet;
        // Tried again each frame until it succeeds; setting the pet to 0 then keeps it from being
        // entered a second time.
        if (options.play_pet > 0 && PlayEntry::EnterFromHome(options.play_pet, &not_yet)) options.play_pet = 0;
        // With --background-at 2 this happens at frame 120 and the return at frame 180. When the
        // option is absent the stored frame is -1, which never matches here, but -1 + 60 would
        // match frame 59, so the return needs its extra test. A timed run that ends within that
        // second does not come back.
        if (frame == background_frame) app->applicationDidEnterBackground();
        // A second in the background: frames are asked for but the stopped director runs none.
        if (frame == background_frame + 60 && background_frame >= 0) app->applicationWillEnterForeground();
        director->mainLoop(kFrameTime);
        // The host gets the same step as the game, so its timing follows simulated time and not
        // the clock. Without a window nothing waits, and a long run can finish much sooner than
        // the time it simulates.
        host.update(kFrameTime);
        if (window) {
            picture.drawScene(director->getDrawnScene());
            window->present(picture);
            window->waitForNextFrame(director->getAnimationInterval());
        }
    }
    if (window) {
        // Closing the window is leaving the game as on a device: to the background, then shut down.
        app->applicationDidEnterBackground();
        window.reset();
    }

    int status = 0;
    if (!options.screenshot.empty()) {
        // Drawing costs milliseconds a frame, so only the state after the last frame is drawn.
        engine::SoftwareRenderer renderer;
        // Must come before the application is deleted and the engine reset, while the director
        // still has the scene.
        renderer.drawScene(director->getDrawnScene());
        if (renderer.saveToFile(options.screenshot)) {
            std::fprintf(stderr, "pet-game: saved the last frame to %s\n", options.screenshot.c_str());
        } else {
            std::fprintf(stderr, "pet-game: could not save the last frame to %s\n",
                         options.screenshot.c_str());
            // A failed picture changes the exit status only; the shutdown below still runs in
            // full.
            status = kExitFailed;
        }
    }

    delete app;
    // The game plays on when the disk refuses a save, but the run did not keep the player's progress.
    const bool saved = !engine::UserDefault::getInstance()->lastFlushFailed();
    // Both the flag and the path are read after the application is gone, so a save made during its
    // destruction counts, and before resetAll clears up the engine.
    const std::string store = engine::UserDefault::getInstance()->getFilePath();
    engine::HostBridge::getInstance()->setHost(nullptr);
    engine::resetAll();
    if (!saved) {
        std::fprintf(stderr, "pet-game: ran %ld frames, but progress could not be saved to %s\n", frame,
                     store.c_str());
        // Takes precedence over the screenshot's status; either failure gives 1.
        return kExitFailed;
    }
    std::fprintf(stderr, "pet-game: ran %ld frames, clean shutdown\n", frame);
    return status;
}
