/*
 * Puts shared pieces of the interface on the root of a started game, feeds them items, heroes,
 * languages or targets, and compares their texts, visibility and places on the stage with what a
 * player should see. The fixture starts the game and closes its windows first; its helpers then
 * add a component, or build a bare page with words on it for the tutorial pointer to avoid. Time
 * passes only through the driver, so a test that follows an effect, a pulse or a window waits
 * before it looks. The models are singletons, so what a test gives, equips or selects is seen by
 * each component that reads them. The curve test needs no game and runs without the fixture.
 */
#include "engine/animation/Animator.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/battle/hero/SkillModel.h"
#include "game/core/GameTool.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/ui/FlyCurrencyWindows.h"
#include "game/ui/GameStartAnimationWindow.h"
#include "game/ui/ParticleTarget.h"
#include "game/ui/UIEquipGrid.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIHeroHeadGrid.h"
#include "game/ui/UIHeroHolder.h"
#include "game/ui/UIItemListTipFrame.h"
#include "game/ui/UIMaterialGrid.h"
#include "game/ui/UIParticleTool.h"
#include "game/ui/UIPassiveSkillIconGrid.h"
#include "game/ui/WindowManager.h"
#include "support/Rects.h"
#include "support/game/Drops.h"
#include "support/game/PlayTest.h"
#include "support/game/TextFit.h"
#include "widgets/Button.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/UiSettings.h"
#include "widgets/Window.h"

namespace tarnwick {
namespace {

// It is an Owner as well, so that a test can pass `this` with a callback, as the effects' test
// does for its counter.
class CommonComponents : public PlayTest, public Owner {
protected:
    void SetUp() override {
        Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
        driver.Start();
        // This comes after the start, so that a window opened by it does not lie over the
        // component under test.
        WindowManager::CloseAllWindow();
    }

    // An empty screen, as a page that a pointer stands on.
    static Ref<Container> Screen() {
        const Ref<Container> screen = Widget::Make<Container>();
        screen->MakeFullScreen();
        UiRoot::inst()->AddChild(screen);
        return screen;
    }

    // A word on the screen, where a pointer might lie.
    static Rect AddWord(Container& screen, Vec2 at) {
        const Ref<TextField> line = Widget::Make<TextField>();
        line->SetPosition(at);
        line->SetText("Quests");
        line->SetFontSize(48);
        // The size is taken once the words and the font size are set, so that the rectangle hugs
        // the word; blank space around it would count as something to avoid.
        line->SetSize(line->textWidth(), line->textHeight());
        screen.AddChild(line);
        // The place on the stage is read after the line hangs on the screen, since it depends on
        // its parents.
        return line->RectOnStage();
    }

