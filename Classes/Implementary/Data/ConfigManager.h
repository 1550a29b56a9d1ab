#pragma once
// Loads the configuration and every static table in their fixed orders, and empties the tables at
// shutdown. A load that fails stops its chain and is remembered, so the launch can say which file it was.
#include <string>

class StaticData;

class ConfigManager {
public:
    static const char *const kConfigPath;

    static ConfigManager *SharedConfigManager();

    // The configuration, then the load-resource, view and record-key tables (ids 5, 6, 16).
    bool LoadConfig();
    // The remaining tables; stops at the first that fails.
    bool LoadGame();
    // Empties every table but the text, mission and configuration tables, which live to the end.
    void Clear();

    // The file that stopped the last LoadConfig or LoadGame; empty when it went through.
    const std::string &failed_file() const { return failed_file_; }
    // One line naming that file and what was wrong with it; empty when nothing failed.
    const std::string &failure() const { return failure_; }

private:
    ConfigManager() = default;

    // The configured path of a table id; records the failure when the configuration names none.
    bool TablePath(int id, std::string &path);
    // Loads a table from its configured path.
    template <typename Table>
    bool LoadTable(Table *table, int id);
    // Remembers the first failed load of a chain.
    bool Check(bool loaded, const StaticData *table);
    void ResetFailure();

    std::string failed_file_;
    std::string failure_;
};
