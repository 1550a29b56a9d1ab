/*
 * Creates the shared services in one call at launch and purges the same nine at shutdown. The
 * Shared calls in AppStart are made only for their side effect of creating the instance.
 */
#include "Common.h"

#include "GameAudioManager.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/AnimationTools.h"
#include "Implementary/Screen/SpineTools.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FitResolution.h"
#include "Shared/Tools/PlatformInterface.h"
#include "Shared/Tools/ShaderCollection.h"
#include "Shared/Tools/SpineCache.h"

void Common::AppStart() {
    // Comes before the sound front end, whose creation reads and writes its switches through the
    // record manager.
    GameRecordManager::SharedGameRecordManager();
    GameAudioManager::SharedGameAudioManager();
    PlatformInterface::SharedPlatformInterface();
    ActionCollection::SharedActionCollection();
    FitResolution::SharedFitResolution();
    AnimationTools::SharedAnimationTools();
    ShaderCollection::SharedShaderCollection();
    SpineTools::SharedSpineTools();
    SpineCache::SharedSpineCache();
}

void Common::AppEnd() {
    // The records go before the sound front end, so the destructor of GameAudioManager must not
    // come to depend on them; it only ends the audio engine.
    GameRecordManager::PurgeGameRecordManager();
    GameAudioManager::PrugeGameAudioManager();
    PlatformInterface::PurgePlatformInterface();
    ActionCollection::PurgeActionCollection();
    FitResolution::PurgeFitResolution();
    AnimationTools::PurgeAnimationTools();
    ShaderCollection::PurgeShaderCollection();
    SpineTools::PurgeSpineTools();
    SpineCache::PurgeSpineCache();
}
