/*
 * Holds two process-wide values, the current application and the device language; the language
 * outlives any instance.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
Application *g_application = nullptr;
LanguageType g_device_language = LanguageType::ENGLISH;
}  // namespace

Application::Application() {
    g_application = this;
}

Application::~Application() {
    // Destroying an older delegate leaves a newer one registered.
    if (g_application == this) g_application = nullptr;
}

Application *Application::getInstance() {
    return g_application;
}

LanguageType Application::getCurrentLanguage() const {
    return g_device_language;
}

void Application::setDeviceLanguage(LanguageType language) {
    g_device_language = language;
}

}  // namespace engine
