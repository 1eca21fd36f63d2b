/*
 * Checks how a tree shows its nodes as rows and answers clicks on them. SetUp builds two closed
 * folders with three leaves each, and Shown joins the texts of the rows now in the list, so
 * opening, closing and hiding can be read from one string. Clicks go to rows by their index, which
 * shifts as folders open and nodes are hidden.
 */
#include "UiTest.h"
#include "widgets/TreeView.h"

namespace tarnwick {
namespace {

class Trees : public UiTest {
protected:
    void SetUp() override {
        tree = Show(R"(
            <component name="Folder" kind="label" size="200 40">
              <controller name="expanded" pages="2"/>
              <text name="title"/>
            </component>
            <component name="Leaf" kind="label" size="200 40"><text name="title"/></component>
            <component name="Main"><tree name="tree" indent="30"/></component>)")
                   ->Get<TreeView>("tree");
        for (const char* name : {"Rocks", "Trees"}) {
            TreeViewNode& folder = tree->root().AddChild(true, "ui://Test/Folder", name);
            for (int leaf = 0; leaf < 3; ++leaf)
                folder.AddChild(false, "ui://Test/Leaf", Format("{0}{1}", name, leaf));
        }
        tree->onClickNode.Add(this, [this](TreeViewNode& node) { Note(node.text)(); });
        // The mark tells right clicks from plain ones in the shared story.
        tree->onRightClickNode.Add(this, [this](TreeViewNode& node) { Note("!" + node.text)(); });
    }
    std::string Shown() const {
        std::string shown;
        for (int index = 0; index < tree->itemCount(); ++index)
            shown += (shown.empty() ? "" : " ") + tree->NodeAt(index).text;
        return shown;
    }

    Ref<TreeView> tree;
};

TEST_F(Trees, FoldersOpenOnAClickAndHiddenNodesKeepTheirPlaces) {
    EXPECT_EQ(Shown(), "Rocks Trees") << "folders start closed";
    Tap(tree->ItemAt(1));
    EXPECT_EQ(Shown(), "Rocks Trees Trees0 Trees1 Trees2");
    // The tree sets the "expanded" controller of a folder's row, so the row can look different
    // while open.
    EXPECT_EQ(tree->ItemAt<Container>(1)->GetController("expanded")->selectedIndex(), 1);
    EXPECT_EQ(tree->ItemAt(2)->x() - tree->ItemAt(1)->x(), 30) << "a level further in";

    tree->root().ChildAt(1).ChildAt(1).SetVisible(false);
    EXPECT_EQ(Shown(), "Rocks Trees Trees0 Trees2");
    // With Trees1 hidden, row 3 is Trees2. The story holds only this leaf, so the tap that opened
    // the folder was not reported as a click on a node.
    Tap(tree->ItemAt(3));
    EXPECT_EQ(TakeStory(), "Trees2");
    EXPECT_EQ(tree->NodeAt(3).IndexInParent(), 2) << "the hidden node still counts";
    Send(InputEvent::Type::RIGHT_CLICK, tree->ItemAt(2)->RectOnStage().centre());
    EXPECT_EQ(TakeStory(), "!Trees0");

    Tap(tree->ItemAt(1));
    EXPECT_EQ(Shown(), "Rocks Trees");
    EXPECT_EQ(TakeStory(), "") << "a folder's click opens or closes it, and chooses nothing";
}

}  // namespace
}  // namespace tarnwick
