/*
 * Follows pictures from a local server through the loader and the manager's memory to the files
 * and the list of addresses that the next start reads. Load asks for a picture, and the manager's
 * Step, called after every frame, moves the downloads on. SaveCachedImages then writes the files
 * and the list, and Init reads them back, so Init has to come after whatever a test puts on the
 * disk. The test picture is 24 pixels wide, and a loader that shows nothing counts as width 0.
 */
#include <utime.h>

#include <cstdio>

#include "bridge/services/images/crypto_utils.h"
#include "bridge/services/images/user_prefs.h"
#include "bridge/services/images/web_image_loader.h"
#include "bridge/services/images/web_image_manager.h"
#include "bridge/support/bridge_test.h"
#include "engine/base/files.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "support/test_server.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WebImageTest : public BridgeTest {
 protected:
  // Rounds up to whole frames, so half a frame's time runs exactly one: 0 < 0.5 holds and 1 < 0.5
  // does not.
  void Step(double seconds) {
    for (int frame = 0; frame < seconds / kFrameSeconds; ++frame) {
      RunFrames(1);
      WebImageManager::Step();
    }
  }

  static CommonImageLoader& NewLoader() {
    return *Build(R"({"components": {"UiImage": {}, "CommonImageLoader": {"Image": "."}}})")
                .Get<CommonImageLoader>();
  }

  static int ShownWidth(const CommonImageLoader& loader) {
    const Asset<Texture>& texture = loader.GetImage()->GetSprite().texture;
    return texture ? texture->Width() : 0;
  }

  std::string FileOf(const std::string& url) {
    return scratch / "data/ImageCache/" + CryptoUtils::Sha1(url);
  }

  // The fallback tells a list that was stored empty from one that was never stored; a test that
  // expects an empty list fails if nothing was saved.
  static std::vector<std::string> Listed() {
    return UserPrefs::GetCollectionAsList(WebImageManager::UrlsPref, {"never stored"});
  }

  // Declared before the address, which is built from it: members are initialised in this order.
  TestServer server;
  const std::string url = server.Url() + "/picture";
  const std::string png = Image(24, 16).EncodePng();
};

