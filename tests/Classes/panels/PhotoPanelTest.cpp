// The photo panel on the live view: the flash, the picture, and the save and e-mail chain with the
// host (one file per opening, announced 1 s after it was written, mailed once announced), the
// failures that end a request, and when the panel can be closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Implementary/Screen/Play/SnapshotView.h"
#include "engine/core/GLView.h"
#include "engine/platform/HostValue.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/MsgBoxFixture.h"
#include "support/WorldShellsFixture.h"

namespace {

using engine::HostValue;

// JNI signatures: the first takes nothing and returns a string, the second takes a string and
// returns nothing. The fake host is given the signature along with the method name, so both have
// to agree with the game's call.
const char *const kPathSignature = "()Ljava/lang/String;";
const char *const kTextSignature = "(Ljava/lang/String;)V";
// Each press runs its action once its release animation (0.5 s) is over.
const double kRelease = 0.5;

// Plays the host's part for the panel: it answers the save path and records each announcement and
// each mail with its time and path. Times count from the end of the last OpenPanel, so the tests
// can write their presses and expected calls as seconds of an opening.
class PhotoPanelTest : public WorldShellsFixture {
protected:
    // The order matters: the tables, the host's answers and the window have to be in place before
    // Launch, and the panel can be added to the screen and opened only after it.
    void SetUp() override {
        // Row 5 gives the text that SavedTexts looks for in the log. Changing "Saved" here means
        // changing it there too.
        files_.Write(FixtureFiles::TableFile(17),
                     TextRows(R"({"ID": 5, "Text": "Saved", "Attachment": "", "Text_cn": "cn: Saved"})"));
        folder_ = harness_.writableDir() + "/pictures";
        std::filesystem::create_directories(folder_);
        AnswerPath(folder_ + "/p1.png");
        // The handlers capture the fixture and append to its lists, so a case that wants its own
        // calls has to clear the lists first.
        harness_.host().setHandler("flushCameraEnviroment", kTextSignature, [this](const auto &args) {
            flushes_.push_back({Now(), args.at(0).asString()});
            return HostValue();
        });
        harness_.host().setHandler("sendEmail", kTextSignature, [this](const auto &args) {
            mails_.push_back({Now(), args.at(0).asString()});
            return HostValue();
        });
        // A taller design size than the editor's, as on a 720 x 1280 device.
        engine::GLView *window = engine::GLView::createWithRect("pet", engine::Rect(0, 0, 720, 1280));
        // 720 x 1280 is 1.125 times the editor's width of 640 and 1.333 times its height of 960.
        // The two factors differ, so a mix-up of width and height shows in the layout test.
        window->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(window);
        Launch();
        View *view = ViewManager::SharedLayoutManager()->AddLayout(kViewSnapshot);
        screen_->addChild(view->ui(), view->zorder());
        snapshot_ = view->logic_cast<SnapshotView>();
        snapshot_->RefreshData();
        snapshot_->Open();
    }

