/*
 * Plays a text script against the game and reports pass or fail through the exit status.
 * ParseScript checks the whole text before the game is launched, so a misspelt step costs no run.
 * RunScript then prepares the folders, fixes the clock and the random seeds, launches the game in
 * a harness and hands the steps to a Player. The Player turns each step into touches and frames,
 * copies the game's log after it and stops at the first failure. Error lines that look like failed
 * checks fail the run unless a later expect step claims them.
 */
#include "ScriptPlayer.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "AppInit.h"
#include "DesktopHost.h"
#include "PlayEntry.h"
#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Screen/ScreenManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace {

// Every run starts on the same wall-clock second (UTC) and the clock moves one second per 60 frames,
// so time stamps in the log and the saved state are the same on every run.
const std::time_t kScriptClockStart = 1772445600;  // 2026-03-02 10:00:00 UTC
// Seeds both the engine's generator and the C library's drand48 family in RunScript, so both give
// the same sequence on each run.
const unsigned int kScriptSeed = 1;

// Number and Integer are checked by isNumber. A Name counts as one word, and any limit on its
// value is set verb by verb in checkStep. Text is matched against the rest of the line, so its
// words are not counted.
enum class ArgKind { None, Number, Integer, Name, Text };

// One row per verb; checkStep compares the number and kinds of the words with it. The save-folder
// row has an empty list because that step is checked separately, before the count.
struct StepRule {
    const char *verb;
    std::vector<ArgKind> args;
};

// Names are single words; Text takes the rest of the line.
const StepRule kRules[] = {
    {"wait", {ArgKind::Number}},
    {"tap", {ArgKind::Number, ArgKind::Number}},
    {"press", {ArgKind::Name}},
    {"drag", {ArgKind::Number, ArgKind::Number, ArgKind::Number, ArgKind::Number, ArgKind::Number}},
    {"drag-widget", {ArgKind::Name, ArgKind::Number, ArgKind::Number, ArgKind::Number}},
    {"down", {ArgKind::Number, ArgKind::Number}},
    {"down-widget", {ArgKind::Name}},
    {"move", {ArgKind::Number, ArgKind::Number, ArgKind::Number}},
    {"circle", {ArgKind::Number, ArgKind::Number, ArgKind::Number, ArgKind::Number}},
    {"up", {}},
    {"key", {ArgKind::Name}},
    {"background", {ArgKind::Number}},
    {"screenshot", {ArgKind::Name}},
    {"expect-log", {ArgKind::Text}},
    {"expect-screen", {ArgKind::Integer}},
    {"expect-visible", {ArgKind::Name}},
    {"expect-coins", {ArgKind::Integer}},
    {"expect-failed-check", {ArgKind::Text}},
    {"gift", {ArgKind::Integer}},
    {"host-answer", {ArgKind::Name, ArgKind::Name}},
    {"mini-game", {}},
    {"play", {ArgKind::Integer}},
    {"save-folder", {}},
};

// The whole word must be used up: "12" passes, while "12x" stops at the x and fails. Decimals must
// also be finite, which turns away "inf", "nan" and values too large for a double, such as
// "1e999".
bool isNumber(const std::string &word, bool integer) {
    if (word.empty()) return false;
    char *end = nullptr;
    if (integer) {
        std::strtol(word.c_str(), &end, 10);
    } else {
        double value = std::strtod(word.c_str(), &end);
        if (!std::isfinite(value)) return false;
    }
    return *end == '\0';
}

// A path the script names under the output folder: relative, without "..", of plain characters.
bool isSafeRelativePath(const std::string &path) {
    if (path.empty() || path[0] == '/') return false;
    std::stringstream parts(path);
    std::string part;
    // Splitting at the slashes checks each folder by itself: "shots/home.png" passes, "a/../b"
    // fails on its second part and "a//b" on the empty one.
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    for (char c : path) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/'))
            return false;
    }
    return true;
}

bool isPlainName(const std::string &name) {
    return !name.empty() && name.find('/') == std::string::npos && isSafeRelativePath(name);
}

