#pragma once
// Builds a resource folder for a test from small inline texts. WriteGameData lays out the least a
// launch needs: data/config.json naming all 23 table files under data/, the record-key file with
// the 19 save slots, the text table with the reminder texts, and every other table as an empty
// array. Tests then overwrite or remove the files their case is about, so the data shows next to
// the assertions.
#include <string>

class FixtureFiles {
public:
    // Files go under root (a folder ending with '/').
    explicit FixtureFiles(const std::string &root) : root_(root) {}

    const std::string &root() const { return root_; }
    // Writes the text at the path under the root, making the folders on the way.
    void Write(const std::string &relative_path, const std::string &text) const;
    void Remove(const std::string &relative_path) const;

    void WriteGameData() const;

    // The path under the root at which WriteGameData puts the table of a configuration id (1 to 23),
    // as config.json names it: "data/..." .
    static std::string TableFile(int id);
    // config.json naming every table at TableFile(id).
    static std::string ConfigJson();
    // The record-key rows of the 19 save slots, typed as the game reads them.
    static std::string RecordTableJson();
    // The text rows of the two local reminders (15 to 18), which every launch looks up.
    static std::string ReminderTextsJson();
    // The settings-store key WriteGameData gives a save slot.
    static std::string RecordKey(int slot);

private:
    std::string root_;
};
