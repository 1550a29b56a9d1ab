// The frame menu's jigsaw panel, gift board, gift box and promotion button.
#include <random>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Menu/GameSelectView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/ShopView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/SpineTools.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBMFont.h"

namespace {

// Tag of the promotion skeleton under promotion_panel_; hideBoxGiftBtns finds it by this tag to
// stop its actions.
const int kPromotionTag = 10001;
// Tag of the "+amount" coin caption on a gift button. Captions are removed by this tag before a
// new one is added and again after the reveal, so a button does not collect several.
const int kCoinLabelTag = 8001;
const EAudioId kSoundOpen = 2;
const EAudioId kSoundClose = 3;
const EAudioId kSoundGiftCoins = 837;
const int kNoVideoText = 10;
const char *const kGiftSlot = "001";
const char *const kFaceSlot = "common_button_jifenqiang";
// One skin for each of the four board gifts, by index; the play screen's gift box takes the first.
const char *const kSkins[4] = {"skins", "skins1", "skins2", "skins3"};
const float kGiftBoxHideTime = 180.0f;

using view_shortcuts::Actions;
using view_shortcuts::Sounds;
using view_shortcuts::Host;
using view_shortcuts::Call;

// Null after a failed check when the message box view is not there, so callers test the result
// before using it.
MsgBoxView *MsgBox() {
    auto *box = ViewManager::SharedLayoutManager()->logic_cast<MsgBoxView>(kViewMsgBox);
    if (!box) GAME_CHECK_FAILED();
    return box;
}

ShopView *UnlockPanel() {
    auto *shop = ViewManager::SharedLayoutManager()->logic_cast<ShopView>(ShopView::kViewId);
    if (!shop) GAME_CHECK_FAILED();
    return shop;
}

int CurrentScreen() {
    return ScreenManager::SharedSceneManager()->running_screen_id();
}

}  // namespace

void FrameMenuView::HideGiftPanelForAWhile(engine::Node *panel, bool show_again) {
    if (!panel) return;
    panel->setVisible(false);
    // Stopping the actions first makes a repeated call start the 180 s wait afresh instead of
    // running two waits side by side.
    panel->stopAllActions();
    panel->runAction(
        engine::Sequence::create({engine::DelayTime::create(kGiftBoxHideTime), Call([panel, show_again]() {
                                      // Without show_again the panel stays hidden here: state 1
                                      // merely lets circlebtnTexiao show it when the box's turn
                                      // comes round.
                                      g_GiftBoxShowState = 1;
                                      if (show_again) panel->setVisible(true);
                                  })}));
}

std::string FrameMenuView::LanguageText(int id) {
    GameString *row = GameStringTbl::SharedGameStringTbl()->game_string(id);
    if (!row) GAME_CHECK_FAILED();
    return row ? row->GetLanguageText() : std::string();
}