// The carriage return is trimmed too, so a script with Windows line ends reads the same. A text of
// blanks alone gives an empty string.
std::string trim(const std::string &text) {
    size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// Answers an empty string for a good step, otherwise the reason it is refused. For save-folder it
// also stores the folder in the script, which is why the script is passed in. Once a step has
// passed, Player::run relies on the argument count and converts the words without checking them
// again.
std::string checkStep(const ScriptStep &step, Script *script, bool steps_before) {
    const StepRule *rule = nullptr;
    for (const StepRule &candidate : kRules)
        if (step.verb == candidate.verb) rule = &candidate;
    if (!rule) return "unknown step";
    if (step.verb == "save-folder") {
        if (steps_before || !script->save_folder.empty()) return "save-folder comes once, before every step";
        if (step.args.empty() || step.args.size() > 2 || (step.args.size() == 2 && step.args[1] != "keep"))
            return "takes a folder name and, optionally, keep";
        if (!isPlainName(step.args[0])) return "the folder name is a single plain word";
        script->save_folder = step.args[0];
        script->keep_save_folder = step.args.size() == 2;
        return "";
    }
    // Leaves before the count check, since "expect-log entering the mini games" has four words but
    // is a single text.
    if (!rule->args.empty() && rule->args[0] == ArgKind::Text) return step.rest.empty() ? "needs a text" : "";
    if (step.args.size() != rule->args.size()) {
        char why[64];
        std::snprintf(why, sizeof why, "takes %zu argument%s", rule->args.size(),
                      rule->args.size() == 1 ? "" : "s");
        return why;
    }
    for (size_t i = 0; i < rule->args.size(); ++i) {
        const std::string &arg = step.args[i];
        if (rule->args[i] == ArgKind::Number && !isNumber(arg, false)) return "'" + arg + "' is not a number";
        if (rule->args[i] == ArgKind::Integer && !isNumber(arg, true))
            return "'" + arg + "' is not a whole number";
    }
    // In each of these verbs the time is the last argument, so one test of args.back() serves them
    // all. A new timed verb has to keep that order.
    const bool timed = step.verb == "wait" || step.verb == "background" || step.verb == "drag" ||
                       step.verb == "drag-widget" || step.verb == "move" || step.verb == "circle";
    if (timed && std::strtod(step.args.back().c_str(), nullptr) < 0) return "a time cannot be negative";
    if (step.verb == "key" && step.args[0] != "back") return "the only key is back";
    if (step.verb == "play" && PlayEntry::ParsePet(step.args[0]) < 0) return "takes a pet from 1 to 4";
    if (step.verb == "host-answer" &&
        (!DesktopHost::isYesNoQuery(step.args[0]) || (step.args[1] != "true" && step.args[1] != "false")))
        return "takes one of the host's yes/no queries and true or false";
    if (step.verb == "screenshot" && !isSafeRelativePath(step.args[0]))
        return "the file is a relative path under the output folder, without '..'";
    return "";
}

long framesFor(double seconds) {
    return std::lround(seconds * 60.0);
}

// The first visible node of the name, breadth first; a node under a hidden parent is not visible.
engine::Node *findVisible(engine::Node *root, const std::string &name) {
    if (!root || !root->isVisible()) return nullptr;
    std::deque<engine::Node *> queue(root->getChildren().begin(), root->getChildren().end());
    while (!queue.empty()) {
        engine::Node *node = queue.front();
        queue.pop_front();
        // Skipping a hidden node before its children are queued drops its whole subtree. The root
        // is only tested for visibility and is not matched by name.
        if (!node->isVisible()) continue;
        if (node->getName() == name) return node;
        queue.insert(queue.end(), node->getChildren().begin(), node->getChildren().end());
    }
    return nullptr;
}

engine::Vec2 worldCentre(engine::Node *node) {
    const engine::Size &size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

// Recognises an error whose text ends in " line:" and a whole number, with " function:" somewhere
// before it. In "x function:Load line:42" the digits start six characters after the last " line:";
// a minus sign may come first. If anything else follows the number, the entry is an ordinary
// error.
bool isFailedCheckLine(const engine::LogEntry &entry) {
    if (entry.level != engine::LogLevel::Error) return false;
    size_t line = entry.text.rfind(" line:");
    if (line == std::string::npos || entry.text.find(" function:") > line) return false;
    size_t digits = line + 6;
    if (digits < entry.text.size() && entry.text[digits] == '-') ++digits;
    if (digits >= entry.text.size()) return false;
    for (size_t i = digits; i < entry.text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(entry.text[i]))) return false;
    return true;
}

bool makeDirectories(const std::string &path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories answers false for a folder that already exists, so the result is read
    // from the folder itself.
    return std::filesystem::is_directory(path, error);
}

// Carries out a parsed script step by step and holds what must last between steps: the finger that
// is down, the positions reached in the log and the failed checks not yet claimed. It keeps
// references to the script and options and plain pointers to the harness and host, so all four
// must outlive it.
class Player {
public:
    Player(const Script &script, const ScriptRunOptions &options, engine::Harness *harness, DesktopHost *host)
        : script_(script), options_(options), harness_(harness), host_(host) {
        // The log is named after the script, so "tests/home.txt" writes home.log in the output
        // folder, replacing that of an earlier run. Two scripts with the same base name share one
        // file.
        log_.open(
            options.output_dir + "/" + std::filesystem::path(options.script_path).stem().string() + ".log",
            std::ios::trunc);
    }

    // Runs the steps in order; false at the first failure, already reported.
    bool play() {
        collectLog(0);
        for (const ScriptStep &step : script_.steps) {
            if (step.verb == "save-folder") continue;
            // An unclaimed failed check stops the run before the next acting step. Steps that
            // start with "expect-" are let through, because expect-failed-check must get its
            // chance to claim the line.
            if (step.verb.rfind("expect-", 0) != 0 && !noPendingFailedChecks()) return false;
            std::string why = run(step);
            // Collected before the result is judged, so the log file also holds what a failing
            // step wrote.
            collectLog(step.line);
            if (why.empty() && window_closed_) why = "the window was closed";
            if (!why.empty()) return fail(step.line, step.text, why);
        }
        // A finger still down at the end is lifted, as a person would.
        if (finger_down_) {
            harness_->touchUp(finger_);
            finger_down_ = false;
            frame();
        }
        return noPendingFailedChecks();
    }

private:
    struct PendingCheck {
        int line;  // the step during which it was logged; 0 for the launch
        std::string text;
    };

    // The one place where simulated time moves on, so the harness, the host's videos and gifts and
    // the wall clock stay in step. A callback that answers false marks the window closed and is
    // not called again; the current step still runs its remaining frames, and play() fails it
    // afterwards.
    void frame() {
        harness_->step(1);
        host_->update(engine::Harness::kFrameTime);
        if (harness_->framesRun() % 60 == 0) engine::WallClock::advance(1);
        if (options_.after_frame && !window_closed_ && !options_.after_frame()) window_closed_ = true;
    }

    void frames(long count) {
        for (long i = 0; i < count; ++i) frame();
    }

    // Touch down, one move a frame along the line, touch up at the end.
    void drag(const engine::Vec2 &from, const engine::Vec2 &to, double seconds) {
        // At least one frame, so a drag of 0 seconds still sends a move to the end point. A drag
        // of 0.5 seconds sends 30 moves, the fifteenth of them halfway.
        long count = std::max(1L, framesFor(seconds));
        harness_->touchDown(from);
        for (long i = 1; i <= count; ++i) {
            frame();
            harness_->touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count)));
        }
        harness_->touchUp(to);
    }

    engine::Node *scene() const { return engine::Director::getInstance()->getRunningScene(); }

    static float number(const std::string &word) { return std::strtof(word.c_str(), nullptr); }

    // Performs one step and answers an empty string on success or the reason for the failure,
    // which play() reports with the step's line.
    std::string run(const ScriptStep &step) {
        const std::string &verb = step.verb;
        const std::vector<std::string> &a = step.args;
        if (verb == "wait") {
            frames(framesFor(std::strtod(a[0].c_str(), nullptr)));
        } else if (verb == "tap") {
            // Held for one frame, as a finger is.
            engine::Vec2 point(number(a[0]), number(a[1]));
            harness_->touchDown(point);
            frame();
            harness_->touchUp(point);
        } else if (verb == "press" || verb == "drag-widget") {
            engine::Node *widget = findVisible(scene(), a[0]);
            if (!widget) return "no visible widget named " + a[0];
            engine::Vec2 centre = worldCentre(widget);
            if (verb == "press") {
                harness_->touchDown(centre);
                frame();
                harness_->touchUp(centre);
            } else {
                drag(centre, engine::Vec2(number(a[1]), number(a[2])), std::strtod(a[3].c_str(), nullptr));
            }
        } else if (verb == "down" || verb == "down-widget") {
            if (finger_down_) return "a finger is already down";
            if (verb == "down") {
                finger_ = engine::Vec2(number(a[0]), number(a[1]));
            } else {
                engine::Node *widget = findVisible(scene(), a[0]);
                if (!widget) return "no visible widget named " + a[0];
                finger_ = worldCentre(widget);
            }
            harness_->touchDown(finger_);
            finger_down_ = true;
            frame();
        } else if (verb == "move" || verb == "circle") {
            if (!finger_down_) return "no finger is down";
            const long count = std::max(1L, framesFor(std::strtod(a.back().c_str(), nullptr)));
            // The start is kept aside because finger_ is overwritten on each pass; measuring from
            // finger_ itself would bend the even steps of the move.
            const engine::Vec2 from = finger_;
            const engine::Vec2 point(number(a[0]), number(a[1]));
            for (long i = 1; i <= count; ++i) {
                if (verb == "move") {
                    finger_ = from + (point - from) * (static_cast<float>(i) / static_cast<float>(count));
                } else {
                    // One turn a second round the point.
                    const float angle = static_cast<float>(i) * 6.2831853f / 60.0f;
                    // The third argument is the radius. Each frame turns 6 degrees, so 15 frames
                    // make a quarter turn and a circle of 0.5 seconds ends after half a turn. The
                    // first move takes the finger straight onto the circle from wherever it was.
                    finger_ = point + engine::Vec2(number(a[2]) * std::cos(angle), number(a[2]) * std::sin(angle));
                }
                harness_->touchMove(finger_);
                frame();
            }
        } else if (verb == "up") {
            if (!finger_down_) return "no finger is down";
            harness_->touchUp(finger_);
            finger_down_ = false;
            frame();
        } else if (verb == "drag") {
            drag(engine::Vec2(number(a[0]), number(a[1])), engine::Vec2(number(a[2]), number(a[3])),
                 std::strtod(a[4].c_str(), nullptr));
        } else if (verb == "key") {
            harness_->pressBack();
        } else if (verb == "background") {
            // The stopped director runs no frames meanwhile, but the time passes.
            engine::Application *app = engine::Application::getInstance();
            app->applicationDidEnterBackground();
            frames(framesFor(std::strtod(a[0].c_str(), nullptr)));
            app->applicationWillEnterForeground();
        } else if (verb == "screenshot") {
            std::string path = std::filesystem::absolute(options_.output_dir + "/" + a[0]).string();
            if (!makeDirectories(std::filesystem::path(path).parent_path().string()))
                return "cannot make the folder for " + path;
            engine::SoftwareRenderer renderer;
            // The picture is drawn anew from the scene by the software renderer, so it does not
            // depend on a window.
            renderer.drawScene(engine::Director::getInstance()->getDrawnScene());
            if (!renderer.saveToFile(path)) return "cannot save " + path;
        } else if (verb == "gift") {
            host_->giveGift(std::atoi(a[0].c_str()));
        } else if (verb == "host-answer") {
            // The result can be ignored because checkStep has already refused names that are not
            // yes/no queries.
            host_->setAnswer(a[0], a[1] == "true");
        } else if (verb == "mini-game") {
            // The coin entry of the home page, pet selection and play screen menus.
            const int screen = ScreenManager::SharedSceneManager()->running_screen_id();
            if (screen < 3 || screen > 5 || engine::Director::getInstance()->isInTransition())
                return "the mini games open from the home page, pet selection or play screen, not screen " +
                       std::to_string(screen);
            ScreenManager::SharedSceneManager()->EnterMiniGameForCoin(nullptr, nullptr);
        } else if (verb == "play") {
            std::string why;
            if (!PlayEntry::EnterFromHome(std::atoi(a[0].c_str()), &why)) return why;
        } else if (verb == "expect-log") {
            return expectLog(step.rest);
        } else if (verb == "expect-screen") {
            int screen = ScreenManager::SharedSceneManager()->running_screen_id();
            if (screen != std::atoi(a[0].c_str())) return "the running screen is " + std::to_string(screen);
        } else if (verb == "expect-visible") {
            if (!findVisible(scene(), a[0])) return "no visible widget named " + a[0];
        } else if (verb == "expect-coins") {
            int coins = UserInfo::SharedUserInfo()->GetEconomyList()->coins();
            if (coins != std::atoi(a[0].c_str())) return "the player has " + std::to_string(coins) + " coins";
        } else if (verb == "expect-failed-check") {
            // Claims the oldest matching line and removes only that one, so two equal failed
            // checks need two steps.
            for (size_t i = 0; i < pending_.size(); ++i) {
                if (pending_[i].text.find(step.rest) != std::string::npos) {
                    pending_.erase(pending_.begin() + static_cast<long>(i));
                    return "";
                }
            }
            return "no failed-check line containing \"" + step.rest + "\"";
        }
        return "";
    }

    // A line after the one the previous expect-log matched (or since the start) contains the text.
    std::string expectLog(const std::string &text) {
        const std::vector<engine::LogEntry> &entries = engine::Log::entries();
        const size_t first = engine::Log::written() - entries.size();
        for (size_t n = std::max(log_mark_, first); n < engine::Log::written(); ++n) {
            if (entries[n - first].text.find(text) != std::string::npos) {
                // The mark moves past the matched line, so expect-log steps must match in log
                // order and one line cannot satisfy two of them. A miss leaves the mark alone.
                log_mark_ = n + 1;
                return "";
            }
        }
        return "no log line since the previous expect-log contains \"" + text + "\"";
    }

    // Copies the new log lines to the run's log and keeps the failed-check lines for a claim.
    void collectLog(int line) {
        const std::vector<engine::LogEntry> &entries = engine::Log::entries();
        const size_t first = engine::Log::written() - entries.size();
        for (size_t n = std::max(collected_, first); n < engine::Log::written(); ++n) {
            const engine::LogEntry &entry = entries[n - first];
            log_ << entry.tag << ": " << entry.text << '\n';
            if (isFailedCheckLine(entry)) pending_.push_back(PendingCheck{line, entry.text});
        }
        collected_ = engine::Log::written();
        // Flushed after each step, so the file is up to date even if the game crashes in a later
        // one.
        log_.flush();
    }

    bool noPendingFailedChecks() {
        if (pending_.empty()) return true;
        const PendingCheck &check = pending_.front();
        std::string step = "launch";
        // Finds the step's text by its line number. Script lines count from 1, so the launch's 0
        // matches no step and the name stays "launch".
        for (const ScriptStep &candidate : script_.steps)
            if (candidate.line == check.line) step = candidate.text;
        return fail(check.line, step, "unexpected failed-check line \"" + check.text + "\"");
    }

    // Writes the failure to both stderr and the run's log and answers false, so that callers can
    // return it directly.
    bool fail(int line, const std::string &step, const std::string &why) {
        std::fprintf(stderr, "%s:%d: %s: %s\n", options_.script_path.c_str(), line, step.c_str(),
                     why.c_str());
        log_ << "script failed at line " << line << ": " << step << ": " << why << '\n';
        return false;
    }

    const Script &script_;
    const ScriptRunOptions &options_;
    engine::Harness *harness_;
    bool window_closed_ = false;
    // The finger held by down-widget / down until up.
    bool finger_down_ = false;
    engine::Vec2 finger_;
    DesktopHost *host_;
    std::ofstream log_;
    // Both positions count lines since the start of the log, as Log::written() does, and are not
    // indexes into entries(). They move separately: collecting a line does not use it up for
    // expect-log.
    size_t collected_ = 0;
    size_t log_mark_ = 0;
    std::vector<PendingCheck> pending_;
};

}  // namespace

