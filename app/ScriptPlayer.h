#pragma once
// Scripted play: the runner reads a plain text file of steps (one a line, '#' comments), launches the
// game on a harness with the desktop host and plays the steps at the fixed frame time. See README.md
// for the steps.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"

class DesktopHost;

struct ScriptStep {
    int line = 0;
    std::string text;  // the line as written, for reports
    std::string verb;
    std::vector<std::string> args;
    std::string rest;  // everything after the verb, for steps that take free text
};

struct Script {
    std::vector<ScriptStep> steps;
    // "save-folder NAME [keep]": a save folder under <output>/saves/ instead of a fresh temporary one;
    // without keep it is emptied first, with keep it is used as an earlier script left it.
    std::string save_folder;
    bool keep_save_folder = false;
};

// Reads and checks every line; on a fault *error is "LINE: STEP: why" and the result is false.
bool ParseScript(const std::string &content, Script *script, std::string *error);

struct ScriptRunOptions {
    std::string script_path;
    std::string resources;
    std::string save_dir;    // empty: the script's save folder, else a fresh temporary one
    std::string output_dir;  // screenshots and the run's log go here
    engine::LanguageType language = engine::LanguageType::ENGLISH;
    // The frame in pixels; zero: the game's own default.
    int frame_width = 0;
    int frame_height = 0;
    // Called after every frame (a window shows it); answering false ends the script as failed.
    std::function<bool()> after_frame;
};

// Plays the script with the host set up by the runner's options; 0 when every step passed, 1 after a
// failure (reported on stderr). The game is shut down cleanly either way.
int RunScript(const ScriptRunOptions &options, DesktopHost *host);