// Searches follow the layout tree: a parent must be found before its children are sought in it. A
// node of another type casts to null just like a missing one, which is why the members are tested
// for null wherever they are used.
void FrameMenuView::InitJigsawAndGifts(bool chinese) {
    engine::Node *root = root_;
    jigsaw_panel_ = dynamic_cast<engine::ui::Layout *>(Seek(root, "Panel_jigsaw", __LINE__));
    jigsaw_bg_ = dynamic_cast<engine::ui::ImageView *>(Seek(jigsaw_panel_, "Image_bg", __LINE__));
    jigsaw_img_ = dynamic_cast<engine::ui::ImageView *>(Seek(jigsaw_bg_, "Image_jigsaw", __LINE__));
    jigsaw_frame_ = dynamic_cast<engine::ui::ImageView *>(Seek(jigsaw_bg_, "Image_frame_jisaw", __LINE__));
    jigsaw_eye_particle_ =
        dynamic_cast<engine::ParticleSystem *>(Seek(jigsaw_frame_, "Particle_eye", __LINE__));
    jigsaw_reward_frame_ =
        dynamic_cast<engine::ui::ImageView *>(Seek(jigsaw_bg_, "Image_frame_reward", __LINE__));
    if (chinese) {
        // One Chinese frame serves both.
        engine::ui::ImageView *frames[] = {jigsaw_frame_, jigsaw_reward_frame_};
        for (engine::ui::ImageView *frame : frames) {
            if (frame)
                frame->loadTexture("choose_jigsaw_monster_timu02_zhong.png",
                                   engine::ui::TextureResType::PLIST);
        }
    }
    jigsaw_node_ = Seek(jigsaw_bg_, "Node_jigsaw", __LINE__);
    // The layout counts from 1 and the arrays from 0, so index 0 is "Node_clip1" and index 5 is
    // "Node_clip6". Each clip node holds the piece itself and the hint shown in its place until
    // the piece is held.
    for (int i = 0; i < 6; ++i) {
        engine::Node *clip = Seek(jigsaw_node_, "Node_clip" + std::to_string(i + 1), __LINE__);
        jigsaw_clips_[i].InitObj(Seek(clip, "Image_clip", __LINE__), true);
        jigsaw_clip_tips_[i] = Seek(clip, "Image_tips", __LINE__);
    }
    jigsaw_go_btn_ = dynamic_cast<engine::ui::ImageView *>(Seek(jigsaw_bg_, "Image_go", __LINE__));
    if (chinese && jigsaw_go_btn_)
        jigsaw_go_btn_->loadTexture("choose_jigsaw_monster_timu02_go1.png",
                                    engine::ui::TextureResType::PLIST);
    jigsaw_close_btn_ = dynamic_cast<engine::ui::ImageView *>(Seek(jigsaw_bg_, "Image_close", __LINE__));
    jigsaw_complete_particle_ =
        dynamic_cast<engine::ParticleSystem *>(Seek(jigsaw_bg_, "Particle_complete", __LINE__));

    board_panel_ = dynamic_cast<engine::ui::Layout *>(Seek(root, "Panel_board", __LINE__));
    if (board_panel_) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        // Places the panel at the middle of the window, whatever its size: a window of 1136 by 640
        // gives (568, 320).
        board_panel_->setPosition(engine::Vec2(window.width * 0.5f, window.height * 0.5f));
    }
    engine::Node *board_bg = Seek(board_panel_, "Image_bg", __LINE__);
    Seek(board_bg, "Image_fg", __LINE__);
    engine::Node *board_close = Seek(board_panel_, "Image_close", __LINE__);
    if (auto *title = dynamic_cast<engine::ui::ImageView *>(Seek(board_panel_, "boardTitle", __LINE__)))
        title->loadTexture(chinese ? "ui/common_biaoti_ch.png" : "ui/common_biaoti.png");
    // board_ wraps the whole panel, the parent of the close button, the mask and the gift nodes,
    // so hiding or popping it in takes them along.
    board_.InitObj(board_panel_, true);
    board_.SetVisible(false);
    board_close_.InitObj(board_close, true);
    board_close_.SetVisible(false);
    if (engine::ui::Widget *widget = board_close_.widget_node())
        AddTouchListener(
            widget, [this]() { CloseGiftBoard(); }, true, kAudioButtonClick);
    for (int k = 0; k < 4; ++k)
        board_nodes_[k] = Seek(board_panel_, "Node_" + std::to_string(k + 1), __LINE__);
    board_mask_.InitObj(Seek(board_panel_, "mask", __LINE__), true);
    board_mask_.SetVisible(false);

    SpineTools *spine = SpineTools::SharedSpineTools();
    for (int k = 0; k < 4; ++k) {
        // A missing node or skeleton costs that one gift: its entry gets no skeleton, and
        // Register_boxliwu passes over it.
        if (!board_nodes_[k]) continue;
        engine::SkeletonAnimation *skeleton =
            spine->AddAnimation(kGiftIdleAni, board_nodes_[k], engine::Vec2(), true);
        if (!skeleton) {
            GAME_CHECK_FAILED();
            continue;
        }
        board_btns_[k].InitSpineObj(skeleton, true);
        board_btns_[k].PlaySpine(kGiftIdleAni, nullptr, nullptr, nullptr, nullptr, true);
        // Hidden while it is being set up; Register_boxliwu below turns it visible again.
        skeleton->setVisible(false);
        skeleton->setLocalZOrder(20);
        skeleton->setSkin(kSkins[k]);
    }
    // Must follow the loop above, because it skips buttons that have no skeleton yet.
    Register_boxliwu();
    engine::NotificationCenter::getInstance()->addObserver(
        this, engine::callfuncO_selector(&FrameMenuView::onNoticeBoxGiftStateChangeCall),
        kNoticeBoxGiftStateChange, nullptr);
}

