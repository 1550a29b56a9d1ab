#pragma once
// The base of the game's application delegate. Constructing one makes it the instance the runner
// and the host talk to; the platform calls the lifecycle hooks below. The device language is set
// by the runner (or a test) and read by the game.

namespace engine {

enum class LanguageType {
    ENGLISH,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    PORTUGUESE,
    ARABIC,
    OTHER,
};

class Application {
public:
    Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;
    virtual ~Application();

    // The delegate constructed last, or null once it is gone.
    static Application *getInstance();

    // Called before the view exists, to request context attributes.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    LanguageType getCurrentLanguage() const;
    // English until set.
    static void setDeviceLanguage(LanguageType language);
};

}  // namespace engine