TEST_F(WebImageTest, AnImageIsDownloadedOnceShownAndWrittenAtThePause) {
  WebImageManager::Init(8);
  server.SetAnswer({.body = png});
  CommonImageLoader& first = NewLoader();
  first.Load(url);
  Step(0.1);
  CommonImageLoader& second = NewLoader();
  // No step follows, so the second loader has to be served from memory at once.
  second.Load(url);
  EXPECT_EQ(ShownWidth(first), 24);
  EXPECT_EQ(ShownWidth(second), 24);
  EXPECT_EQ(server.TakeRequests().size(), 1);

  WebImageManager::SaveCachedImages();
  EXPECT_EQ(ReadFile(FileOf(url)), png);
  EXPECT_THAT(Listed(), ElementsAre(url));
  // FileOf uses the same function, so a changed hash would go unnoticed above, while files from
  // earlier runs would no longer be found. This known value pins it.
  EXPECT_EQ(CryptoUtils::Sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(WebImageTest, AFailedOrCorruptDownloadIsAskedForAgainUntilItIsGood) {
  std::vector<DownloadStatus> failures;
  CommonImageLoader& loader = NewLoader();
  loader.Load(url, {}, [&](CachedImage&, DownloadStatus status) { failures.push_back(status); });
  const TestServer::Answer bad[] = {{.status = 404, .body = png},
                                    {.body = png, .cutOff = true},
                                    {.body = png.substr(0, png.size() / 2)},
                                    {.body = "\xFF\xD8 no picture"},
                                    {.body = "<svg width='1' height='1'/>"},
                                    {.body = ""}};
  for (const TestServer::Answer& answer : bad) {
    server.SetAnswer(answer);
    // Stops at the first failure, within 45 frames. The 0.45 seconds after it must pass without a
    // second request, and the 0.2 seconds at the end must be enough for the next, so a retry comes
    // between 0.45 and 0.65 seconds after a failure.
    for (int frame = 0; frame < 45 && failures.empty(); ++frame) Step(kFrameSeconds / 2);
    Step(0.45);
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(DownloadStatus::Error));
    EXPECT_EQ(server.TakeRequests().size(), 1);
    EXPECT_EQ(ShownWidth(loader), 0);
  }
  server.SetAnswer({.body = png});
  Step(0.2);
  EXPECT_EQ(ShownWidth(loader), 24);
}

TEST_F(WebImageTest, AGifIsRefusedOnceAndNeverListed) {
  server.SetAnswer({.body = "GIF89a"});
  std::vector<DownloadStatus> failures;
  NewLoader().Load(url, {},
                   [&](CachedImage&, DownloadStatus status) { failures.push_back(status); });
  // Long enough for several retries of an ordinary error, so a single entry shows that this
  // refusal is final.
  Step(2);
  EXPECT_THAT(failures, ElementsAre(DownloadStatus::FormatNotSupported));
  WebImageManager::SaveCachedImages();
  EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(WebImageTest, AFrameAttendsToNoMoreDownloadsThanItsLimit) {
  WebImageManager::Init(3);
  server.SetAnswer({.body = png});
  int arrived = 0;
  for (int i = 0; i < 5; ++i) {
    // The number makes five different addresses; one address would share a single download.
    WebImageManager::Preload(url + std::to_string(i), [&arrived](CachedImage&) { ++arrived; });
  }
  std::vector<int> counts;
  for (int frame = 0; frame < 4; ++frame) {
    Step(kFrameSeconds / 2);
    counts.push_back(arrived);
  }
  // With a limit of three, the first three pictures arrive in the second frame, and the two that
  // had to wait their turn arrive in the fourth.
  EXPECT_THAT(counts, ElementsAre(0, 3, 3, 5));
}

TEST_F(WebImageTest, TheNextStartKeepsOnlyTheFilesThatAreSoundAndRecent) {
  // Puts a file in the cache as an earlier run would have left it, then sets its time back from
  // the test clock's start. Six days are kept and eight are not, so the age limit lies between
  // them.
  const auto store = [this](const std::string& name, std::string_view bytes, int days) {
    WriteFile(FileOf(name), bytes);
    const auto written = static_cast<time_t>(kStartTime) - days * 24 * 3600;
    const utimbuf times{written, written};
    utime(FileOf(name).c_str(), &times);
  };
  store("a://recent", png, 6);
  store("a://old", png, 8);
  // One day old, so only its content, the first 20 bytes of a picture, can rule it out.
  store("a://corrupt", png.substr(0, 20), 1);
  UserPrefs::SetCollection(WebImageManager::UrlsPref,
                           {"a://recent", "a://missing", "a://old", "a://corrupt", "a://recent"});
  WebImageManager::Init(8);

  CommonImageLoader& loader = NewLoader();
  // Shown without a step, so it comes from the file; the address listed twice is kept once.
  loader.Load("a://recent");
  EXPECT_EQ(ShownWidth(loader), 24);
  WebImageManager::SaveCachedImages();
  EXPECT_THAT(Listed(), ElementsAre("a://recent"));
  EXPECT_FALSE(FileExists(FileOf("a://old")) || FileExists(FileOf("a://corrupt")));
}

TEST_F(WebImageTest, WithNoDataFolderAnImageIsShownAndWrittenNowhere) {
  // A plain file stands where the data folder's parent should be, so the folder cannot be created.
  WriteFile(scratch / "file", "");
  Restart(Start::FrameworkOnly, scratch / "file/data");
  WebImageManager::Init(8);
  server.SetAnswer({.body = png});
  CommonImageLoader& loader = NewLoader();
  loader.Load(url);
  Step(0.1);
  EXPECT_EQ(ShownWidth(loader), 24);

  WebImageManager::SaveCachedImages();
  // With no folder, a file name is only a name.
  const std::string astray = "/" + CryptoUtils::Sha1(url);
  const bool written = FileExists(astray);
  // Removed before the check, so that even a failing run leaves nothing in the root folder.
  std::remove(astray.c_str());
  EXPECT_FALSE(written) << "written as " << astray;
  EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(WebImageTest, ALoaderThatMovedOnOrWasDestroyedIsLeftAlone) {
  server.SetAnswer({.body = png});
  CommonImageLoader& movedOn = NewLoader();
  CommonImageLoader& destroyed = NewLoader();
  movedOn.Load(url);
  destroyed.Load(url);
  // Both downloads are still under way here. When they arrive, the picture must not go to a loader
  // that has since asked for something else, nor to one that is gone.
  movedOn.Load("Textures/NoSuchPicture");
  destroyed.Object().Destroy();
  Step(0.2);
  EXPECT_EQ(ShownWidth(movedOn), 0);
}

}  // namespace
}  // namespace modara