// --- The jigsaw panel ---

void FrameMenuView::EnterJigsaw(bool new_piece) {
    engine::Log::debug(kGameLogTag, "FrameMenuView::EnterJigsaw %s", new_piece ? "true" : "false");
    // The pieces are set before the panel appears, so it pops in with the right ones showing. For
    // a new piece this call also schedules the landing.
    RefreshJigsaw(new_piece);
    if (!jigsaw_panel_ || !jigsaw_bg_) return;
    jigsaw_panel_->setVisible(true);
    jigsaw_bg_->setVisible(true);
    if (jigsaw_close_btn_) {
        jigsaw_close_btn_->setVisible(true);
        // The close button takes no touches until the pop-in has ended, so the panel cannot be
        // closed halfway through its own appearance; the callback below enables it.
        jigsaw_close_btn_->setEnabled(false);
    }
    // Both particle effects stay hidden until LandJigsawPiece needs them.
    if (jigsaw_eye_particle_) jigsaw_eye_particle_->setVisible(false);
    if (jigsaw_complete_particle_) jigsaw_complete_particle_->setVisible(false);
    // Paired with ShowPopADEnd in the callback: the two calls bracket the pop-in animation.
    Host()->ShowPopADBegin(false);
    Actions()->NodeCuteAppear(
        jigsaw_bg_,
        [this]() {
            if (jigsaw_close_btn_) jigsaw_close_btn_->setEnabled(true);
            Host()->ShowPopADEnd(false);
        },
        0.1f, true, false);
    Sounds()->PlayEffect(kSoundOpen);
}

void FrameMenuView::RefreshJigsaw(bool new_piece) {
    if (jigsaw_frame_) jigsaw_frame_->setVisible(true);
    if (jigsaw_reward_frame_) jigsaw_reward_frame_->setVisible(false);
    if (jigsaw_go_btn_) jigsaw_go_btn_->setVisible(false);
    // A new piece is already in the count but has yet to land, so it is taken off here. With a
    // count of 4 and a new piece, held is 3: pieces 0 to 2 show, hints cover 3 to 5, and piece 3
    // lands later.
    const int held = UserInfo::SharedUserInfo()->jigsaw_clip_num() - (new_piece ? 1 : 0);
    for (int i = 0; i < 6; ++i) {
        jigsaw_clips_[i].SetVisible(i < held);
        if (jigsaw_clip_tips_[i]) jigsaw_clip_tips_[i]->setVisible(i >= held);
    }
    // Keeps the landing index within the six clips. A count of 0 with a new piece gives -1 and a
    // count of 7 gives 6; neither starts a landing.
    if (!new_piece || held < 0 || held >= 6) return;
    DelayCall(0.7f, [this, held]() { LandJigsawPiece(held); });
}

void FrameMenuView::LandJigsawPiece(int index) {
    GameObject &piece = jigsaw_clips_[index];
    if (!piece.node() || !jigsaw_bg_) return;
    // The piece is moved to the background's anchor point while still hidden, then shown, so it
    // does not flash at its final place first. TurnInitialPos then brings it home, and the rest
    // hangs on its arrival.
    piece.GoPosForWorld(jigsaw_bg_->convertToWorldSpaceAR(engine::Vec2()));
    piece.SetVisible(true);
    if (jigsaw_clip_tips_[index]) jigsaw_clip_tips_[index]->setVisible(false);
    piece.TurnInitialPos(Call([this]() {
        if (jigsaw_eye_particle_) {
            jigsaw_eye_particle_->setVisible(true);
            // Stopping and then resetting starts the burst from its beginning even if an earlier
            // one is still running.
            jigsaw_eye_particle_->stopSystem();
            jigsaw_eye_particle_->resetSystem();
        }
        // Timeline from the landing: the eye burst at once; after 1 s, if the set is complete, the
        // completion burst; after another 1 s the reward frame and the go button. An incomplete
        // set ends at the first wait.
        DelayCall(1.0f, [this]() {
            if (!UserInfo::SharedUserInfo()->IsJigsawOk()) return;
            if (jigsaw_complete_particle_) {
                jigsaw_complete_particle_->setVisible(true);
                jigsaw_complete_particle_->stopSystem();
                jigsaw_complete_particle_->resetSystem();
            }
            DelayCall(1.0f, [this]() {
                if (jigsaw_frame_) jigsaw_frame_->setVisible(false);
                if (jigsaw_reward_frame_) jigsaw_reward_frame_->setVisible(true);
                if (jigsaw_img_) jigsaw_img_->setVisible(false);
                if (!jigsaw_go_btn_) return;
                jigsaw_go_btn_->setVisible(true);
                // The touch listener is attached at this last step, so the go button leads to the
                // pet selection only once the set is complete.
                AddTouchListener(
                    jigsaw_go_btn_,
                    []() { ScreenManager::SharedSceneManager()->LoadingAndGoToScreen(kScreenGameSelect); },
                    true, kAudioButtonClick);
            });
        });
    }));
}

