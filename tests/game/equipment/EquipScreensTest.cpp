#include "game/equipment/EquipScreensTest.h"

#include "game/data/GameText.h"
#include "game/equipment/EquipDefine.h"
#include "game/heroes/HeroModel.h"
#include "support/Rects.h"
#include "support/game/Drops.h"
#include "support/game/LayoutRects.h"
#include "widgets/Graph.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

constexpr const char* CROSSBOW = "1001";  // plain; three make a fine one

class EquipScreens : public EquipScreensTest {
protected:
    void GiveMeans() {
        GameManager::inst()->SetCoin(100'000);
        Give(model().GetEquipUpgradeMaterialId(EquipPart::WEAPON) + "x500");
    }
    // The level that the open detail window shows.
    int ShownLevel() {
        const std::string text = TextOf("txtEquipLevel");
        const size_t digit = text.find_first_of("0123456789");
        return digit == std::string::npos ? 0 : std::stoi(text.substr(digit));
    }
    // The widgets of the page that draw a model, and the rising figure, in the order painted.
    static void FindPainted(const Widget& widget, List<std::string>& order) {
        const auto* graph = dynamic_cast<const Graph*>(&widget);
        if ((graph && graph->object()) || widget.name == "txtAttributeChange")
            order.Add(widget.name);
        if (const auto* container = dynamic_cast<const Container*>(&widget))
            for (const Ref<Widget>& child : container->children()) FindPainted(*child, order);
    }
    // Whether the merge window's source slot holds a piece.
    bool SlotFilled(int slot) {
        try {
            driver.Find(Format("frmSourceEquip{0}", slot));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

TEST_F(EquipScreens, TheCountOfLevelsNeverPassesTheSavedOneAndATouchShowsItAtOnce) {
    GiveMeans();
    Wear(CROSSBOW, 0);
    WindowManager::CloseAllWindow();  // what was given
    driver.Wait(0.5);
    Tap("frmSlot0");
    ASSERT_EQ(TopWindow(), "EquipInfoWindow");

    // To the most that the means allow, then one more while the count runs.
    GameManager::inst()->SetCoin(900);  // up to level 6
    driver.Tap("btnOnceUpgrade");
    ASSERT_EQ(worn(0)->equipLv, 6);
    driver.Wait(0.6);
    EXPECT_LT(ShownLevel(), 6);
    GameManager::inst()->SetCoin(100'000);
    driver.Tap("btnUpgrade");
    ASSERT_EQ(worn(0)->equipLv, 7);
    int highest = 0;
    for (int frame = 0; frame < 5 * 45; ++frame) {
        highest = std::max(highest, ShownLevel());
        driver.RunFrames(1);
    }
    EXPECT_EQ(highest, 7);
    EXPECT_EQ(ShownLevel(), 7);

    // A touch on the model during a count shows the saved level at once.
    Tap("btnReset");
    Tap("btnDecompose");
    Wear(CROSSBOW, 0);
    WindowManager::CloseAllWindow();  // what was given
    driver.Wait(0.5);
    Tap("frmSlot0");
    driver.Tap("btnOnceUpgrade");
    driver.Wait(0.2);
    ASSERT_LT(ShownLevel(), worn(0)->equipLv);
    const Vec2 model = Stage::ToScreen(driver.Find("frmEquipDisplay").RectOnStage().centre());
    driver.Touch(InputEvent::Type::TOUCH_BEGIN, model);
    driver.RunFrames(1);
    EXPECT_EQ(ShownLevel(), worn(0)->equipLv);
    driver.Touch(InputEvent::Type::TOUCH_END, model);
    driver.Wait(3);
    EXPECT_EQ(ShownLevel(), worn(0)->equipLv);
}

TEST_F(EquipScreens, APutOnOrTakeOffRaisesTheFirstChangedAttributeInFrontOfEveryModel) {
    const int attack = std::stoi(TextOf("txtAtk"));
    const Shared<EquipInfo> crossbow = Own(CROSSBOW, 5);
    WindowManager::CloseAllWindow();  // what was given
    driver.Wait(0.5);
    PutOnByTouch(crossbow);
    const int gained = std::stoi(TextOf("txtAtk")) - attack;
    ASSERT_GT(gained, 0);
    EXPECT_EQ(TextOf("txtAttributeChange"), Format("Attack +{0}", gained));
    EXPECT_EQ(page().ctrlAttributeChangeType->selectedPage(), "rise");

    // The hero, its light, the flash of the put-on and the pets all lie under the figure.
    List<std::string> painted;
    FindPainted(page(), painted);
    EXPECT_GE(painted.Count(), 3) << "the hero, its light and the flash";
    EXPECT_EQ(painted.back(), "txtAttributeChange");
    driver.Wait(0.8);  // half way up, at full strength
    const Rect figure = page().txtAttributeChange->RectOnStage(), seen = page().RectOnStage();
    EXPECT_TRUE(seen.Contains({figure.x, figure.y}) &&
                seen.Contains({figure.right(), figure.bottom()}))
        << "nothing cuts it off";

    const int worn = std::stoi(TextOf("txtAtk"));
    model().EquipTakeOff(0);
    EXPECT_EQ(TextOf("txtAttributeChange"),
              Format("Attack  {0}", std::stoi(TextOf("txtAtk")) - worn));
    EXPECT_EQ(page().ctrlAttributeChangeType->selectedPage(), "fall");
}

TEST_F(EquipScreens, AMergeAllDropsThePiecesItUsedFromTheChoice) {
    for (int piece = 0; piece < 6; ++piece) Own(CROSSBOW);
    Tap("btnEquipCompound");
    Tap("lstMyEquip.0");
    Tap("lstMyEquip.1");
    EXPECT_TRUE(SlotFilled(1));

    Tap("btnOnceCompound");
    ASSERT_EQ(TopWindow(), "EquipOnceCompoundWindow");
    Tap("btnOnceCompound");
    driver.WaitUntil([&] { return TopWindow() == "GetItemWindow"; }, 10, "what came of it");
    driver.Wait(2);
    driver.TapAt({360, 640});
    driver.WaitUntil([&] { return TopWindow() == "EquipCompoundWindow"; }, 10, "the merge window");
    EXPECT_FALSE(SlotFilled(0));
    EXPECT_FALSE(SlotFilled(1));
    // Nothing is left locked by the old choice.
    Tap("lstMyEquip.0");
    EXPECT_TRUE(SlotFilled(0));
}

// A piece that a list cuts at an edge of its view: which edge, and the share of its height shown.
struct Cut {
    int index;
    std::string edge;
    float shown;
};

// Where a piece lies in the list's view, as it is scrolled.
Rect InView(const Widget& piece, const ListView& list) {
    const Rect at = piece.RectOnStage();
    const Rect view = list.RectOnStage();
    return {at.x - view.x, at.y - view.y, at.width, at.height};
}

List<Cut> CutPieces(const ListView& list) {
    List<Cut> cuts;
    const Rect view = {0, 0, list.width(), list.height()};
    for (const Ref<Widget>& piece : list.children()) {
        const Rect at = InView(*piece, list);
        if (!piece->visible() || !Overlap(at, view) || Within(at, view, 1)) continue;
        const float shown =
            (std::min(at.bottom(), view.bottom()) - std::max(at.y, view.y)) / at.height;
        const std::string edge = at.x < -1 || at.right() > view.right() + 1 ? "side"
                                 : at.y < -1                                ? "head"
                                                                            : "foot";
        cuts.Add({list.GetChildIndex(piece), edge, shown});
    }
    return cuts;
}

std::string Describe(const List<Cut>& cuts) {
    std::string text;
    for (const Cut& cut : cuts)
        text += Format("\n{0} cut at the {1}, {2:F2} shown", cut.index, cut.edge, cut.shown);
    return text;
}

// The pieces made of fifteen fit the window whole, with nothing to scroll, and so do a row of
// pieces made beside five rows used up; with eight more kinds to merge, both lists scroll. A list
// that scrolls shows half a row at its foot as the sign of more, and scrolls on to its last row,
// which it then shows whole.
TEST_F(EquipScreens, MergeAllCutsAPieceOnlyWhereItsListScrollsOnToIt) {
    for (int piece = 0; piece < 15; ++piece) Own(CROSSBOW);
    const struct {
        List<const char*> moreKinds;
        bool scrolls;
    } stages[] = {
        {{}, false},
        {{"1011"}, false},
        {{"1021", "1031", "2011", "2021", "3011", "3021", "4011", "4021"}, true},
    };
    for (const auto& [moreKinds, more] : stages) {
        for (const char* id : moreKinds) {
            for (int piece = 0; piece < 3; ++piece) Own(id);
        }
        Tap("btnEquipCompound");
        Tap("btnOnceCompound");
        ASSERT_EQ(TopWindow(), "EquipOnceCompoundWindow");
        for (const char* path : {"frmCompoundEquipList.lstEquip", "frmSourceEquipList.lstEquip"}) {
            SCOPED_TRACE(path);
            auto& list = driver.Find(path).Expect<ListView>();
            const bool scrolls = list.scrollPane()->contentSize().y > list.height() + 1;
            EXPECT_EQ(scrolls, more);
            const List<Cut> cuts = CutPieces(list);
            if (!scrolls) {
                EXPECT_EQ(Describe(cuts), "");
                continue;
            }
            EXPECT_FALSE(cuts.empty()) << "no half row shows that the list goes on";
            EXPECT_FALSE(cuts.Any([](const Cut& cut) {
                return cut.edge != "foot" || std::abs(cut.shown - 0.5f) >= 0.1f;
            })) << Describe(cuts);

            list.scrollPane()->ScrollToBottom();
            driver.RunFrames(2);
            const List<Cut> scrolled = CutPieces(list);
            EXPECT_FALSE(scrolled.Any([](const Cut& cut) { return cut.edge != "head"; }))
                << "scrolled to the end" << Describe(scrolled);
            const Ref<Widget> last = list.ItemAt<Widget>(list.itemCount() - 1);
            ASSERT_TRUE(last);
            EXPECT_TRUE(last->visible() &&
                        Within(InView(*last, list), {0, 0, list.width(), list.height()}, 1))
                << "the last piece lies at " << Describe(InView(*last, list));
        }
        WindowManager::CloseAllWindow();
    }
}

TEST_F(EquipScreens, PiecesThatMergeIntoNoItemStayAndOpenNoResult) {
    model().dicEquipData.At(CROSSBOW).compoundId = "no such item";
    for (int piece = 0; piece < 3; ++piece) Own(CROSSBOW);
    const int pieces = model().GetAllEquipInfoList().Count();
    Tap("btnEquipCompound");
    for (int cell = 0; cell < 3; ++cell) Tap(Format("lstMyEquip.{0}", cell));
    driver.Tap("btnCompound");
    driver.Wait(5);
    EXPECT_EQ(TopWindow(), "EquipCompoundWindow");
    EXPECT_EQ(model().GetAllEquipInfoList().Count(), pieces);
    EXPECT_FALSE(SlotFilled(0));
    Tap("btnClose");
    EXPECT_TRUE(driver.windows().empty());
    ExpectErrors("merge into no item");  // the merge-all button's plan
}

TEST_F(EquipScreens, AMergeShowsTheNewLevelCapInGreenWithItsPlus) {
    for (int piece = 0; piece < 3; ++piece) Own(CROSSBOW);
    Tap("btnEquipCompound");
    for (int cell = 0; cell < 3; ++cell) Tap(Format("lstMyEquip.{0}", cell));
    driver.Tap("btnCompound");
    driver.WaitUntil([&] { return TopWindow() == "EquipCompoundSuccessWindow"; }, 10, "the result");
    const auto cap = [](ItemQuality quality) {
        return EquipDefine::DIC_EQUIP_LEVEL_MAX.At(quality);
    };
    EXPECT_EQ(TextOf("txtLevelLimit"),
              Format("{0}:  {1} => [color=#2AEC16]+{2}[/color]", GameText::LEVEL_LIMIT(),
                     cap(ItemQuality::WHITE), cap(ItemQuality::GREEN)));
}

// A full bag scrolls up under the top bar; a band comes in behind the bar so that no piece shows
// through it, and goes again over the hero's meadow at the top of the page.
TEST_F(EquipScreens, ABandHidesTheBagBehindTheTopBarOnceThePageScrolls) {
    for (int piece = 0; piece < 30; ++piece) Own(CROSSBOW);
    driver.Wait(0.5);
    const Widget& band = *page().imgTopBand;
    const List<Ref<Widget>>& layers = page().children();
    EXPECT_GT(layers.IndexOf(page().imgTopBand), layers.IndexOf(page().lstUnequippedEquip));
    EXPECT_EQ(band.overlay.fade, 0);

    driver.Drag({360, 1000}, {360, 400}, 0.5);
    driver.Wait(1);
    const Vec2 offset = page().scrollPane()->offset();
    EXPECT_GT(offset.y, 200);
    EXPECT_EQ(band.overlay.fade, 1);
    EXPECT_EQ(band.overlay.shift, offset);  // it stays where the top bar is

    page().scrollPane()->SetPosY(0);
    driver.Wait(0.1);
    EXPECT_EQ(band.overlay.fade, 0);
}

// Every hero stands at its full size, its hat and what tops it clear of its name, however it
// sways while it stands.
TEST_F(EquipScreens, TheHerosNameStandsClearAboveTheFigure) {
    for (const std::string& heroId : HeroModel::inst()->dicHeroData.Keys()) {
        HeroModel::inst()->SetSelctedHeroId(heroId);
        driver.Wait(0.2);
        const Graph& holder = *page().heroHolder->holder;
        ASSERT_TRUE(holder.object()) << heroId;
        EXPECT_EQ(holder.object()->localScale(), Vec3(270)) << heroId;
        const std::vector<Rect> name = WordsOnStage(*page().txtHeroName);
        ASSERT_FALSE(name.empty()) << heroId;
        for (int frame = 0; frame < 90; frame += 5) {
            const std::optional<Rect> figure = holder.ObjectRectOnStage();
            ASSERT_TRUE(figure) << heroId;
            for (const Rect& letters : name) {
                EXPECT_FALSE(Overlap(letters, *figure))
                    << heroId << ": the name " << Describe(letters) << ", the figure "
                    << Describe(*figure);
            }
            driver.RunFrames(5);
        }
    }
}

TEST_F(EquipScreens, AStoredSortOtherThanByPartSortsByQuality) {
    for (const int stored : {0, 1, 7, -2}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt(PrefsKey::EQUIP_SORT_WAY, stored);
        driver.Stop();
        StartOnPage();
        EXPECT_EQ(page().ctrlEquipSortWay->selectedIndex(), stored == 0 ? 0 : 1);
    }
    Tap("btnEquipSort");
    EXPECT_EQ(Prefs::GetInt(PrefsKey::EQUIP_SORT_WAY), 0);
}

}  // namespace
}  // namespace tarnwick
