// Widget kinds as trees: texture and text sizes, deep clones, list-view item layout and items,
// scrolling over time, deep search by name, and the look (opacity) reaching the renderers.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Builds widgets through their create calls and setters and reads back what follows: sizes,
// positions, tree membership and what the renderers show. A tree is put into scene_ only where
// touches or passing frames are involved; elsewhere results are read straight after the setters,
// with no frame run between. The error log is cleared before a load that is meant to fail, so that
// its one error can be counted.
class WidgetTreeTest : public ui_test::UiFixture {
protected:
    Layout *panel(const std::string &name, const Size &size) {
        Layout *layout = Layout::create();
        layout->setName(name);
        layout->setContentSize(size);
        return layout;
    }
};

TEST_F(WidgetTreeTest, ImageTakesItsTextureSizeUnlessItsCustomSizeIsKept) {
    writeImage("ui/icon.png", 55, 30);
    ImageView *image = ImageView::create("ui/icon.png");
    EXPECT_EQ(image->getContentSize(), Size(55, 30));
    image->setContentSize(Size(110, 110));
    // While the widget adapts to its content, a size set by hand is only kept as the custom size.
    // Turning adaptation off below brings the kept size into force without setting it again.
    EXPECT_EQ(image->getContentSize(), Size(55, 30));
    EXPECT_EQ(image->getCustomSize(), Size(110, 110));
    image->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(image->getContentSize(), Size(110, 110));
    EXPECT_EQ(image->getTextureSize(), Size(55, 30));

    auto *renderer = dynamic_cast<Scale9Sprite *>(image->getVirtualRenderer());
    ASSERT_NE(renderer, nullptr);
    // The renderer is stretched to the widget's size while its texture stays 55 wide, and it is
    // not counted among the widget's children.
    EXPECT_EQ(renderer->getPreferredSize(), Size(110, 110));
    EXPECT_EQ(renderer->getSprite()->getTexture()->getPixelsWide(), 55);
    EXPECT_EQ(image->getChildrenCount(), 0u);
    EXPECT_EQ(image->getRenderFile().file, "ui/icon.png");
    EXPECT_EQ(image->getRenderFile().type, TextureResType::LOCAL);

    // Registers a 20 x 10 part of the same texture under a name in the frame cache. PLIST makes
    // the image look the name up there, and its size is the frame's, not the whole texture's.
    Texture2D *sheet = TextureCache::getInstance()->addImage("ui/icon.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(0, 0, 20, 10)),
                                                    "btn_ok.png");
    ImageView *framed = ImageView::create("btn_ok.png", TextureResType::PLIST);
    EXPECT_EQ(framed->getContentSize(), Size(20, 10));
    EXPECT_EQ(framed->getRenderFile().type, TextureResType::PLIST);

    Log::clear();
    // A failed load returns false with exactly one error and leaves the size of the frame loaded
    // before.
    EXPECT_FALSE(framed->loadTexture("ui/missing.png"));
    EXPECT_EQ(countLevel(LogLevel::Error), 1u);
    EXPECT_EQ(framed->getContentSize(), Size(20, 10));
}

