// pet-game: launches the game on a resource folder and runs it headless for a number of simulated seconds.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "AppInit.h"
#include "DesktopHost.h"
#include "Implementary/Data/ConfigManager.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"

namespace {

const float kFrameTime = 1.0f / 60.0f;

struct Options {
    std::string resources = PET_DEFAULT_RESOURCES;
    std::string save_dir;
    engine::LanguageType language = engine::LanguageType::ENGLISH;
    double seconds = 10.0;
    double background_at = -1.0;
    std::string screenshot;
};

void printUsage(FILE *out) {
    std::fprintf(out,
                 "usage: pet-game [--resources DIR] [--save-dir DIR] [--language en|zh|other] [--seconds N]\n"
                 "                [--background-at S] [--screenshot FILE] [--help]\n"
                 "  --resources DIR     resource folder (default: %s)\n"
                 "  --save-dir DIR      settings and pictures (default: $XDG_DATA_HOME/pet-game or\n"
                 "                      ~/.local/share/pet-game)\n"
                 "  --language L        device language: en, zh or other (default: en)\n"
                 "  --seconds N         simulated seconds at 1/60 s a frame (default: 10)\n"
                 "  --background-at S   go to the background at S seconds, come back 1 s later\n"
                 "  --screenshot FILE   draw the last frame and save it as a PNG\n",
                 PET_DEFAULT_RESOURCES);
}

std::string defaultSaveDir() {
    const char *xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/pet-game";
    const char *home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pet-game";
}

bool parseNumber(const char *text, double *value) {
    char *end = nullptr;
    double parsed = std::strtod(text, &end);
    if (!text[0] || *end || parsed < 0) return false;
    *value = parsed;
    return true;
}

// Returns 0 to run, 1 on a usage error, 2 when --help was asked.
int parseOptions(int argc, char **argv, Options *options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return 2;
        if (i + 1 >= argc) {
            std::fprintf(stderr, "pet-game: %s needs a value\n", arg.c_str());
            return 1;
        }
        const char *value = argv[++i];
        if (arg == "--resources") {
            options->resources = value;
        } else if (arg == "--save-dir") {
            options->save_dir = value;
        } else if (arg == "--screenshot") {
            // Relative to where the runner was started, not to the save folder.
            options->screenshot = value;
            if (!options->screenshot.empty() && options->screenshot[0] != '/') {
                char cwd[4096];
                if (getcwd(cwd, sizeof cwd)) options->screenshot = std::string(cwd) + "/" + options->screenshot;
            }
        } else if (arg == "--language") {
            std::string lang = value;
            if (lang == "en") options->language = engine::LanguageType::ENGLISH;
            else if (lang == "zh") options->language = engine::LanguageType::CHINESE;
            else if (lang == "other") options->language = engine::LanguageType::OTHER;
            else {
                std::fprintf(stderr, "pet-game: unknown language '%s' (en, zh or other)\n", value);
                return 1;
            }
        } else if (arg == "--seconds" || arg == "--background-at") {
            double number = 0;
            if (!parseNumber(value, &number)) {
                std::fprintf(stderr, "pet-game: %s takes a number of seconds\n", arg.c_str());
                return 1;
            }
            (arg == "--seconds" ? options->seconds : options->background_at) = number;
        } else {
            std::fprintf(stderr, "pet-game: unknown option %s\n", arg.c_str());
            return 1;
        }
    }
    return 0;
}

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

}  // namespace

int main(int argc, char **argv) {
    Options options;
    int parsed = parseOptions(argc, argv, &options);
    if (parsed == 2) {
        printUsage(stdout);
        return 0;
    }
    if (parsed != 0) {
        printUsage(stderr);
        return 1;
    }
    if (options.save_dir.empty()) options.save_dir = defaultSaveDir();
    if (!makeDirectories(options.save_dir)) {
        std::fprintf(stderr, "pet-game: cannot create the save folder %s\n", options.save_dir.c_str());
        return 1;
    }

    engine::FileUtils::getInstance()->setResourceRoot(options.resources);
    engine::FileUtils::getInstance()->setWritablePath(options.save_dir);
    engine::Application::setDeviceLanguage(options.language);
    DesktopHost host;
    engine::HostBridge::getInstance()->setHost(&host);

    GameApplicationInit();
    engine::Application *app = engine::Application::getInstance();
    if (!app) {
        std::fprintf(stderr, "pet-game: the game made no application\n");
        return 1;
    }
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        std::string failed = ConfigManager::SharedConfigManager()->failed_file();
        std::fprintf(stderr, "pet-game: launch failed: cannot load %s\n",
                     failed.empty() ? "the game data" : failed.c_str());
        delete app;
        engine::HostBridge::getInstance()->setHost(nullptr);
        engine::resetAll();
        return 1;
    }

    engine::Director *director = engine::Director::getInstance();
    const long frames = static_cast<long>(options.seconds * 60.0 + 0.5);
    const long background_frame =
        options.background_at >= 0 ? static_cast<long>(options.background_at * 60.0 + 0.5) : -1;
    for (long frame = 0; frame < frames; ++frame) {
        if (frame == background_frame) app->applicationDidEnterBackground();
        // A second in the background: frames are asked for but the stopped director runs none.
        if (frame == background_frame + 60 && background_frame >= 0) app->applicationWillEnterForeground();
        director->mainLoop(kFrameTime);
        host.update(kFrameTime);
    }

    int status = 0;
    if (!options.screenshot.empty()) {
        // Drawing costs milliseconds a frame, so only the state after the last frame is drawn.
        engine::SoftwareRenderer renderer;
        renderer.drawScene(director->getDrawnScene());
        if (renderer.saveToFile(options.screenshot)) {
            std::fprintf(stderr, "pet-game: saved the last frame to %s\n", options.screenshot.c_str());
        } else {
            std::fprintf(stderr, "pet-game: could not save the last frame to %s\n", options.screenshot.c_str());
            status = 1;
        }
    }

    delete app;
    engine::HostBridge::getInstance()->setHost(nullptr);
    engine::resetAll();
    std::fprintf(stderr, "pet-game: ran %ld frames, clean shutdown\n", frames);
    return status;
}