// Stops at the first bad line. Blank lines and lines starting with # are skipped but still
// counted, so the numbers match the script as an editor shows it. The error starts with the line
// number because RunScript puts the script's path in front of it.
bool ParseScript(const std::string &content, Script *script, std::string *error) {
    std::stringstream lines(content);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        std::string text = trim(raw);
        if (text.empty() || text[0] == '#') continue;
        ScriptStep step;
        step.line = number;
        step.text = text;
        std::stringstream words(text);
        words >> step.verb;
        size_t after = text.find_first_of(" \t");
        // rest keeps the spacing between the words, which a text search needs, while args holds
        // the same words split apart.
        step.rest = after == std::string::npos ? "" : trim(text.substr(after));
        for (std::string word; words >> word;) step.args.push_back(word);
        std::string why = checkStep(step, script, !script->steps.empty());
        if (!why.empty()) {
            *error = std::to_string(number) + ": " + text + ": " + why;
            return false;
        }
        script->steps.push_back(step);
    }
    return true;
}

int RunScript(const ScriptRunOptions &options, DesktopHost *host) {
    std::ifstream in(options.script_path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pet-game: cannot read the script %s\n", options.script_path.c_str());
        return 1;
    }
    std::stringstream content;
    content << in.rdbuf();
    Script script;
    std::string error;
    if (!ParseScript(content.str(), &script, &error)) {
        std::fprintf(stderr, "%s:%s\n", options.script_path.c_str(), error.c_str());
        return 1;
    }
    // Made before the game starts, because the Player opens its log in this folder.
    if (!makeDirectories(options.output_dir)) {
        std::fprintf(stderr, "pet-game: cannot create the output folder %s\n", options.output_dir.c_str());
        return 1;
    }

    std::string save_dir = options.save_dir;
    // A save folder given in the options wins over the script's own, and is then neither checked
    // nor emptied here.
    if (save_dir.empty() && !script.save_folder.empty()) {
        save_dir = options.output_dir + "/saves/" + script.save_folder;
        std::error_code ignored;
        if (script.keep_save_folder) {
            if (!std::filesystem::is_directory(save_dir)) {
                std::fprintf(stderr, "%s: the save folder %s was not made by an earlier script\n",
                             options.script_path.c_str(), save_dir.c_str());
                return 1;
            }
        } else {
            // Without keep the folder is removed first, so progress from an earlier run cannot
            // change this one.
            std::filesystem::remove_all(save_dir, ignored);
        }
    }

    // Local times are then worked out in UTC on any machine; tzset makes the C library take up the
    // new zone.
    setenv("TZ", "UTC", 1);
    tzset();
    engine::WallClock::setFixed(kScriptClockStart);

    // Starts as failed, so a launch that goes wrong or a missing application needs no assignment
    // of its own.
    int status = 1;
    {
        // The enclosing block ends the harness before the system clock comes back, so its teardown
        // still sees the fixed time.
        engine::Harness harness(options.resources, save_dir);
        engine::Random::seed(kScriptSeed);
        srand48(kScriptSeed);
        // Connected before the launch, so host calls made while the game starts up are answered
        // and logged as well.
        harness.useHost(host);
        harness.setDeviceLanguage(options.language);
        // The game keeps a view it finds at launch; without one it makes its own default.
        if (options.frame_width) {
            engine::Director::getInstance()->setOpenGLView(engine::GLView::createWithRect(
                "pet", engine::Rect(0, 0, options.frame_width, options.frame_height), 1.0f));
        }

        GameApplicationInit();
        engine::Application *app = engine::Application::getInstance();
        if (app) {
            app->initGLContextAttrs();
            if (app->applicationDidFinishLaunching()) {
                Player player(script, options, &harness, host);
                status = player.play() ? 0 : 1;
            } else {
                std::string failed = ConfigManager::SharedConfigManager()->failed_file();
                std::fprintf(stderr, "pet-game: launch failed: cannot load %s\n",
                             failed.empty() ? "the game data" : failed.c_str());
            }
            // Deleted before the flush is checked, so a save made while the application shuts down
            // counts too. A refused save fails the run even if all its steps passed.
            delete app;
            // The game plays on when the disk refuses a save, but the run did not keep its progress.
            if (engine::UserDefault::getInstance()->lastFlushFailed()) {
                std::fprintf(stderr, "pet-game: progress could not be saved to %s\n",
                             engine::UserDefault::getInstance()->getFilePath().c_str());
                status = 1;
            }
        }
        // The host belongs to the caller, so it is disconnected while the harness still exists.
        harness.useHost(nullptr);
    }
    engine::WallClock::useSystemClock();
    std::fprintf(stderr, "pet-game: %s %s, clean shutdown\n", options.script_path.c_str(),
                 status == 0 ? "passed" : "failed");
    return status;
}