TEST_F(WidgetTreeTest, TextWidgetsMeasureTheSameWayEverywhere) {
    // A narrow character takes 0.6 of the font size, a wide one all of it, and each line adds one
    // font size of height. The two-line text at 10 is as wide as its longer line, 3 x 6 = 18, and
    // 2 x 10 = 20 high. The literal is split before the "a" because the hex escape would otherwise
    // run on and take it in as a digit.
    struct Case {
        std::string text;
        float size;
        Size expected;
    } cases[] = {
        {"abc", 20, Size(36, 20)},
        {"\xE4\xB8\xAD"
         "a",
         20, Size(32, 20)},  // a wide character and a narrow one
        {"ab\ncde", 10, Size(18, 20)},
        {"", 20, Size(0, 0)},
    };
    for (const Case &c : cases) {
        Text *text = Text::create(c.text, "fonts/round.ttf", c.size);
        EXPECT_EQ(text->getContentSize(), c.expected) << c.text;
    }
    // Counts characters, not bytes: the first one is three bytes long, so a byte count would give
    // 5.
    EXPECT_EQ(Text::create("\xE4\xB8\xAD"
                           "ab",
                           "", 10)
                  ->getStringLength(),
              3u);

    harness_.writeResource("fonts/num.fnt", R"({ "format": "bmfont", "lineHeight": 30, "defaultAdvance": 20,
                                                "advances": { "0": 18, "1": 12 } })");
    // Widths come from the advances table; "x" is missing there and takes the default 20, so 12 +
    // 18 + 20 = 50. The height is the line height.
    TextBMFont *label = TextBMFont::create("10x", "fonts/num.fnt");
    EXPECT_EQ(label->getContentSize(), Size(50, 30));
    EXPECT_EQ(label->getFntFile(), "fonts/num.fnt");

    Log::clear();
    // This font file is not written by the test. The label is still made and measured, 3
    // characters at 20 each, so the caller gets a widget as well as the logged error.
    TextBMFont *fallback = TextBMFont::create("123", "fonts/none.fnt");
    EXPECT_EQ(countLevel(LogLevel::Error), 1u);
    EXPECT_EQ(fallback->getContentSize(), Size(60, 32));

    // The width is the number of characters times the fixed cell, 4 x 14 = 56, and is worked out
    // again when the string changes.
    TextAtlas *atlas = TextAtlas::create("1234", "ui/digits.png", 14, 20, "0");
    EXPECT_EQ(atlas->getContentSize(), Size(56, 20));
    atlas->setString("7");
    EXPECT_EQ(atlas->getContentSize(), Size(14, 20));
}