    // Replaces the path the host gives from now on. A file that is already written keeps its old
    // path, which the reopening test relies on.
    void AnswerPath(const std::string &path) {
        harness_.host().setAnswer("getCaptureImgPath", kPathSignature, HostValue::ofString(path));
    }
    // Opens the panel and lets the flash pass; the clock of the opening starts then.
    void OpenPanel() {
        // The opening's second 0 lies 0.3 s after this call, when the flash is over. A press at
        // second 1.0 thus acts 1.3 s after the panel was asked to open.
        snapshot_->ShowSnapshotWithAction();
        harness_.advance(0.3);
        start_ = harness_.secondsRun();
    }
    double Now() const { return harness_.secondsRun() - start_; }
    // Steps frame by frame until the second is reached and returns at once if it has passed. The
    // 1e-6 keeps rounding in the clock from costing one frame too many.
    void WaitUntil(double second) {
        while (Now() + 1e-6 < second) harness_.step(1);
    }
    // Taps the button so that its action runs at the second of the opening.
    void PressAt(const char *button, double second) {
        // The tap comes half a second early: for an action at 1.0 the button is touched at 0.5.
        // Presses listed in a case must be in time order, since the clock can't go back.
        WaitUntil(second - kRelease);
        // The saved text's box would cover the panel; the player has dismissed it by now.
        if (MsgBoxShown()) msg_box_->RefreshData();
        // The button is looked up at each press. A failed ASSERT leaves just this helper, not the
        // test that called it.
        engine::Node *widget = harness_.find(std::string("Panel_photo/") + button);
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        harness_.tap(widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    // Counts the regular files directly in the picture folder, not those in subfolders. The tests
    // compare two counts, so files from earlier openings don't matter.
    size_t Files() const {
        size_t count = 0;
        for (const auto &entry : std::filesystem::directory_iterator(folder_))
            count += entry.is_regular_file();
        return count;
    }
    // Counts log lines since the last Log::clear, so a case clears the log before it presses
    // anything.
    size_t SavedTexts() const { return GameLines("MsgBoxView text: Saved").size(); }

    // One call from the game to the host: the second of the opening at which it came and the path
    // it carried.
    struct HostCallAt {
        double second;
        std::string path;
    };
    SnapshotView *snapshot_ = nullptr;
    std::string folder_;
    double start_ = 0.0;
    std::vector<HostCallAt> flushes_;
    std::vector<HostCallAt> mails_;
};

// Each case is one opening with its own path. The presses are replayed by the clock, then the
// files, the host calls and the saved texts are compared with the case's lists.
TEST_F(PhotoPanelTest, OneFilePerOpeningAnnouncedAfterASecondAndMailedOnceAnnounced) {
    struct Press {
        const char *button;
        double second;
    };
    struct Case {
        const char *what;
        std::vector<Press> presses;
        std::vector<double> flushes;
        std::vector<double> mails;
        size_t texts;
    };
    // A press at 1.0 writes the file and the announcement follows at 2.0. An e-mail asked for at
    // 1.5 waits for that announcement and leaves at 2.0 too; asked for at 2.5 it leaves at once.
    // Two e-mail presses before the announcement give one mail. A second photo press shows the
    // saved text again but writes and announces nothing new, and the e-mail button shows no text.
    const Case cases[] = {
        {"photo", {{"Button_photo", 1.0}}, {2.0}, {}, 1},
        {"photo, then e-mail before the announcement",
         {{"Button_photo", 1.0}, {"Button_email", 1.5}},
         {2.0},
         {2.0},
         1},
        {"photo, then e-mail after it", {{"Button_photo", 1.0}, {"Button_email", 2.5}}, {2.0}, {2.5}, 1},
        {"e-mail twice", {{"Button_email", 1.0}, {"Button_email", 1.6}}, {2.0}, {2.0}, 0},
        {"photo twice", {{"Button_photo", 1.0}, {"Button_photo", 3.0}}, {2.0}, {}, 2},
    };
    int opening = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        flushes_.clear();
        mails_.clear();
        engine::Log::clear();
        // The counter runs over the cases and makes p1.png to p5.png, so no case finds its file
        // already written by another, which would leave the file count unchanged.
        const std::string path = folder_ + "/p" + std::to_string(++opening) + ".png";
        AnswerPath(path);
        OpenPanel();
        const size_t files_before = Files();
        for (const Press &press : c.presses) PressAt(press.button, press.second);
        WaitUntil(4.0);
        EXPECT_EQ(Files() - files_before, 1u);
        // The sizes are asserted before the loop, because the loop indexes the recorded calls by
        // the expected ones.
        ASSERT_EQ(flushes_.size(), c.flushes.size());
        for (size_t i = 0; i < c.flushes.size(); ++i) {
            // The clock moves in whole frames, so a call may land slightly beside the nominal
            // second.
            EXPECT_NEAR(flushes_[i].second, c.flushes[i], 0.02);
            EXPECT_EQ(flushes_[i].path, path);
        }
        ASSERT_EQ(mails_.size(), c.mails.size());
        for (size_t i = 0; i < c.mails.size(); ++i) {
            EXPECT_NEAR(mails_[i].second, c.mails[i], 0.02);
            EXPECT_EQ(mails_[i].path, path);
        }
        EXPECT_EQ(SavedTexts(), c.texts);
        // A saved text may still be open, as after the press at 3.0 in the last case. It is
        // dismissed before the panel is closed for the next case.
        if (MsgBoxShown()) PressMsgBoxButton(harness_, "Image_ok");
        snapshot_->HideSnapshotWithAction();
        harness_.advance(1.0);
        ASSERT_FALSE(snapshot_->IsShowSnapShot());
    }
}

// Each case fails two presses in a row and then saves once in a new opening. This shows that a
// failure leaves neither a waiting e-mail nor a blocked panel behind.
TEST_F(PhotoPanelTest, AFailedSaveEndsTheRequestAndTheNextGoodPressSaves) {
    // With "/" and ".png" the name makes a path of 127 bytes; "b" more makes 128.
    const std::string long_name(SnapshotView::kPathBufferSize - 1 - folder_.size() - 5, 'a');
    struct Case {
        const char *what;
        bool host_has_path;
        std::string path;
    };
    const Case cases[] = {
        {"no host method", false, ""},
        {"an empty path", true, ""},
        {"a path of 128 bytes", true, folder_ + "/" + long_name + "b.png"},
        {"a folder that does not exist", true, folder_ + "/none/p.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        flushes_.clear();
        mails_.clear();
        engine::Log::clear();
        if (c.host_has_path) {
            AnswerPath(c.path);
        } else {
            // Here the method itself is gone, which differs from a host that answers with an empty
            // string. Both must end the request in the same way.
            harness_.host().setPresent("getCaptureImgPath", kPathSignature, false);
        }
        OpenPanel();
        const size_t files_before = Files();
        // The second button is pressed after the first request has failed, so both ways into the
        // save are tried. Waiting until 3.0 leaves time for an announcement, which would come at
        // 2.6 at the latest.
        PressAt("Button_email", 1.0);
        PressAt("Button_photo", 1.6);
        WaitUntil(3.0);
        EXPECT_EQ(Files(), files_before);
        EXPECT_TRUE(flushes_.empty());
        EXPECT_TRUE(mails_.empty());
        EXPECT_EQ(SavedTexts(), 0u);
        EXPECT_FALSE(std::filesystem::exists(folder_ + "/none")) << "no folder is made";
        // A flag left set here would keep the panel from closing and could send a later picture by
        // mail without being asked.
        EXPECT_FALSE(snapshot_->email_pending());
        snapshot_->HideSnapshotWithAction();
        harness_.advance(0.6);
        EXPECT_FALSE(snapshot_->IsShowSnapShot()) << "closable at once";

        // The same opening's next press, once the host has a good path: 127 bytes fit.
        OpenPanel();
        const std::string good = folder_ + "/" + long_name + ".png";
        // Guards the arithmetic above: if the buffer size or the name changes, the test stops here
        // instead of quietly trying a shorter path.
        ASSERT_EQ(good.size(), SnapshotView::kPathBufferSize - 1);
        AnswerPath(good);
        PressAt("Button_email", 1.0);
        WaitUntil(2.5);
        // The list has not been cleared since the start of the case, so a single mail also proves
        // that the failed e-mail press was not made up for later.
        ASSERT_EQ(mails_.size(), 1u);
        EXPECT_EQ(mails_[0].path, good);
        // The good path is the same in every case, so the file is removed and the next case starts
        // without it.
        std::filesystem::remove(good);
        snapshot_->HideSnapshotWithAction();
        harness_.advance(0.6);
    }
}

// The e-mail asked for at 1.0 waits for the announcement at 2.0. A close request made before that
// must be ignored, not remembered, so the test asks a second time after it.
TEST_F(PhotoPanelTest, APendingEMailKeepsThePanelOpenUntilItIsHandedOver) {
    struct Case {
        const char *what;
        bool back_key;
    };
    for (const Case &c : {Case{"the close button", false}, Case{"the back key", true}}) {
        SCOPED_TRACE(c.what);
        OpenPanel();
        PressAt("Button_email", 1.0);
        WaitUntil(1.5);
        // The back key acts without a release animation, the button needs one. Both are touched at
        // 1.5; the key is checked at 1.9 and the button half a second later, at 2.4.
        if (c.back_key) {
            harness_.pressBack();
        } else {
            PressAt("Button_close", 1.5 + kRelease);
        }
        WaitUntil(1.9 + (c.back_key ? 0.0 : kRelease));
        EXPECT_TRUE(snapshot_->IsShowSnapShot()) << "ignored while the e-mail waits";
        WaitUntil(2.2);
        if (c.back_key) {
            harness_.pressBack();
        } else {
            PressAt("Button_close", 2.2 + kRelease);
        }
        // Time for the button's release animation and for the panel's fade. The back key needs
        // just the second part but gets the same wait.
        harness_.advance(0.6 + kRelease);
        EXPECT_FALSE(snapshot_->IsShowSnapShot());
    }
}

// The file written at 1.0 is due to be announced at 2.0, but a new picture is taken at 1.5. The
// late announcement belongs to the old file and must not count for the new opening.
TEST_F(PhotoPanelTest, AReopeningWithinTheSecondStillAnnouncesTheEarlierFileOnly) {
    OpenPanel();
    const std::string first = folder_ + "/p1.png";
    PressAt("Button_email", 1.0);
    WaitUntil(1.5);
    snapshot_->RefreshSnapshot();  // a new picture before the first is announced
    // The host already names the second path when the first announcement is due. The announcement
    // must therefore carry the path kept from the writing, not ask the host again.
    AnswerPath(folder_ + "/p2.png");
    WaitUntil(2.5);
    ASSERT_EQ(flushes_.size(), 1u);
    EXPECT_EQ(flushes_[0].path, first);
    EXPECT_TRUE(mails_.empty()) << "the new opening asked for nothing";
    // If the old announcement set this flag, the new opening would count as announced although its
    // own file does not exist yet.
    EXPECT_FALSE(snapshot_->picture_flushed());
    // The clock still runs from OpenPanel, as RefreshSnapshot is called directly. The press at 3.0
    // is announced at 4.0, before the check at 4.5.
    PressAt("Button_photo", 3.0);
    WaitUntil(4.5);
    ASSERT_EQ(flushes_.size(), 2u);
    EXPECT_EQ(flushes_[1].path, folder_ + "/p2.png") << "the new opening writes its own file";
}

// Checks the layout first and the picture second, since the picture is scaled to the draw area
// that the layout has stretched.
TEST_F(PhotoPanelTest, ThePictureIsTheDesignSizeWithTheLogoInTheLowerRightShownUprightInTheDrawArea) {
    engine::Node *frame = engine::Harness::findIn(snapshot_->editor_root(), "Panel_bg/Image_bg");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScaleX(), 1.125f) << "the frame stretched from 640 x 960";
    EXPECT_FLOAT_EQ(frame->getScaleY(), 1280.0f / 960.0f);
    engine::Node *area = harness_.find("Panel_photo/Panel_draw");
    ASSERT_NE(area, nullptr);
    // The draw area is 480 wide at x 80 in the editor; times 1.125 that gives 540 at x 90.
    EXPECT_FLOAT_EQ(area->getContentSize().width, 480.0f * 1.125f);
    EXPECT_FLOAT_EQ(area->getPositionX(), 80.0f * 1.125f);
    OpenPanel();
    engine::RenderTexture *texture = snapshot_->render_texture();
    ASSERT_NE(texture, nullptr);
    const engine::Size design = snapshot_->design_size();
    EXPECT_EQ(texture->getPixelsWide(), static_cast<int>(design.width));
    EXPECT_EQ(texture->getPixelsHigh(), static_cast<int>(design.height));
    engine::Sprite *picture = snapshot_->picture_sprite();
    ASSERT_NE(picture, nullptr);
    // A render texture holds its rows from the bottom up, so the sprite has to be flipped to show
    // the picture upright.
    EXPECT_TRUE(picture->isFlippedY());
    engine::Node *draw = harness_.find("Panel_photo/Panel_draw");
    EXPECT_EQ(picture->getParent(), draw);
    // For a design 720 wide and a draw area of 540 the factor is 0.75. Width and height are scaled
    // separately, so the picture fills the area even if their proportions differ.
    EXPECT_FLOAT_EQ(picture->getScaleX(), draw->getContentSize().width / design.width);
    EXPECT_FLOAT_EQ(picture->getScaleY(), draw->getContentSize().height / design.height);
    // Opening again replaces the picture sprite.
    snapshot_->RefreshSnapshot();
    // One child means that the old sprite was removed. Otherwise each reopening would stack
    // another picture on the last.
    EXPECT_EQ(draw->getChildrenCount(), 1u);
}

}  // namespace