void FrameMenuView::ExitJigsaw() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::ExitJigsaw");
    // Disabled before the animation so that a second tap cannot start the closing again.
    if (jigsaw_close_btn_) jigsaw_close_btn_->setEnabled(false);
    if (jigsaw_bg_) {
        Actions()->NodeCuteDisAppear(
            jigsaw_bg_,
            [this]() {
                // The outer panel is hidden when the background has finished disappearing; hiding
                // it earlier would cut the animation off.
                if (jigsaw_panel_) jigsaw_panel_->setVisible(false);
            },
            0.1f, true, false);
    }
    Sounds()->PlayEffect(kSoundClose);
}

namespace {

// The unlock panel comes first and its callback opens the jigsaw panel with the new piece. The
// answer stays true even if the shop view is missing: the piece is won, and just the announcement
// is skipped.
bool AnnounceJigsawPiece(bool won, FrameMenuView *menu) {
    if (!won) return false;
    if (ShopView *shop = UnlockPanel())
        shop->EnterUnlock(FrameMenuView::kJigsawShopItem,
                          menu->Guarded([menu]() { menu->EnterJigsaw(true); }));
    return true;
}

}  // namespace

// UserInfo decides whether a piece is won. This method and GetOneJigsawForCompetition differ in
// the rule they ask it for; what follows a win is shared.
bool FrameMenuView::GetOneJigsawForRolePass() {
    const bool won = UserInfo::SharedUserInfo()->GetOneJigsawClipForComplete();
    engine::Log::debug(kGameLogTag, "FrameMenuView::GetOneJigsawForRolePass %s", won ? "true" : "false");
    return AnnounceJigsawPiece(won, this);
}

bool FrameMenuView::GetOneJigsawForCompetition() {
    const bool won = UserInfo::SharedUserInfo()->GetOneJigsawClipForCompetition();
    engine::Log::debug(kGameLogTag, "FrameMenuView::GetOneJigsawForCompetition %s", won ? "true" : "false");
    return AnnounceJigsawPiece(won, this);
}

// --- The gift board ---

void FrameMenuView::Register_boxliwu() {
    for (int k = 0; k < 4; ++k) {
        if (!board_btns_[k].spine_ani()) continue;
        board_btns_[k].SetVisible(true);
        board_btns_[k].set_touchable(true);
        // The gift reacts as soon as the finger goes down on the slot, not on release. The index k
        // is captured by value, so each listener keeps its own button.
        board_btns_[k].AddSlotTouchListener(
            kGiftSlot, [this, k](engine::Node *, engine::ui::Widget::TouchEventType type, engine::Touch *) {
                if (type == engine::ui::Widget::TouchEventType::BEGAN) OnGiftButtonTouch(k);
                return false;
            });
    }
}

bool FrameMenuView::is_show_btn_close_liwu() const {
    return board_close_.node() && board_close_.node()->isVisible();
}

void FrameMenuView::PopInGiftBoard() {
    // The visibility test runs after the delay, so it sees the close button as it is at that
    // moment.
    DelayCall(0.1f, [this]() {
        if (!is_show_btn_close_liwu() && board_close_.node())
            Actions()->NodeCuteAppear(board_close_.node(), nullptr, 0.0f, true, false);
        if (board_.node()) Actions()->NodeCuteAppear(board_.node(), nullptr, 0.0f, true, false);
    });
}

