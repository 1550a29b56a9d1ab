// The application delegate's base: registration and the device language.
#include "CoreTestSupport.h"
#include "engine/core/Application.h"

using namespace engine;

namespace {

using ApplicationTest = coretest::EngineTest;

// Fills in the application's lifecycle hooks with the least they need, so that the tests can build
// a delegate, watch it register for as long as it lives, and read the device language, which a
// static call sets and resetAll puts back to English.
class TestDelegate : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST_F(ApplicationTest, DelegateRegistersItselfWhileItLives) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        TestDelegate delegate;
        EXPECT_EQ(Application::getInstance(), &delegate);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST_F(ApplicationTest, DeviceLanguageIsEnglishUntilSetAndAfterReset) {
    TestDelegate delegate;
    EXPECT_EQ(delegate.getCurrentLanguage(), LanguageType::ENGLISH);
    Application::setDeviceLanguage(LanguageType::CHINESE);
    EXPECT_EQ(delegate.getCurrentLanguage(), LanguageType::CHINESE);
    // The delegate outlives the reset, and it is the same object that reports English again.
    engine::resetAll();
    EXPECT_EQ(delegate.getCurrentLanguage(), LanguageType::ENGLISH);
}

}  // namespace