    // Works for a type with a static CreateInstance. Each call adds another component and leaves
    // the earlier ones on the root.
    template <class T>
    static Ref<T> Add() {
        const Ref<T> component = T::CreateInstance();
        UiRoot::inst()->AddChild(component);
        return component;
    }
};

TEST_F(CommonComponents, CellsShowQualityAndCount) {
    const auto grid = Add<UIItemGrid>();
    // Each entry gives the least count, the most and the text. A most of -1, or one equal to the
    // least, gives a single number, so 5 with -1 and 5 with 5 both read "x5"; a least of -1 with a
    // most of 7 gives no text; 1 with 3 gives a range.
    const std::tuple<int, int, const char*> counts[] = {
        {5, -1, "x5"}, {5, 5, "x5"}, {-1, 7, ""}, {1, 3, "x1~3"}};
    for (const auto& [least, most, text] : counts) {
        grid->SetItem("1003", least, most);
        EXPECT_EQ(grid->txtItemCount->text(), text);
    }
    // An unknown id leaves the cell as it was: the count is still that of the last entry above, so
    // {1, 3} has to stay last in the table, and the quality is still that of "1003".
    grid->SetItem("unknown", 9);
    EXPECT_EQ(grid->txtItemCount->text(), "x1~3");
    EXPECT_EQ(grid->frmQuality->ctrlQuality->selectedIndex(), 2);
    EXPECT_TRUE(grid->frmEquipPart->visible());
    // The cell is used again, so the marks left by "1003" have to be hidden for an item that has
    // neither.
    grid->SetItem("200", 1);
    EXPECT_FALSE(grid->frmQuality->visible() || grid->frmEquipPart->visible());

    const auto material = Add<UIMaterialGrid>();
    // A material cell treats an unknown id differently from an item cell: it hides itself whole,
    // and a known id brings it back. A count of 0 then hides the number alone.
    material->UpdateMaterialInfo("unknown", 1);
    EXPECT_FALSE(material->visible());
    material->UpdateMaterialInfo("101", 0);
    EXPECT_TRUE(material->visible());
    EXPECT_FALSE(material->txtCount->shown());
}

TEST_F(CommonComponents, AGoldenPieceGetsItsLightOnce) {
    const auto grid = Add<UIEquipGrid>();
    const auto golden = EquipInfo::CreateDefaultEquipInfo("1006", "1006");
    grid->UpdateEquipInfo(golden);
    const auto light = grid->effectHolder->object();
    grid->UpdateEquipInfo(golden);
    // The reference goes empty once its object is destroyed, so it holds here only if the second
    // update kept the first light instead of putting a new one in its place.
    EXPECT_TRUE(light);
    // The same cell goes on to a lesser piece and then to none: the first hides the light's
    // holder, the second hides the whole cell.
    grid->UpdateEquipInfo(EquipInfo::CreateDefaultEquipInfo("1005", "1005"));
    EXPECT_FALSE(grid->effectHolder->visible());
    grid->UpdateEquipInfo(nullptr);
    EXPECT_FALSE(grid->visible());
}

// A piece's level reads as every other level of the game does in the player's language.
TEST_F(CommonComponents, AnEquipmentCellWritesItsLevelInThePlayersLanguage) {
    const auto grid = Add<UIEquipGrid>();
    const auto piece = EquipInfo::CreateDefaultEquipInfo("1005", "1005");
    piece->equipLv = 22;
    for (const auto& [language, shown] :
         {std::pair{"en_US", "Lv.22"}, std::pair{"de", "Lvl.22"}, std::pair{"zh_CN", "等级.22"}}) {
        LangueModel::inst()->SetLangueCode(language);
        LangueModel::inst()->Init();
        // The piece is given again after each change of language, because the update is what
        // writes the level.
        grid->UpdateEquipInfo(piece);
        EXPECT_EQ(grid->txtEquipLv->text(), shown) << language;
    }
    // However long the word, the level fits its cell.
    for (const LangueConfig& language : LangueDefine::LST_LANGUE_CONFIG) {
        LangueModel::inst()->SetLangueCode(std::string(language.langueCode));
        LangueModel::inst()->Init();
        UiSettings::inst()->defaultFont = language.fontName;
        // A new cell is made for each language, after the default font is set, so that the level
        // is measured in the font that its players see.
        const auto cell = Add<UIEquipGrid>();
        cell->UpdateEquipInfo(piece);
        EXPECT_EQ(TextFitFaultOf(*cell->txtEquipLv, language), std::nullopt)
            << language.langueCode << " " << cell->txtEquipLv->text();
    }
    // The language and the default font live in singletons that outlast the cells, so both are put
    // back; otherwise later code in this run could be written and measured in the last language of
    // the list.
    LangueModel::inst()->SetLangueCode("en_US");
    LangueModel::inst()->Init();
    UiSettings::inst()->defaultFont = LangueDefine::Find(LangueCode::en_US)->fontName;
}

TEST_F(CommonComponents, ATipLeansInwardsAndPointsAtItsPlace) {
    const auto tip = Add<UIItemListTipFrame>();
    // On a screen 1080 wide these lie left of the middle, on it and right of it, so the tip has to
    // lean each way while its arrow keeps to the x it was given.
    for (const float x : {200.f, 540.f, 900.f}) {
        GameTool::ShowItemListTip(tip, {x, 900}, "Chest",
                                  {{"200", 1, 3}, {"201", 5, 5}, {"101", 1, 1}});
        const Rect arrow = tip->imgBottom->RectOnStage();
        EXPECT_NEAR(arrow.centre().x, x, 1);
        // Half the height is added because the arrow touches its place with its lower edge: an
        // arrow 40 high has its centre at 880 when it points at 900.
        EXPECT_NEAR(arrow.centre().y + tip->imgBottom->height() / 2, 900, 1);
    }
    EXPECT_EQ(tip->lstItem->ItemAt<UIItemListTipItemGrid>(0)->frmItenGrid->txtItemCount->text(),
              "x1~3");
}

// The finger and the arrow keep to the package's pose where no words are near, and otherwise come
// from a side where they cover none: not the word under a button, nor a line over it.
TEST_F(CommonComponents, TheTutorialsPointerComesToItsTargetFromASideWithoutWords) {
    const Ref<Container> screen = Screen();
    const Ref<Container> button = Widget::Make<Container>();
    button->SetPosition({465, 800});
    button->SetSize(150, 150);
    screen->AddChild(button);
    const auto guide = UIGuideFrame::CreateInstance();
    screen->AddChild(guide);
    const auto words = [&](Vec2 at) { return AddWord(*screen, at); };

    // With no words on the screen yet, the hand keeps its pose, neither turned nor mirrored.
    guide->PointAt(button, guide->tFingerAndLight);
    EXPECT_EQ(guide->grpFinger->rotation(), 0);
    EXPECT_EQ(guide->grpFinger->scale(), Vec2(1));
    // The button spans 465 to 615 across and 800 to 950 down. One word starts 10 below its foot,
    // the other 70 above its top, so a hand hung straight down or straight up would meet one of
    // them.
    const Rect under = words({410, 960});
    const Rect over = words({410, 730});
    guide->PointAt(button, guide->tFingerAndLight);
    // The guide as a whole stays centred on the button; only the hand inside it turns aside. The
    // checks below add that the hand covers neither word, and that its tip still lies on the
    // button.
    EXPECT_NEAR(Math::Length(guide->RectOnStage().centre() - button->RectOnStage().centre()), 0, 1);
    const Rect hand = guide->imgFinger->RectOnStage();
    EXPECT_FALSE(Overlap(hand, under) || Overlap(hand, over));
    EXPECT_TRUE(button->RectOnStage().Contains(guide->grpFinger->RectOnStage().centre()));

    guide->PointAt(button, guide->tArrowAndLight);
    const Rect arrow = guide->grpArrow->RectOnStage();
    EXPECT_FALSE(Overlap(arrow, under) || Overlap(arrow, over));

    // On a wide button between lines of words the fingertip slides off the button's word, and
    // stays well inside the button, not on its edge.
    const Ref<Container> wide = Widget::Make<Container>();
    wide->SetPosition({200, 1300});
    wide->SetSize(600, 140);
    screen->AddChild(wide);
    // The button spans 200 to 800 across and 1300 to 1440 down. The first word lies on the button
    // itself, the second starts 10 below its foot and the third 60 above its top.
    const Rect word = words({370, 1342}), below = words({330, 1450}), above = words({330, 1240});
    guide->PointAt(wide, guide->tFingerAndLight);
    EXPECT_NEAR(Math::Length(guide->RectOnStage().centre() - wide->RectOnStage().centre()), 0, 1);
    const Rect wideHand = guide->imgFinger->RectOnStage();
    EXPECT_FALSE(Overlap(wideHand, word) || Overlap(wideHand, below) || Overlap(wideHand, above));
    // The button's rectangle drawn in by 20 on each side: 600 less 40 leaves 560, and 140 less 40
    // leaves 100.
    const Rect inner{wide->RectOnStage().x + 20, wide->RectOnStage().y + 20, 560, 100};
    EXPECT_TRUE(inner.Contains(guide->grpFinger->RectOnStage().centre()))
        << Describe(guide->grpFinger->RectOnStage());
}

// The halo frames its target, off its edges, all through its pulse, so that it covers none of the
// target's words; the arrow bobs beyond it, and keeps off a model shown by the screen, as the hero
// over the button that changes heroes.
TEST_F(CommonComponents, TheTutorialsHaloFramesItsTargetAndTheArrowStaysOffItAndTheHero) {
    const Ref<Container> screen = Screen();
    const Ref<Container> button = Widget::Make<Container>();
    screen->AddChild(button);
    const auto guide = UIGuideFrame::CreateInstance();
    screen->AddChild(guide);
    // Gives a widget's rectangle as it is drawn at this moment. The halo pulses and the arrow
    // bobs, so it is asked for again at each step below.
    const auto drawn = [](const Widget& widget) {
        return widget.LocalRectToDrawn({0, 0, widget.width(), widget.height()});
    };
    const Widget& arrow = *guide->FindChild("imgArrow");
    const Widget& light = *guide->FindChild("imgLight");
    // A square target, a wide one, a low one, and one with no size at all, which must still get a
    // halo around its point.
    const Rect cases[] = {
        {465, 800, 150, 150}, {60, 1000, 600, 140}, {300, 600, 260, 60}, {500, 500, 0, 0}};
    for (const Rect& place : cases) {
        button->SetPosition({place.x, place.y});
        button->SetSize(place.width, place.height);
        guide->PointAt(button, guide->tArrowAndLight);
        const Rect target = button->RectOnStage();
        const Rect halo = light.RectOnStage();
        // Ten looks, 0.1 apart, follow the pulse and the bob for about a second; a single look
        // could catch both at a harmless moment.
        for (int step = 0; step < 10; ++step) {
            EXPECT_TRUE(Within(target, drawn(light), -8))
                << Describe(target) << " in " << Describe(drawn(light));
            // The arrow's picture ends at its tip, whichever way it is turned.
            const Rect bob = drawn(arrow);
            // The same margin comes off all four sides, as the arrow may be turned any way. Were
            // the tip at 0.9 of a box 100 high, the margin would be 10 and the picture 80 high.
            const float margin = bob.height * (1 - UIGuideFrame::ARROW_TIP);
            const Rect picture{bob.x + margin, bob.y + margin, bob.width - 2 * margin,
                               bob.height - 2 * margin};
            EXPECT_FALSE(Overlap(picture, halo))
                << Describe(target) << ": the arrow at " << Describe(picture);
            driver.Wait(0.1);
        }
    }

    const auto hero = UIHeroHolder::CreateInstance();
    screen->AddChild(hero);
    hero->SetHeroScale(Vec3(150));
    button->SetPosition({270, 520});
    button->SetSize(180, 70);
    hero->MoveCenterTo(button);
    // The button's centre is at (360, 555). The hero is first centred on it and then lifted by 90,
    // so that it stands over the button, where an arrow from above would come.
    hero->SetY(hero->y() - 90);
    driver.Wait(0.1);
    const std::optional<Rect> model = hero->holder->ObjectRectOnStage();
    // Makes sure that the model reaches into the strip from 400 to 500, just over the button's top
    // at 520. Without it the last check could pass with no hero in the arrow's way.
    ASSERT_TRUE(model && Overlap(*model, Rect{270, 400, 180, 100})) << "the hero stands above";
    guide->PointAt(button, guide->tArrowAndLight);
    EXPECT_FALSE(Overlap(drawn(arrow), *model)) << Describe(drawn(arrow));
}

// On a target of parts, the halo frames the parts in sight: a marker whose head is hidden shows its
// pin alone, at the foot of its box.
TEST_F(CommonComponents, TheTutorialsHaloFramesThePartsOfItsTargetInSight) {
    const Ref<Container> screen = Screen();
    // On the stage the marker spans 900 to 1130 down, its head 900 to 1060 and its pin 1050 to
    // 1130.
    const Ref<Container> marker = Widget::Make<Container>();
    marker->SetPosition({400, 900});
    marker->SetSize(200, 230);
    screen->AddChild(marker);
    const Ref<Container> head = Widget::Make<Container>();
    head->SetSize(160, 160);
    head->SetPosition({20, 0});
    marker->AddChild(head);
    const Ref<Container> pin = Widget::Make<Container>();
    pin->SetSize(120, 80);
    pin->SetPosition({40, 150});
    marker->AddChild(pin);
    const auto guide = UIGuideFrame::CreateInstance();
    screen->AddChild(guide);
    const Widget& light = *guide->FindChild("imgLight");

    head->SetVisible(false);
    guide->PointAt(marker, guide->tFingerAndLight);
    const Rect halo = light.RectOnStage();
    EXPECT_TRUE(Within(pin->RectOnStage(), halo)) << Describe(halo);
    // The pin's centre is at 1090 and the marker's at 1015, so a halo laid round the whole box
    // would miss this by 75.
    EXPECT_NEAR(halo.centre().y, pin->RectOnStage().centre().y, 1) << Describe(halo);

    head->SetVisible(true);
    // The pointer is aimed again after the head comes back, and the halo must now take in both
    // parts.
    guide->PointAt(marker, guide->tFingerAndLight);
    for (const Ref<Container>& part : {head, pin})
        EXPECT_TRUE(Within(part->RectOnStage(), light.RectOnStage()))
            << Describe(light.RectOnStage());
}

// A window that opens over the screen of a pointer's target hides the pointer until it closes, so
// that its finger does not seem to point at the window, as at its close button. The coins of a
// reward fly over the whole screen but take no tap, and hide nothing.
TEST_F(CommonComponents, TheTutorialsPointerWaitsWhileAWindowCoversItsTarget) {
    const Ref<Container> screen = Screen();
    const Ref<Button> button = Widget::Make<Button>();
    button->SetPosition({465, 800});
    button->SetSize(150, 150);
    screen->AddChild(button);
    const auto guide = UIGuideFrame::CreateInstance();
    screen->AddChild(guide);
    guide->PointAt(button, guide->tFingerAndLight);
    EXPECT_EQ(guide->alpha(), 1);
    WindowManager::Open<FlyCoinWindow>(100);
    // The wait gives the pointer frames in which to react; without it a full alpha would say
    // nothing about the coins.
    driver.Wait(0.3);
    EXPECT_EQ(guide->alpha(), 1);

    const Ref<Window> window = Widget::Make<Window>();
    window->SetContent(Widget::Make<Container>());
    // The window's content is empty: it is the modal window itself, not anything drawn in it, that
    // must hide the pointer.
    window->SetModal(true);
    window->Show();
    driver.Wait(0.3);
    EXPECT_EQ(guide->alpha(), 0);
    window->Hide();
    driver.Wait(0.3);
    EXPECT_EQ(guide->alpha(), 1);
}

// A window hides the screen under it: the words there, out of sight, send the hand aside no more
// than the hero of the home page under the roulette does.
TEST_F(CommonComponents, TheTutorialsPointerInAWindowPaysNoHeedToWordsUnderIt) {
    // The word goes on a screen of its own, below the window that opens next, at a spot that the
    // hand covers in its usual pose.
    const Rect hidden = AddWord(*Screen(), {520, 930});
    const Ref<Container> content = Widget::Make<Container>();
    content->MakeFullScreen();
    const Ref<Window> window = Widget::Make<Window>();
    window->SetContent(content);
    window->Show();
    const Ref<Button> button = Widget::Make<Button>();
    button->SetPosition({465, 800});
    button->SetSize(150, 150);
    content->AddChild(button);
    const auto guide = UIGuideFrame::CreateInstance();
    content->AddChild(guide);
    driver.Wait(0.3);
    guide->PointAt(button, guide->tFingerAndLight);
    // Shows first that hand and word do overlap, so that the unturned pose below means that the
    // word was passed over, not that it was out of the way.
    ASSERT_TRUE(Overlap(guide->imgFinger->RectOnStage(), hidden))
        << "the word lies where the package hangs the hand";
    EXPECT_EQ(guide->grpFinger->rotation(), 0);
    EXPECT_EQ(guide->grpFinger->scale(), Vec2(1));
}

TEST_F(CommonComponents, ALockedHeroIsMarkedOnceItsShardsSuffice) {
    const HeroInfo& locked = *HeroModel::inst()->GetHeroInfoList(false)[0];
    const HeroData& hero = Must(HeroModel::inst()->GetHeroData(locked.heroId));
    const auto grid = Add<UIHeroHeadGrid>();
    // One shard short of the price: for a hero that needs 10, 9 are given here and the last one
    // below. The head is grey and has no red dot until the tenth, when the count reads "10/10".
    Give(Format("{0}x{1}", hero.debrisItemId, hero.unlockNeedDebrisCount - 1));
    grid->InitView(locked);
    EXPECT_THAT(grid->frmHeroHead->imgHeroHead->icon(), testing::EndsWith("_Gray"));
    EXPECT_FALSE(grid->imgRedDot->visible());
    Give(hero.debrisItemId + "x1");
    // The cell is filled again after the gift, so that it counts the new shard.
    grid->InitView(locked);
    EXPECT_EQ(grid->txtDebrisCount->text(), Format("{0}/{0}", hero.unlockNeedDebrisCount));
    EXPECT_TRUE(grid->imgRedDot->visible());
}

TEST_F(CommonComponents, OnlyAHeldSkillThatStacksShowsItsCount) {
    constexpr int SKILL = 987654;
    const auto grid = Add<UIPassiveSkillIconGrid>();
    // Each entry gives the most that the skill stacks to, the number held and whether the count
    // shows. A most of 1 hides it even with 2 held, and so does holding none of a skill that
    // stacks to 3.
    const std::tuple<int, int, bool> cases[] = {{1, 2, false}, {3, 2, true}, {3, 0, false}};
    for (const auto& [most, held, shown] : cases) {
        // Indexing the dictionary by the made-up id also makes the entry, so the test leans on no
        // real skill.
        SkillModel::inst()->dicSkillData[SKILL].getCountMax = most;
        grid->ShowNextStackCount(SKILL, held);
        EXPECT_EQ(grid->txtSkillCount->visible(), shown) << held << " of " << most;
    }
    // The last case only hid the count, so the text is still the one written while 2 were held.
    EXPECT_EQ(grid->txtSkillCount->text(), "+2");
}

TEST_F(CommonComponents, TheHolderSwapsThePoseForAWeaponAndTheModelForAHero) {
    const auto holder = Add<UIHeroHolder>();
    holder->SetHeroScale(Vec3(270));
    const auto model = holder->holder->object();
    // Looks the controller up afresh through the first model. It must not be called once that
    // model is gone, as it is after the hero changes.
    const auto pose = [&] { return model->FindInChildren<Animator>()->controller(); };
    EquipModel& equipment = *EquipModel::inst();
    equipment.EquipPutOn(equipment.GetNewEquip("1002", "1002"), 0);
    const AnimatorController* armed = pose();
    equipment.EquipTakeOff(0);
    // Taking the weapon off changed the controller on the same model, which must have outlived
    // both changes for this call to work.
    EXPECT_NE(pose(), armed);

    const std::string next = HeroModel::inst()->GetHeroInfoList(false)[0]->heroId;
    HeroModel::inst()->UnlockNewHero(next);
    HeroModel::inst()->SetSelctedHeroId(next);
    // Another hero brings another model: the first is destroyed, and the reference to it is empty.
    EXPECT_FALSE(model);
    // The holder's scale multiplies the hero's own: a hero of scale 1.1 would stand at 297.
    EXPECT_FLOAT_EQ(holder->holder->object()->localScale().x,
                    270 * HeroModel::inst()->GetHeroData(next)->scale);
}

TEST_F(CommonComponents, AnEffectIsClearedAwayWhenItEndsOrArrives) {
    int completed = 0;
    const Action count{this, [&] { ++completed; }};
    const Template& endless = *Template::Load("Perfabs/Wyv_zpgy");
    const auto brief = UIParticleTool::PlayParticle(
        *Template::Load("Effect/MoneyEffect/Wyv_diamond"), Vec3(100, 100, 0), count);
    const auto lasting = UIParticleTool::PlayParticle(endless, Vec3(100, 100, 0), count);
    // Three effects share one counter. The flight arrives within 1.1, the brief one ends within
    // the next 2.2, and the endless one that stays in place never counts, so the total goes 1,
    // then 2.
    UIParticleTool::FlyParticle(endless, {{0, 0, 0}, {100, 50, 0}, {200, 0, 0}}, 1, nullptr, count);
    driver.Wait(1.1);
    EXPECT_EQ(completed, 1);
    driver.Wait(2.2);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(brief);
    // Only the effect that ended was cleared away; the endless one still stands.
    EXPECT_TRUE(lasting);
}

TEST(SmoothPath, PassesThroughItsPointsAndRoundsTheCorner) {
    const List<Vec3> curve = UIParticleTool::SmoothPath({{0, 0, 0}, {8, 8, 0}, {16, 0, 0}}, 4);
    // Four steps over three points give five samples, two to each stretch. Halfway up the first, a
    // straight line would be at (4, 4); the curve bulges to (4, 5), which agrees with a
    // Catmull-Rom spline with mirrored ends: (8 + 0 + 72 - 0) / 16 = 5.
    EXPECT_EQ(curve, (List<Vec3>{{0, 0, 0}, {4, 5, 0}, {8, 8, 0}, {12, 5, 0}, {16, 0, 0}}));
}

TEST_F(CommonComponents, ATargetStepsAlongItsCurveAndStartsOverAtTheSecondSample) {
    const auto root = SceneObject::Create("Curve");
    const auto target = root->Add<ParticleTarget>();
    target->points = SceneObject::Create("Points", root);
    target->ball = SceneObject::Create("Ball", root);
    target->pointCount = 5;
    // Six points are laid at x 0 to 5 while pointCount is 5, so the one at 5 is never reached.
    for (int x = 0; x < 6; ++x)
        SceneObject::Create("Point", target->points)->SetPosition({x, 0, 0});
    target->Init();
    // The ball moves one sample a frame. From sample 4 it goes back to 1, not to 0, where the
    // curve begins.
    for (const float x : {1, 2, 3, 4, 1}) {
        driver.RunFrames(1);
        EXPECT_NEAR(target->ball->position().x, x, 1e-4);
    }
}

TEST_F(CommonComponents, TheStoryTurnsItsPagesAndEndsOrIsSkipped) {
    const auto story = WindowManager::Open<GameStartAnimationWindow>();
    for (const auto& page : story->skin()->animationHolders) {
        driver.WaitUntil([&] { return page->visible(); }, 5, "the next page");
    }
    // The loop ended with the last page in sight, so this holder belongs to an earlier page, which
    // the turning must have hidden again.
    EXPECT_FALSE(story->skin()->animationHolders[3]->visible());
    // The reference empties when the window is gone, so the story has closed itself without a tap.
    driver.WaitUntil([&] { return !story; }, 5, "the end");

    const auto skipped = WindowManager::Open<GameStartAnimationWindow>();
    driver.Wait(1);
    Do("tap txtClose");
    EXPECT_FALSE(skipped);
}

}  // namespace
}  // namespace tarnwick