// The source holds a widget inside a widget, a sprite, and a plain node with a text below it, so
// the clone has to go through non-widget children too. Each ASSERT_NE guards the pointer used
// after it, since an EXPECT would carry on into a null.
TEST_F(WidgetTreeTest, CloneIsADeepCopyKeepingNamesTagsAndKinds) {
    writeImage("ui/icon.png", 40, 40);
    harness_.writeResource("fonts/num.fnt",
                           R"({ "format": "bmfont", "lineHeight": 30, "defaultAdvance": 10 })");
    Layout *cell = panel("Panel_cell", Size(100, 120));
    cell->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    cell->setBackGroundColor(Color3B(10, 20, 30));
    cell->setClippingEnabled(true);
    ImageView *icon = ImageView::create("ui/icon.png");
    icon->setName("Image_icon");
    icon->setTag(7);
    icon->setPosition(50, 60);
    icon->setFlippedX(true);
    cell->addChild(icon, 3);
    ImageView *lock = ImageView::create("ui/icon.png");
    lock->setName("Image_lock");
    icon->addChild(lock);
    TextBMFont *coin = TextBMFont::create("25", "fonts/num.fnt");
    coin->setName("BitmapFontLabel_coin");
    cell->addChild(coin);
    CheckBox *check = CheckBox::create();
    check->setName("check");
    check->setSelected(true);
    cell->addChild(check);
    Node *holder = Node::create();
    holder->setName("Node_holder");
    holder->setPosition(5, 6);
    cell->addChild(holder);
    Text *caption = Text::create("hello", "", 10);
    caption->setName("Text_name");
    holder->addChild(caption);
    Sprite *star = Sprite::create("ui/icon.png");
    star->setName("Sprite_star");
    cell->addChild(star);
    Button *button = Button::create();
    button->setName("Button_buy");
    cell->addChild(button);

    Widget *copy = cell->clone();
    ASSERT_NE(dynamic_cast<Layout *>(copy), nullptr);
    EXPECT_EQ(copy->getName(), "Panel_cell");
    EXPECT_EQ(copy->getContentSize(), Size(100, 120));
    EXPECT_TRUE(static_cast<Layout *>(copy)->isClippingEnabled());
    EXPECT_EQ(static_cast<Layout *>(copy)->getBackGroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(copy->getChildrenCount(), cell->getChildrenCount());

    auto *icon_copy = copy->getChildByName<ImageView *>("Image_icon");
    ASSERT_NE(icon_copy, nullptr);
    EXPECT_NE(icon_copy, icon);
    EXPECT_EQ(icon_copy->getTag(), 7);
    EXPECT_EQ(icon_copy->getLocalZOrder(), 3);
    EXPECT_EQ(icon_copy->getPosition(), Vec2(50, 60));
    EXPECT_TRUE(icon_copy->isFlippedX());
    EXPECT_EQ(icon_copy->getRenderFile().file, "ui/icon.png");
    EXPECT_NE(icon_copy->getChildByName<ImageView *>("Image_lock"), nullptr);
    auto *coin_copy = copy->getChildByName<TextBMFont *>("BitmapFontLabel_coin");
    ASSERT_NE(coin_copy, nullptr);
    EXPECT_EQ(coin_copy->getString(), "25");
    // The copy has its font as well: 2 characters x 10, and the line height of 30.
    EXPECT_EQ(coin_copy->getContentSize(), Size(20, 30));
    auto *check_copy = copy->getChildByName<CheckBox *>("check");
    ASSERT_NE(check_copy, nullptr);
    EXPECT_TRUE(check_copy->isSelected());
    Node *holder_copy = copy->getChildByName("Node_holder");
    ASSERT_NE(holder_copy, nullptr);
    EXPECT_EQ(holder_copy->getPosition(), Vec2(5, 6));
    auto *caption_copy = holder_copy->getChildByName<Text *>("Text_name");
    ASSERT_NE(caption_copy, nullptr);
    // Changing the copy's text and then reading the source's shows that the two share no label.
    caption_copy->setString("changed");
    EXPECT_EQ(caption->getString(), "hello");
    EXPECT_NE(copy->getChildByName<Sprite *>("Sprite_star"), nullptr);
    auto *button_copy = copy->getChildByName<Button *>("Button_buy");
    ASSERT_NE(button_copy, nullptr);
    EXPECT_TRUE(button_copy->isTouchEnabled());
}

TEST_F(WidgetTreeTest, ClonedButtonAnswersTouchesOnItsOwn) {
    Button *button = Button::create();
    button->setName("b");
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(Size(50, 50));
    button->setPosition(50, 50);
    scene_->addChild(button);
    // The listener set on the source is carried into the clone, so both report into this list and
    // the sender tells them apart. The clone covers x 175..225 and the source x 25..75, so each
    // tap reaches just one.
    std::vector<Ref *> senders;
    button->addTouchEventListener([&senders](Ref *sender, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) senders.push_back(sender);
    });
    Widget *copy = button->clone();
    copy->setPosition(200, 50);
    scene_->addChild(copy);
    harness_.tap(Vec2(200, 50));
    harness_.tap(Vec2(50, 50));
    EXPECT_EQ(senders, (std::vector<Ref *>{copy, button}));
}

