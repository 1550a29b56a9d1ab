// Table loading (the launch's LoadConfig and LoadGame) against raw parsing of the same bytes, on the
// shipped data set and on a generated set with every table a hundred times as long.
// The figure to read is the ratio: load time / raw parse time, and allocations of each.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempFolder.h"
#include "support/AllocationCounter.h"
#include "support/GameFixture.h"
#include "support/SamplePlayStage.h"

namespace {

std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// config.json and every table it names, read from a data folder.
std::vector<std::string> TableTexts(const std::string &data_dir) {
    std::vector<std::string> texts{ReadFile(data_dir + "config.json")};
    rapidjson::Document config;
    config.Parse(texts[0].c_str());
    for (const rapidjson::Value &row : config.GetArray())
        texts.push_back(ReadFile(data_dir + row["File"].GetString()));
    return texts;
}

// The shipped tables with every row repeated `times` times under new ids, config.json as it is.
void WriteScaledSet(const std::string &source_dir, const std::string &target_dir, int times) {
    std::string config_text = ReadFile(source_dir + "config.json");
    std::ofstream(target_dir + "config.json", std::ios::binary) << config_text;
    rapidjson::Document config;
    config.Parse(config_text.c_str());
    for (const rapidjson::Value &entry : config.GetArray()) {
        const std::string file = entry["File"].GetString();
        rapidjson::Document table;
        table.Parse(ReadFile(source_dir + file).c_str());
        rapidjson::Document scaled(rapidjson::kArrayType);
        auto &allocator = scaled.GetAllocator();
        for (int copy = 0; copy < times; ++copy) {
            for (const rapidjson::Value &row : table.GetArray()) {
                rapidjson::Value copied(row, allocator);
                for (const char *key : {"ID", "ClassID"}) {
                    if (copy > 0 && copied.HasMember(key) && copied[key].IsInt())
                        copied[key].SetInt(copied[key].GetInt() + copy * 100000);
                }
                scaled.PushBack(copied, allocator);
            }
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        scaled.Accept(writer);
        std::ofstream(target_dir + file, std::ios::binary) << buffer.GetString();
    }
}

void LoadTables(benchmark::State &state, const std::string &resource_dir) {
    engine::Harness harness(resource_dir);
    engine::FileUtils::getInstance()->addSearchPath("data");
    ResetGameState();
    unsigned long long allocations = 0;
    for (auto _ : state) {
        const unsigned long long before = allocation_counter::Count();
        bool loaded = ConfigManager::SharedConfigManager()->LoadConfig() &&
                      ConfigManager::SharedConfigManager()->LoadGame();
        allocations += allocation_counter::Count() - before;
        if (!loaded) state.SkipWithError(ConfigManager::SharedConfigManager()->failure().c_str());
        state.PauseTiming();
        ResetGameState();
        state.ResumeTiming();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}

void ParseRaw(benchmark::State &state, const std::string &data_dir) {
    const std::vector<std::string> texts = TableTexts(data_dir);
    size_t bytes = 0;
    for (const std::string &text : texts) bytes += text.size();
    unsigned long long allocations = 0;
    for (auto _ : state) {
        const unsigned long long before = allocation_counter::Count();
        for (const std::string &text : texts) {
            rapidjson::Document document;
            document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
            benchmark::DoNotOptimize(document.IsArray());
        }
        allocations += allocation_counter::Count() - before;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}

const std::string &ScaledDir() {
    static engine::TempFolder folder("pet-bench-tables-");
    static const std::string dir = [] {
        const std::string root = folder.path() + "/";
        mkdir((root + "data").c_str(), 0755);
        WriteScaledSet(SamplePlayStage::ResourceDir() + "data/", root + "data/", 100);
        return root;
    }();
    return dir;
}

void BM_LoadTables_Shipped(benchmark::State &state) {
    LoadTables(state, SamplePlayStage::ResourceDir());
}
void BM_RawParse_Shipped(benchmark::State &state) {
    ParseRaw(state, SamplePlayStage::ResourceDir() + "data/");
}
void BM_LoadTables_100x(benchmark::State &state) {
    LoadTables(state, ScaledDir());
}
void BM_RawParse_100x(benchmark::State &state) {
    ParseRaw(state, ScaledDir() + "data/");
}

}  // namespace

BENCHMARK(BM_RawParse_Shipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTables_Shipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawParse_100x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTables_100x)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