// Undoes what opening does to a gift box: OnGiftBoxTouch leaves it stopped and deaf to touches. It
// is called when a gift is picked and when the board is closed without a pick. On other screens,
// or without a skeleton, nothing happens.
void FrameMenuView::RearmGiftBox() {
    GameControlObject *box = nullptr;
    if (CurrentScreen() == kScreenGameSelect) {
        // The pet selection is built anew on each visit: found at the moment.
        auto *select = ViewManager::SharedLayoutManager()->logic_cast<GameSelectView>(kViewGameSelect);
        if (select) box = &select->gift_box_;
    } else if (CurrentScreen() == kScreenGamePlay) {
        box = &gift_box_;
    }
    if (!box || !box->spine_ani()) return;
    box->StopSpine();
    box->PlaySpine(kGiftIdleAni, nullptr, nullptr, nullptr, nullptr, true);
    box->set_touchable(true);
}

void FrameMenuView::OnGiftButtonTouch(int index) {
    // The mask keeps the other gifts from paying while this one opens.
    if (board_mask_.node() && board_mask_.node()->isVisible()) return;
    GameControlObject &button = board_btns_[index];
    // The mask goes up with the touch and comes down 0.7 s after the reveal has ended, so one
    // opening of the board pays for one gift. The path from here is the opening animation,
    // GiftButtonOpened, then GiftButtonRevealed.
    board_mask_.SetVisible(true);
    Sounds()->PlayEffect(kAudioButtonClick);
    button.set_touchable(false);
    button.PlaySpine(
        kGiftOpenAni, nullptr, nullptr,
        [this, index](int, int) { DelayCall(0.1f, [this, index]() { GiftButtonOpened(index); }); }, nullptr,
        false);
    RearmGiftBox();
}

void FrameMenuView::GiftButtonOpened(int index) {
    GameControlObject &button = board_btns_[index];
    engine::Node *node = button.node();
    if (!node) return;
    // Drawn once and handed on by value, so the amount in the caption is the amount paid in
    // GiftButtonRevealed.
    const int amount = randomda();
    // Clears a caption left from an earlier opening, and the next line cancels a pending action
    // that would have shown it.
    node->removeChildByTag(kCoinLabelTag);
    node->stopAllActions();
    engine::ui::ImageView *coin = engine::ui::ImageView::create("ui/common/common_gold_2.png");
    engine::ui::TextBMFont *label =
        engine::ui::TextBMFont::create("+" + std::to_string(amount), "ui/font/num/gold_digital.fnt");
    const engine::Size image = coin->getContentSize();
    label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The label is anchored at its left middle, so this puts it directly against the coin's right
    // edge.
    label->setPosition(engine::Vec2(image.width, image.height * 0.5f));
    coin->addChild(label);
    coin->setTag(kCoinLabelTag);
    // Shifts the coin left by half the label's width to centre the pair. With a coin 60 wide,
    // anchored at its middle, and a label 80 wide, the coin sits at -40 and the two span from -70
    // to 70.
    coin->setPosition(engine::Vec2(-(label->getContentSize().width * 0.5f), 100.0f));
    coin->setVisible(false);
    node->addChild(coin, 100);
    Sounds()->PlayEffect(kSoundGiftCoins);
    // The caption appears 1 s into the reveal. It is looked up by tag at that time rather than
    // captured, so a caption removed in the meantime is simply not found.
    node->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), Call([node]() {
                                                  if (engine::Node *shown =
                                                          node->getChildByTag(kCoinLabelTag))
                                                      shown->setVisible(true);
                                              })}));
    button.PlaySpine(
        kGiftRevealAni, nullptr, nullptr,
        [this, index, amount](int, int) { GiftButtonRevealed(index, amount); }, nullptr, false);
}

