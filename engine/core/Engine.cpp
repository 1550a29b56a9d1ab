#include "engine/core/Engine.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Animation.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramStateCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TextureCache.h"

namespace engine {

void resetAll() {
    // Scenes first: their teardown may still reach caches, settings or audio below.
    Director::destroyInstance();

    NotificationCenter::destroyInstance();
    // The other singletons go here, each with its own destroy call (file utilities, settings store,
    // host bridge, texture and frame caches, animation data caches, audio).
    ArmatureDataManager::destroyInstance();
    SkeletonDataCache::destroyInstance();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    TextureCache::destroyInstance();
    TextRaster::destroyInstance();
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
    HostBridge::destroyInstance();
    SimpleAudioEngine::reset();
    AudioEngine::reset();

    // Last, because every teardown above may autorelease.
    PoolManager::destroyInstance();
    Random::reset();
    Application::setDeviceLanguage(LanguageType::ENGLISH);
    GLView::setGLContextAttrs(GLContextAttrs());
    Log::clear();
}

}  // namespace engine
