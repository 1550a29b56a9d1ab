// Table loading (the launch's LoadConfig and LoadGame) against raw parsing of the same bytes, on the
// shipped data set and on a generated set with every table a hundred times as long.
// The figure to read is the ratio the load prints: its time over the raw parse's (x_raw), and over a
// raw parse in place of a copy of the bytes (x_raw_in_place), the loader's own way; with the
// allocations of each. Times are this thread's processor time, so other work on the machine weighs less.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>
#include <time.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "engine/base/AutoreleasePool.h"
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

double CpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds per iteration of the raw parses, by data set, for the load's ratios; the raw benchmarks
// are registered before the loads, so they run first.
std::map<std::string, double> &RawSeconds() {
    static std::map<std::string, double> seconds;
    return seconds;
}

void LoadTables(benchmark::State &state, const std::string &resource_dir, const std::string &set) {
    engine::Harness harness(resource_dir);
    engine::FileUtils::getInstance()->addSearchPath("data");
    ResetGameState();
    unsigned long long allocations = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const unsigned long long before = allocation_counter::Count();
        const double start = CpuSeconds();
        bool loaded = ConfigManager::SharedConfigManager()->LoadConfig() &&
                      ConfigManager::SharedConfigManager()->LoadGame();
        seconds += CpuSeconds() - start;
        allocations += allocation_counter::Count() - before;
        if (!loaded) state.SkipWithError(ConfigManager::SharedConfigManager()->failure().c_str());
        state.PauseTiming();
        ResetGameState();
        // As the frame after the launch would: the rows' pooled references go, so each load starts
        // from the same heap instead of one that holds every earlier load.
        engine::PoolManager::getInstance()->getCurrentPool()->clear();
        state.ResumeTiming();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    const double per_load = seconds / static_cast<double>(state.iterations());
    for (const char *raw : {"x_raw", "x_raw_in_place"}) {
        auto found = RawSeconds().find(set + raw);
        if (found != RawSeconds().end()) state.counters[raw] = per_load / found->second;
    }
}

// Parses every table's bytes, already in memory, into a fresh document each: in place of a copy of
// them (which the copy costs too), or as the engine's plain parse does.
void ParseRaw(benchmark::State &state, const std::string &data_dir, const std::string &set, bool in_place) {
    const std::vector<std::string> texts = TableTexts(data_dir);
    size_t bytes = 0;
    for (const std::string &text : texts) bytes += text.size();
    std::string copy;
    unsigned long long allocations = 0;
    const double start = CpuSeconds();
    for (auto _ : state) {
        const unsigned long long before = allocation_counter::Count();
        for (const std::string &text : texts) {
            rapidjson::Document document;
            if (in_place) {
                copy = text;
                document.ParseInsitu<rapidjson::kParseIterativeFlag>(&copy[0]);
            } else {
                document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
            }
            benchmark::DoNotOptimize(document.IsArray());
        }
        allocations += allocation_counter::Count() - before;
    }
    RawSeconds()[set + (in_place ? "x_raw_in_place" : "x_raw")] =
        (CpuSeconds() - start) / static_cast<double>(state.iterations());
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

void BM_RawParse_Shipped(benchmark::State &state) {
    ParseRaw(state, SamplePlayStage::ResourceDir() + "data/", "shipped", false);
}
void BM_RawParseInPlace_Shipped(benchmark::State &state) {
    ParseRaw(state, SamplePlayStage::ResourceDir() + "data/", "shipped", true);
}
void BM_LoadTables_Shipped(benchmark::State &state) {
    LoadTables(state, SamplePlayStage::ResourceDir(), "shipped");
}
void BM_RawParse_100x(benchmark::State &state) {
    ParseRaw(state, ScaledDir() + "data/", "100x", false);
}
void BM_RawParseInPlace_100x(benchmark::State &state) {
    ParseRaw(state, ScaledDir() + "data/", "100x", true);
}
void BM_LoadTables_100x(benchmark::State &state) {
    LoadTables(state, ScaledDir(), "100x");
}

}  // namespace

BENCHMARK(BM_RawParse_Shipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawParseInPlace_Shipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTables_Shipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawParse_100x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawParseInPlace_100x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTables_100x)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
