// An engine without a window, over empty folders that a test fills with the files it needs.
#pragma once

#include <gmock/gmock.h>

#include "assets/files/encrypt_decrypt.h"
#include "core/settings.h"
#include "engine/bundle_samples.h"
#include "engine/frame_loop.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "support/scratch_folder.h"

namespace orchard {

class AssetWorld : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so the runner is created before the
  // folders are set.
  AssetWorld() {
    folders::SetHome(home.Path());
    folders::SetContent(home.Path() + "/content");
    settings.cipherPhrase = "test_phrase";
    settings.cipherSalt = "12345678";
  }
  // Runs before the members are destroyed, so the scratch folder still exists while the engine
  // shuts down.
  ~AssetWorld() override { ShutDownWorld(); }

  static void Step(int frames = 1) {
    while (frames-- > 0) StepFrame();
  }

  // Returns the path, so a caller can write a file and pass it on in one expression.
  static std::string Put(const std::string& path, const std::string& bytes) {
    files::Write(path, bytes);
    return path;
  }
  static std::string BuildIn(const std::string& path, const std::string& bytes) {
    return Put(folders::Resources() + "/" + path, bytes);
  }
  static std::string Ship(const std::string& name, const std::string& bytes) {
    return Put(folders::Streaming() + "/" + name, bytes);
  }
  // The cache keeps files under the enciphered form of their names, so the plain name is not found
  // on the disk.
  static std::string Download(const std::string& name, const std::string& bytes) {
    return Put(folders::Data() + "/Cache/" + Encrypt_Decrypt::EncryptionString(name), bytes);
  }
  static std::string Author(const std::string& path, const std::string& bytes = "") {
    return Put(folders::ExternalResources() + "/" + path, bytes);
  }

  const ScratchFolder home;
  // Carries the tasks that tests start. It is a reference to an object of the engine's world, not
  // owned by the fixture.
  Component& runner = CreatePersistent("Runner").Add<Component>();
};

}  // namespace orchard