TEST_F(WidgetTreeTest, ListViewStacksItemsTopDownWithTheMargin) {
    struct Case {
        float margin;
        Size view;
        float inner_height;
        std::vector<float> ys;
    } cases[] = {
        {10, Size(100, 100), 190, {140, 50, 0}},
        {-10, Size(100, 300), 300, {250, 180, 150}},
    };
    // With margin 10 the content is 50 + 80 + 40 + 2 x 10 = 190 high, filled from the top: 190 -
    // 50 = 140, 140 - 10 - 80 = 50, 50 - 10 - 40 = 0. With margin -10 the rows overlap and need
    // only 150, but the inner container grows to the view's 300 and the rows start from there:
    // 250, 180, 150.
    for (const Case &c : cases) {
        ListView *list = ListView::create();
        list->setContentSize(c.view);
        list->setItemsMargin(c.margin);
        for (float h : {50.0f, 80.0f, 40.0f}) list->pushBackCustomItem(panel("row", Size(100, h)));
        EXPECT_EQ(list->getInnerContainerSize(), Size(100, c.inner_height)) << c.margin;
        EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, c.view.height - c.inner_height)) << c.margin;
        for (size_t i = 0; i < c.ys.size(); ++i) {
            EXPECT_EQ(list->getItem(static_cast<ssize_t>(i))->getPosition(), Vec2(0, c.ys[i])) << c.margin;
        }
    }

    ListView *row = ListView::create();
    row->setDirection(ScrollView::Direction::HORIZONTAL);
    row->setContentSize(Size(300, 100));
    row->setItemsMargin(5);
    ImageView *centred = ImageView::create();
    centred->ignoreContentAdaptWithSize(false);
    centred->setContentSize(Size(40, 40));  // anchored at its middle
    row->pushBackCustomItem(panel("a", Size(30, 20)));
    row->pushBackCustomItem(centred);
    // Across the row, items are centred: (100 - 20) / 2 = 40. The second one starts at 30 + 5 =
    // 35, and because its position is its middle, half its width is added to give 55.
    EXPECT_EQ(row->getItem(0)->getPosition(), Vec2(0, 40));
    EXPECT_EQ(centred->getPosition(), Vec2(55, 50));
}

TEST_F(WidgetTreeTest, ListViewItemsFromTheModelAreInsertedAndRemoved) {
    ListView *list = ListView::create();
    list->setContentSize(Size(100, 200));
    Layout *model = panel("Item", Size(100, 50));
    Text *label = Text::create("x", "", 10);
    label->setName("Text_name");
    model->addChild(label);
    list->setItemModel(model);
    for (int i = 1; i <= 3; ++i) {
        // Each default item is a copy of the model, label included, so the rows can be named one
        // by one.
        list->pushBackDefaultItem();
        list->getItem(i - 1)->setName("Item_" + std::to_string(i));
    }
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_NE(list->getItem(2)->getChildByName<Text *>("Text_name"), nullptr);
    EXPECT_EQ(list->getChildByName("Item_2"), list->getItem(1));

    Layout *inserted = panel("inserted", Size(100, 30));
    list->insertCustomItem(inserted, 1);
    EXPECT_EQ(list->getItem(1), inserted);
    EXPECT_EQ(list->getIndex(inserted), 1);
    // Three rows of 50 and one of 30 make 180, still under the view's 200, so the inner size stays
    // at 200. The inserted row sits under the first: 200 - 50 - 30 = 120.
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 200));
    EXPECT_EQ(inserted->getPosition(), Vec2(0, 120));

    list->removeItem(0);
    EXPECT_EQ(list->getItem(0), inserted);
    EXPECT_EQ(list->getItem(99), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);

    // Taking a row out behind the list's back: it is no longer an item.
    Widget *template_row = list->getItem(2);
    // Leaving the parent gives up the tree's hold on the row; the extra retain keeps the pointer
    // valid for the getIndex call, and the release below balances it.
    template_row->retain();
    template_row->removeFromParent();
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getIndex(template_row), -1);
    template_row->release();

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getChildrenCount(), 0u);
}

