#pragma once

namespace engine {

// The saved data of the web build, kept in the page's IndexedDB: the data folder is a copy in
// memory, filled from IndexedDB before the game starts. On the desktop the files are on disk
// already and the calls do nothing.
class WebStorage {
 public:
  // Copies the data folder's changes to IndexedDB; a call while a copy runs makes one more
  // copy after it.
  static void Persist();
};

}  // namespace engine
