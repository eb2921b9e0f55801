/*
 * Layout groups are built from XML, laid out by a Frame() or by LayoutPass::RebuildNow(), and
 * compared with positions worked out by hand. One test runs a table of group settings, one checks
 * that sizes pass from nested groups to their parent, and one checks when a layout is left alone.
 */
#include "engine/scene/LayoutPass.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

class LayoutGroupTest : public EngineTest {
protected:
    /// Each child as "left,top widthxheight" within its parent.
    static std::string Boxes(const SceneObject& parent) {
        std::string boxes;
        for (const SceneObject* child : parent.Children()) {
            const Rect box = child->WorldBounds();
            // World y runs upwards, so the top is the distance from the parent's upper edge down
            // to the child's. Measuring from the parent keeps the numbers the same wherever the
            // group stands.
            boxes += fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", box.min.x - parent.WorldBounds().min.x,
                                 parent.WorldBounds().max.y - box.max.y, box.Width(), box.Height());
        }
        return boxes;
    }
};

TEST_F(LayoutGroupTest, PlacesChildren) {
    // The first child has its pivot in a corner and the second in its centre, so a group that
    // ignored pivots would misplace one of them.
    const std::string plain = R"(<Object size="100 40" pivot="0 1"/><Object size="60 20"/>)";
    const std::string elastic = R"(<LayoutElement name="A" minWidth="50" preferredWidth="150" preferredHeight="30"/>
                                   <LayoutElement name="B" minWidth="50" preferredWidth="50" flexibleWidth="1"/>)";
    const struct {
        std::string tag, attributes, children, boxes;
    } cases[] = {
        {"RowLayout", R"(size="300 100" spacing="20")", plain, "[60,30 100x40][180,40 60x20]"},
        {"RowLayout", R"(size="100 100")", plain, "[-30,30 100x40][70,40 60x20]"},
        {"RowLayout", R"(size="360 100" expandWidth="true")", plain, "[50,30 100x40][250,40 60x20]"},
        {"ColumnLayout", R"(size="300 100" padding="1 2 3 4" childAlignment="bottom-right")", plain,
         "[197,36 100x40][237,76 60x20]"},
        {"RowLayout", R"(size="400 100" controlWidth="true")", elastic, "[0,0 150x100][150,0 250x100]"},
        {"RowLayout", R"(size="150 100" controlWidth="true")", elastic, "[0,0 100x100][100,0 50x100]"},
        {"ColumnLayout", R"(size="200 200" controlWidth="true" controlHeight="true" childAlignment="top")", elastic,
         "[25,0 150x30][0,30 200x0]"},
        {"GridLayout", R"(size="250 200" cellSize="100 50" spacing="10 6" childAlignment="top")", plain + "<Object/>",
         "[20,0 100x50][130,0 100x50][20,56 100x50]"},
    };
    for (const auto& each : cases) {
        SceneObject& group = Build(fmt::format("<{0} {1}>{2}</{0}>", each.tag, each.attributes, each.children));
        Frame();
        EXPECT_EQ(Boxes(group), each.boxes) << each.tag << ' ' << each.attributes;
    }
}

TEST_F(LayoutGroupTest, NestedFittersSettleInOnePass) {
    SceneObject& column = Build(R"(
        <ColumnLayout spacing="10" padding="5">
          <SizeFitter horizontalFit="preferred" verticalFit="preferred"/>
          <GridLayout name="Grid" columns="2" cellSize="50 30">
            <SizeFitter horizontalFit="preferred" verticalFit="preferred"/>
            <Object/><Object/><Object/>
          </GridLayout>
          <Object size="40 20"/>
          <Object active="false"/>
          <LayoutElement name="Free" ignoreLayout="true"/>
        </ColumnLayout>)");
    // Three cells in two columns make a grid of 100 x 60. The column adds padding to the width,
    // 100 + 2 * 5 = 110, and stacks 5 + 60 + 10 + 20 + 5 = 100. The inactive child and the one
    // that ignores the layout add neither height nor spacing.
    LayoutPass::RebuildNow(column);
    EXPECT_EQ(column.Size(), Vec2(110, 100));

    // With two cells left the grid loses a row of 30, and the column must follow in the same
    // frame. The other child's centre is then 5 + 30 + 10 + 10 = 55 below the top.
    column.Child(0).Child(0).Destroy();
    Frame();
    EXPECT_EQ(column.Size(), Vec2(110, 70));
    EXPECT_EQ(column.Child(1).AnchoredPosition(), Vec2(55, -55));
}

TEST_F(LayoutGroupTest, LeavesAMovedChildAloneUntilSomethingChanges) {
    SceneObject& row = Build(R"(<RowLayout size="200 100"><Object/><Object/></RowLayout>)");
    SceneObject& last = row.Child(1);
    Frame();
    // Moving a child doesn't by itself ask for a new layout, so the position set by hand survives
    // the frame.
    last.SetAnchoredPosition({7, 7});
    Frame();
    EXPECT_EQ(last.AnchoredPosition(), Vec2(7, 7));

    // Leaving and rejoining the row does ask for one. The child comes back as the second of two
    // 100 wide, with its centre at 150.
    last.SetParent(nullptr);
    last.SetParent(&row);
    Frame();
    EXPECT_EQ(last.AnchoredPosition(), Vec2(150, -50));
}

}  // namespace
}  // namespace lantern
