#pragma once
// The armature data the game has loaded, by armature name, filled from armature files
// ("format": "armature") registered and removed by path. Armatures keep the data they were made
// from, so removing a file never pulls it from under a living armature.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"

namespace engine {

class ArmatureDataManager {
public:
    static ArmatureDataManager *getInstance();
    static void destroyInstance();

    // Reads every armature of the file; a file already registered is not read again. A missing,
    // truncated or malformed file, or one of another format, adds nothing, logs one error naming it
    // and answers false. An armature name another file already brought is taken over by this file.
    bool addArmatureFileInfo(const std::string &path);
    // Drops the armatures the file brought (those another file took over stay).
    void removeArmatureFileInfo(const std::string &path);
    bool isArmatureFileLoaded(const std::string &path) const;

    // Null when no registered file has an armature of that name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string &name) const;
    size_t getArmatureCount() const { return armatures_.size(); }

private:
    ArmatureDataManager() = default;
    // The full path a registered file is kept under, "" when it is not registered.
    std::string registeredPath(const std::string &path) const;

    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
    std::map<std::string, std::vector<std::string>> files_;  // full path -> armature names
    std::map<std::string, std::string> asked_names_;         // name as asked -> full path
};

}  // namespace engine
