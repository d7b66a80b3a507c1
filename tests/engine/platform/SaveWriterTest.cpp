/*
 * Checks that saves are merged per path while they wait, reach the disk, and report back to
 * whoever asked. The first test works on the bare queue, taking entries by hand. The others go
 * through the writer: Write only hands over the bytes, and the outcome callbacks arrive later,
 * during a flush, a pause, a quit or the end of the app. Callbacks capture locals or the
 * component, so they have to run while those still exist.
 */
#include "engine/platform/SaveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "EngineTest.h"
#include "TempFolder.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveQueue.h"

namespace {

using engine::AtomicFile;
using engine::SaveQueue;
using engine::SaveWriter;
namespace fs = std::filesystem;

TEST(SaveQueueTest, ASaveOfAWaitingPathTakesItsPlaceAndKeepsEveryCallback) {
  std::vector<std::string> heard;
  const auto hear = [&](std::string name) {
    // The name is copied because the parameter is gone by the time the callback runs.
    return [&heard, name](std::error_code) { heard.push_back(name); };
  };
  SaveQueue queue;
  queue.Add("first", "1", hear("first 1"));
  queue.Add("second", "2", hear("second 2"));
  queue.Add("first", "3", hear("first 3"));
  // An empty callback replaces the bytes but must not be kept, as calling it would throw.
  queue.Add("first", "4", {});

  auto save = queue.Take();
  ASSERT_TRUE(save);
  // "first" keeps its place ahead of "second" although its newest bytes were added last.
  EXPECT_EQ(save->path, "first");
  EXPECT_EQ(save->bytes, "4");
  for (const auto& callback : save->callbacks) callback({});
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 3"}));

  save = queue.Take();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->path, "second");
  EXPECT_EQ(save->bytes, "2");
  EXPECT_EQ(save->callbacks.size(), 1u);
  // Four adds made just two saves.
  EXPECT_FALSE(queue.Take());
  EXPECT_TRUE(queue.empty());
}

// Saves a file of its name when the app pauses and when it quits, as the game's records do.
class SavesOnLifecycle : public engine::Component {
 public:
  fs::path folder;
  // An entry means that the callback came, whether the save succeeded or failed.
  std::map<std::string, std::error_code> outcomes;

  void OnApplicationPause(bool paused) override {
    if (paused) Save("paused");
  }
  void OnApplicationQuit() override { Save("quit"); }

 private:
  void Save(const std::string& name) {
    // The callback holds `this`, so the component must outlive the save.
    SaveWriter::Write(folder / name, name,
                      [this, name](std::error_code error) { outcomes[name] = error; });
  }
};

class SaveWriterTest : public EngineTest {
 protected:
  // Searches subfolders as well, so a temporary file left beside any target is found.
  std::vector<fs::path> Temporaries() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder.root())) {
      if (entry.path().filename().string().find(".tmp") != std::string::npos) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  TempFolder folder;
};

TEST_F(SaveWriterTest, FlushPutsTheNewestOfEverySaveOnDiskAndThenTellsEachCaller) {
  const fs::path blocked = folder.root() / "blocked";
  // A non-empty directory at the target makes this one save fail.
  fs::create_directories(blocked / "in the way");
  std::map<std::string, int> succeeded;
  std::vector<std::error_code> blockedOutcomes;
  for (int round = 1; round <= 50; ++round) {
    // Nothing here creates "sub", so the writer has to.
    for (const char* name : {"profile", "settings", "sub/timers"}) {
      SaveWriter::Write(folder.root() / name, std::string(name) + std::to_string(round),
                        [&succeeded, name](std::error_code error) {
                          if (!error) ++succeeded[name];
                        });
    }
  }
  SaveWriter::Write(blocked, "lost",
                    [&](std::error_code error) { blockedOutcomes.push_back(error); });
  EXPECT_TRUE(succeeded.empty()) << "outcomes are called on the main thread, never in Write";

  SaveWriter::Flush();
  for (const char* name : {"profile", "settings", "sub/timers"}) {
    EXPECT_EQ(AtomicFile::Read(folder.root() / name), std::string(name) + "50") << name;
    // All 50 callers hear of success, including those whose bytes were overtaken by a newer round.
    EXPECT_EQ(succeeded[name], 50) << name;
  }
  ASSERT_EQ(blockedOutcomes.size(), 1u);
  EXPECT_TRUE(blockedOutcomes.front());
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(SaveWriterTest, PauseQuitAndTheEndOfTheAppReturnWithTheirSavesOnDisk) {
  engine::Application::SetFolders(folder.root() / "data", folder.root() / "cache");
  auto* saver = engine::GameObject::Create("saver")->AddComponent<SavesOnLifecycle>();
  saver->folder = folder.root();

  engine::Application::SendPause(true);
  // Read without a Flush: SendPause itself must not return before the save is on disk.
  EXPECT_EQ(AtomicFile::Read(folder.root() / "paused"), "paused");
  EXPECT_EQ(saver->outcomes.count("paused"), 1u);
  engine::Application::SendPause(false);
  engine::Application::SendQuit();
  EXPECT_EQ(AtomicFile::Read(folder.root() / "quit"), "quit");
  EXPECT_EQ(saver->outcomes.count("quit"), 1u);

  bool told = false;
  SaveWriter::Write(folder.root() / "last", "last", [&](std::error_code error) { told = !error; });
  // The save above is still unflushed; ending the app has to write it and call back while `told`
  // is in scope.
  RestartApp();
  EXPECT_EQ(AtomicFile::Read(folder.root() / "last"), "last");
  EXPECT_TRUE(told);
  // The store is shared by the whole process, so it is closed while the temporary folder still
  // exists.
  engine::PlayerPrefs::Close();
}

}  // namespace