TEST_F(WidgetTreeTest, ScrollingToAnEdgeTakesTheGivenTime) {
    ScrollView *view = ScrollView::create();
    view->setContentSize(Size(200, 200));
    view->setInnerContainerSize(Size(500, 600));
    view->setDirection(ScrollView::Direction::BOTH);
    scene_->addChild(view);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));

    view->scrollToBottom(0.2f, true);
    // One frame short of the end the view only has to be somewhere between the two edges, as no
    // curve is fixed here; the next frame must land exactly on 0.
    harness_.step(11);  // 0.2 s is 12 frames
    EXPECT_GT(view->getInnerContainerPosition().y, -400.0f);
    EXPECT_LT(view->getInnerContainerPosition().y, 0.0f);
    EXPECT_TRUE(view->isAutoScrolling());
    harness_.step();
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_FALSE(view->isAutoScrolling());

    // A time of zero moves at once, with no frame run, and changes x alone: 200 - 500 = -300. The
    // jump after it changes y and keeps that x.
    view->scrollToRight(0.0f, false);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-300, 0));
    view->jumpToTop();
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-300, -400));
}

TEST_F(WidgetTreeTest, DeepSearchTakesTheShallowestMatch) {
    Layout *root = panel("root", Size(10, 10));
    Layout *board = panel("Panel_board", Size(10, 10));
    root->addChild(board);
    Layout *inner = panel("Panel_inner", Size(10, 10));
    // This panel is added before the other "Image_close", so a search going down branch by branch
    // would come to the deeper one first; the expected answer needs a search level by level.
    board->addChild(inner);
    ImageView *deep = ImageView::create();
    deep->setName("Image_close");
    inner->addChild(deep);
    ImageView *near = ImageView::create();
    near->setName("Image_close");
    board->addChild(near);
    Node *plain = Node::create();
    plain->setName("Image_bg");
    root->addChild(plain);
    ImageView *image_bg = ImageView::create();
    image_bg->setName("Image_bg");
    inner->addChild(image_bg);
    ScrollView *view = ScrollView::create();
    root->addChild(view);
    ImageView *listed = ImageView::create();
    listed->setName("Image_item");
    view->addChild(listed);
    ImageView *deeper = ImageView::create();
    deeper->setName("Image_item");
    deep->addChild(deeper);

    EXPECT_EQ(Helper::seekWidgetByName(root, "Image_close"), near);
    EXPECT_EQ(Helper::seekWidgetByName(inner, "Image_close"), deep);
    EXPECT_EQ(Helper::seekWidgetByName(root, "Image_bg"), image_bg);  // the plain node is no widget
    EXPECT_EQ(Helper::seekNodeByName(root, "Image_bg"), plain);
    EXPECT_EQ(Helper::seekWidgetByName(root, "Image_item"), listed);  // the inner container does not count
    // The start node itself is a candidate, while an unknown name or a null start gives null.
    EXPECT_EQ(Helper::seekWidgetByName(root, "root"), root);
    EXPECT_EQ(Helper::seekWidgetByName(root, "nothing"), nullptr);
    EXPECT_EQ(Helper::seekWidgetByName(nullptr, "root"), nullptr);
}

TEST_F(WidgetTreeTest, OpacityAndColourReachTheRenderers) {
    writeImage("ui/icon.png", 10, 10);
    Layout *board = panel("board", Size(50, 50));
    board->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    board->setBackGroundColorOpacity(0);
    ImageView *image = ImageView::create("ui/icon.png");
    board->addChild(image);
    board->setOpacity(128);
    image->setOpacity(128);
    // Opacities multiply down the tree: 128 x 128 / 255 is about 64.
    EXPECT_EQ(image->getVirtualRenderer()->getDisplayedOpacity(), 64);
    image->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(image->getVirtualRenderer()->getDisplayedColor(), Color3B(255, 0, 0));
    EXPECT_EQ(board->getBackGroundColorRenderer()->getDisplayedOpacity(), 0);
    EXPECT_EQ(board->getBackGroundColorRenderer()->getContentSize(), Size(50, 50));
    // The renderer is placed through its widget, without being one of its children.
    image->setPosition(100, 100);
    EXPECT_EQ(image->getVirtualRenderer()->convertToWorldSpaceAR(Vec2::ZERO), Vec2(100, 100));
}

}  // namespace
