#include "Launch/GameApp.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>

#include "Launch/GameComponents.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/FolderLock.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"

#ifndef OSTREL_CONTENT_DIR
#define OSTREL_CONTENT_DIR "content"
#endif

namespace Marovane::Runtime {

namespace fs = std::filesystem;

namespace {
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

// One folder never has two writers: false (said in one line) when another game holds the data folder
// or the folder cannot be locked at all. A folder where the lock file cannot be made (read-only, full)
// is played in all the same: every write into it fails with its own tip.
bool HoldDataFolder(const GamePaths& paths, engine::FolderLock& lock) {
    std::string error;
    switch (lock.Acquire(paths.dataRoot, LOCK_FILE, &error)) {
        case engine::FolderLock::Result::InUse:
            std::fprintf(stderr, "ostrel: another running game is using the data folder %s\n",
                         paths.dataRoot.c_str());
            return false;
        case engine::FolderLock::Result::Refused:
            std::fprintf(stderr, "ostrel: the data folder %s cannot be locked: %s\n", paths.dataRoot.c_str(),
                         error.c_str());
            return false;
        case engine::FolderLock::Result::Failed:
            Ostrel::Utility::DebugUtil::LogWarning("数据文件夹未加锁 : " + error);
            return true;
        case engine::FolderLock::Result::Held:
            break;
    }
    // Writes killed midway leave their temporary files; only the lock's holder may remove them, and
    // only below the folder it holds (the preferences are there too with --data-dir).
    engine::RemoveLeftoverTemporaries(fs::path(paths.dataRoot) /
                                      Ostrel::Utility::SavePathHelper::SAVE_FOLDER);
    engine::RemoveLeftoverTemporaries(paths.dataRoot);
    return true;
}

}  // namespace

void SetUpSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
}

GamePaths ResolvePaths(const GameOptions& o) {
    GamePaths p;
    p.content = o.contentDir.empty() ? std::string(OSTREL_CONTENT_DIR) : o.contentDir;
    if (!o.dataDir.empty()) {
        p.dataRoot = o.dataDir;
        p.configRoot = o.dataDir;
    } else {
        std::string home = EnvOr("HOME", ".");
        p.dataRoot = Ostrel::Utility::SavePathHelper::DefaultDataRoot().string();  // where the saves go
        p.configRoot = EnvOr("XDG_CONFIG_HOME", home + "/.config") + "/ostrel";
    }
    return p;
}

void PrepareRuntime(engine::Runtime& rt, const GameOptions& options) {
    GamePaths paths = ResolvePaths(options);
    Ostrel::Utility::SavePathHelper::SetDataRoot(options.dataDir);
    rt.assets().Open(paths.content);
    rt.prefs().Open(fs::path(paths.configRoot) / "preferences.json");
    if (options.seed) rt.random().Seed(*options.seed);
    RegisterGameComponents(rt.scene());
}

void LoadStartupScene(engine::Runtime& rt) {
    auto scene = rt.assets().LoadJson("Scene_Launch");
    rt.scene().InstantiateScene(*scene);
}

int RunGame(const GameOptions& options, std::unique_ptr<engine::Platform> platform) {
    std::unique_ptr<std::ofstream> logFile;
    std::mutex logMutex;
    int logSub = 0;
    if (!options.logFile.empty()) {
        logFile = std::make_unique<std::ofstream>(options.logFile, std::ios::app);
        if (!*logFile) {
            std::fprintf(stderr, "ostrel: cannot open log file %s\n", options.logFile.c_str());
            return 1;
        }
        // Buffered: info lines reach the file in batches; a warning or an error (a crash may follow)
        // is written through at once with everything before it, and so is the rest at exit.
        logSub = engine::LogSink::Default().Subscribe([&](const engine::LogLine& l) {
            std::lock_guard lock(logMutex);
            *logFile << l.text << '\n';
            if (l.level != engine::LogLevel::Info) logFile->flush();
        });
    }
    std::optional<engine::ScriptedInput> script;
    if (!options.inputScript.empty()) {
        try {
            script = engine::ScriptedInput::Load(options.inputScript);
        } catch (const engine::InputScriptError& e) {
            std::fprintf(stderr, "ostrel: %s\n", e.what());
            if (logSub) engine::LogSink::Default().Unsubscribe(logSub);
            return 2;
        }
    }
    engine::FolderLock lock;
    if (!HoldDataFolder(ResolvePaths(options), lock)) {
        if (logSub) engine::LogSink::Default().Unsubscribe(logSub);
        return 1;
    }
    int code = 0;
    {
        engine::Runtime rt(std::move(platform));
        if (script) engine::AttachScript(rt, std::move(*script));
        try {
            PrepareRuntime(rt, options);
            LoadStartupScene(rt);
        } catch (const std::exception& e) {
            Ostrel::Utility::DebugUtil::LogError(std::string("启动失败 : ") + e.what(),
                                                 Ostrel::Utility::DebugUtil::红);
            code = 1;
        }
        if (code == 0) {
            try {
                for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame)
                    if (!rt.RunFrame()) break;
            } catch (...) {
                // Escaping the game is fatal; the log keeps every line written before it.
                if (logFile) {
                    std::lock_guard guard(logMutex);
                    logFile->flush();
                }
                throw;
            }
        }
    }
    if (logSub) engine::LogSink::Default().Unsubscribe(logSub);
    if (logFile) logFile->flush();
    return code;
}

}  // namespace Marovane::Runtime