void FrameMenuView::GiftButtonRevealed(int index, int amount) {
    if (is_show_btn_close_liwu())
        Actions()->NodeCuteDisAppear(board_close_.node(), nullptr, 0.0f, true, false);
    if (board_.node()) Actions()->NodeCuteDisAppear(board_.node(), nullptr, 0.1f, true, false);
    GameControlObject &button = board_btns_[index];
    button.StopSpine();
    // The button returns to idle once the board has had time to disappear. A touch between 0.5 and
    // 0.7 s is still turned away, because the mask is up until the second delay ends.
    DelayCall(0.5f, [this, index]() {
        GameControlObject &idle = board_btns_[index];
        idle.PlaySpine(kGiftIdleAni, nullptr, nullptr, nullptr, nullptr, true);
        idle.set_touchable(true);
        if (idle.node()) idle.node()->removeChildByTag(kCoinLabelTag);
    });
    DelayCall(0.7f, [this, index, amount]() {
        board_mask_.SetVisible(false);
        // The coins are added before RefreshCoinTips so that the counter reads the new total. The
        // unlock panel then gets an empty callback, since nothing follows it.
        UserInfo::SharedUserInfo()->GetEconomyList()->EconomyProduce(amount);
        RefreshCoinTips();
        if (ShopView *shop = UnlockPanel()) shop->EnterUnlock(kGiftCoinsShopItem, ShopView::Callback());
        if (engine::Node *node = board_btns_[index].node()) node->removeChildByTag(kCoinLabelTag);
    });
}

// Leaving without a pick pays nothing; the gift box is rearmed so that the board can be reached
// again.
void FrameMenuView::CloseGiftBoard() {
    Sounds()->PlayEffect(kSoundClose);
    if (is_show_btn_close_liwu())
        Actions()->NodeCuteDisAppear(board_close_.node(), nullptr, 0.0f, true, false);
    if (board_.node()) Actions()->NodeCuteDisAppear(board_.node(), nullptr, 0.1f, true, false);
    RearmGiftBox();
}

int FrameMenuView::randomda() {
    // The remainder stays below 2147483647, the modulus of minstd_rand0. Zero is replaced by 1
    // because a generator that merely multiplies its state would stay at zero.
    long seed = engine::Random::rand48() % 2147483647L;
    if (seed == 0) seed = 1;
    std::minstd_rand0 generator(static_cast<std::minstd_rand0::result_type>(seed));
    // Both ends are included: 50 and 100 are possible amounts.
    return std::uniform_int_distribution<int>(50, 100)(generator);
}

// --- The gift box and the promotion ---

void FrameMenuView::showBoxGiftBtns() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::showBoxGiftBtns");
    // The parts are built on the first showing, and later calls just make the node visible. The
    // flag is set even when a part was missing, so a failed search is not repeated.
    if (!gift_box_built_) {
        gift_panel_ = dynamic_cast<engine::ui::Layout *>(Seek(box_gift_node_, "Panel_liwuhe", __LINE__));
        if (gift_panel_) {
            // Starts hidden; circlebtnTexiao shows it when the box's turn comes.
            gift_panel_->setVisible(false);
            // A notice that arrived before this build found no panel to hide, so a box already in
            // state 2 starts its wait here.
            if (g_GiftBoxShowState == 2) HideGiftPanelForAWhile(gift_panel_, false);
            engine::SkeletonAnimation *skeleton =
                SpineTools::SharedSpineTools()->AddAnimation(kGiftIdleAni, gift_panel_, engine::Vec2(), true);
            if (skeleton) {
                skeleton->setScale(0.5f);
                gift_box_.InitSpineObj(skeleton, true);
                gift_box_.PlaySpine(kGiftIdleAni, nullptr, nullptr, nullptr, nullptr, true);
                skeleton->setVisible(false);
                skeleton->setLocalZOrder(20);
                skeleton->setSkin(kSkins[0]);
                Register_boxliwu111();
            } else {
                GAME_CHECK_FAILED();
            }
        }
        promotion_panel_ = Seek(box_gift_node_, "Node_jifen", __LINE__);
        engine::SkeletonAnimation *promotion =
            engine::SkeletonAnimation::createWithFile("ani/spine/ui/ui.json", "ani/spine/ui/ui.atlas", 1.0f);
        if (promotion && promotion_panel_) {
            promotion->setTag(kPromotionTag);
            promotion_panel_->addChild(promotion, 10);
            promotion->update(0.0f);
            promotion_.InitSpineObj(promotion, true);
            promotion->setVisible(false);
            // A 12 s cycle: hide at 5 s, next face at 7 s, hide at 12 s. With checkwang true and
            // the box in state 1, face 1 comes at 7 s, face 2 at 19 s and the box's turn at 31 s;
            // the box itself shows from the hide step at 36 s until face 0 replaces it at 43 s.
            promotion->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::DelayTime::create(5.0f), Call([this]() { PromotionStepA(); }),
                 engine::DelayTime::create(2.0f), Call([this]() { updatehezi(0.0f); }),
                 engine::DelayTime::create(5.0f), Call([this]() { PromotionStepA(); })})));
        } else {
            GAME_CHECK_FAILED();
        }
        promotion_button_ = dynamic_cast<engine::ui::Button *>(Seek(box_gift_node_, "Button_off", __LINE__));
        if (promotion_button_) {
            promotion_button_->addTouchEventListener(
                [this](engine::Ref *, engine::ui::Widget::TouchEventType type) {
                    // Reads promotion_face_ at the tap, so the one button runs whichever face is
                    // current.
                    if (type == engine::ui::Widget::TouchEventType::ENDED) RunPromotionFace(promotion_face_);
                });
        }
        gift_box_built_ = true;
    }
    if (box_gift_node_) box_gift_node_->setVisible(true);
}

void FrameMenuView::hideBoxGiftBtns() {
    engine::Log::debug(kGameLogTag, "FrameMenuView::hideBoxGiftBtns");
    if (promotion_panel_) {
        // The face cycle runs as an action of this skeleton, so stopping its actions halts the
        // cycle while the node is hidden.
        if (engine::Node *promotion = promotion_panel_->getChildByTag(kPromotionTag))
            promotion->stopAllActions();
    }
    if (gift_panel_) gift_panel_->stopAllActions();
    if (box_gift_node_) box_gift_node_->setVisible(false);
}

void FrameMenuView::PromotionStepA() {
    if (!promotion_.node()) return;
    // Must come before circlebtnTexiao, which reads this visibility: it then hides the promotion
    // and switches its button off, or shows the gift box if it is the box's turn.
    promotion_.SetVisible(false);
    circlebtnTexiao();
}

void FrameMenuView::Register_boxliwu111() {
    if (!gift_box_.spine_ani()) return;
    gift_box_.SetVisible(true);
    gift_box_.set_touchable(true);
    gift_box_.AddSlotTouchListener(
        kGiftSlot, [this](engine::Node *, engine::ui::Widget::TouchEventType type, engine::Touch *) {
            if (type == engine::ui::Widget::TouchEventType::BEGAN) OnGiftBoxTouch();
            return false;
        });
}

void FrameMenuView::OnGiftBoxTouch() {
    // Without a video the player gets a message and the box keeps idling and taking touches. With
    // one, the path is the offer, the video, the opening animation and then the gift board.
    if (!Host()->CanPlayVideo()) {
        if (MsgBoxView *box = MsgBox())
            box->ShowMsgWithOk(FrameMenuView::LanguageText(kNoVideoText), nullptr, true, false, false, false);
        return;
    }
    MsgBoxView *box = MsgBox();
    if (!box) return;
    box->ShowVideoMsg(Guarded([this]() {
                          Host()->PlayVideoAD(Guarded([this]() {
                              Sounds()->PlayEffect(kAudioButtonClick);
                              // Touches go off when the video's callback arrives, not when the
                              // offer opens, so a declined offer leaves the box touchable.
                              gift_box_.set_touchable(false);
                              gift_box_.PlaySpine(
                                  kGiftOpenAni, nullptr, nullptr,
                                  [this](int, int) {
                                      // The box now stays stopped and untouchable behind the board
                                      // until RearmGiftBox is called by a pick or by closing the
                                      // board.
                                      PopInGiftBoard();
                                      gift_box_.StopSpine();
                                  },
                                  nullptr, false);
                          }));
                      }),
                      true);
}

void FrameMenuView::onNoticeBoxGiftStateChangeCall(engine::Ref *) {
    // Acts on the play screen's box alone and on state 2 alone; the notice carries no value, so
    // the state is read from the global.
    if (CurrentScreen() != kScreenGamePlay || g_GiftBoxShowState != 2) return;
    HideGiftPanelForAWhile(gift_panel_, false);
}

// Shares the place between gift box and promotion so that at most one shows. On the box's turn the
// box appears if its state is 1; otherwise the promotion's panel and its button's touches follow
// the skeleton's visibility, so a hidden face cannot be tapped.
void FrameMenuView::circlebtnTexiao() {
    const bool promotion_shows = promotion_.node() && promotion_.node()->isVisible();
    if (promotion_face_ >= kPromotionFaces) {
        if (gift_panel_) gift_panel_->setVisible(g_GiftBoxShowState == 1);
        if (promotion_panel_) promotion_panel_->setVisible(false);
        if (promotion_button_) promotion_button_->setTouchEnabled(false);
        return;
    }
    if (gift_panel_) gift_panel_->setVisible(false);
    if (promotion_panel_) promotion_panel_->setVisible(promotion_shows);
    if (promotion_button_) promotion_button_->setTouchEnabled(promotion_shows);
}

void FrameMenuView::updatehezi(float) {
    ++promotion_face_;
    const bool shown = Host()->checkwang();
    if (!shown) {
        // With checkwang false the face is pinned to the box's turn: the next call raises 3 to 4
        // and sets it to 3 again, so no promotion face comes up and the box keeps the place.
        promotion_face_ = kPromotionFaces;
    } else if (g_GiftBoxShowState == 2 && promotion_face_ == kPromotionFaces) {
        // While the box hides its turn is skipped.
        promotion_face_ = 0;
    }
    // Wraps after the box's turn: 3 becomes 4 and then 0, the first face.
    if (promotion_face_ > kPromotionFaces) promotion_face_ = 0;
    engine::SkeletonAnimation *skeleton = promotion_.spine_ani();
    // On the box's turn nothing is drawn here; the next PromotionStepA, 5 s later, brings the box
    // out.
    if (promotion_face_ >= kPromotionFaces || !skeleton) return;
    // The entrance plays once and the queued "stand" then loops until the next face.
    skeleton->setAnimation(0, "chuxian", false);
    skeleton->addAnimation(0, "stand", true, 0.0f);
    // Has to precede circlebtnTexiao, which takes the panel's visibility and the button's touches
    // from this skeleton.
    skeleton->setVisible(shown);
    circlebtnTexiao();
    ShowPromotionFace(skeleton, promotion_face_);
}

std::string FrameMenuView::PromotionFaceImage(int face, bool chinese) {
    switch (face) {
        case 0:
            return chinese ? "ani/spine/ui/UI_CH/common_button_youxi01.png"
                           : "ani/spine/ui/common_button_youxi.png";
        case 1:
            return chinese ? "ani/spine/ui/UI_CH/common_button_jifenqiang01.png"
                           : "ani/spine/ui/common_button_jifenqiang.png";
        case 2:
            // One image in both languages.
            return "ani/spine/ui/common_button_xiaoyouxi.png";
        default:
            // An unknown face gives an empty name, which ShowPromotionFace treats as an image that
            // does not load.
            return std::string();
    }
}

void FrameMenuView::RunPromotionFace(int face) {
    switch (face) {
        case 0:
            Host()->More();
            break;
        case 1:
            Host()->showOffer();
            break;
        case 2:
            ScreenManager::SharedSceneManager()->EnterMiniGameForCoin(nullptr, nullptr);
            break;
        // The box's turn, face 3, has no action of its own: its touches go through the gift box's
        // slot listener.
        default:
            break;
    }
}

void FrameMenuView::ShowPromotionFace(engine::SkeletonAnimation *skeleton, int face) {
    // Without a stored language record the default false selects the non-Chinese images.
    const bool chinese = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
    const std::string file = PromotionFaceImage(face, chinese);
    engine::Image *image = engine::Image::create();
    // The tests run left to right, so an image that was not created or an empty name ends the
    // check before any file is read.
    if (!image || file.empty() || !image->initWithImageFile(file)) {
        // The previous face stays.
        engine::Log::error(kGameLogTag, "promotion face %s does not load", file.c_str());
        GAME_CHECK_FAILED();
        return;
    }
    auto *texture = new engine::Texture2D();
    texture->initWithImage(image);
    // The attachment holds the texture from here on; the face before it goes with its last holder.
    SpineTools::SharedSpineTools()->changeslotToAttachment(skeleton, kFaceSlot, kFaceSlot, texture);
    // Gives back the reference that new created; without it each change of face would leave a
    // texture behind.
    texture->release();
}
