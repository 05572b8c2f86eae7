/*
 * Exercises TList through a fixture that appends five shared Body objects with ids 1 to 5 in order
 * and keeps its own references in bodies_, so the tests can hand the very same objects back to
 * Remove. Ids reads the list front to back with the HasNext/NextObject pair of ObjectEnumerator,
 * and the tests drive that same pair while removing to show that removal during enumeration
 * neither skips nor repeats an element. A last test checks that the array helpers start with empty
 * strings or zeros and index cells by column, then row.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gamelib/array.h"
#include "gamelib/list.h"
#include "gamelib/text.h"

namespace gamelib {
namespace {

struct Body {
    int id;
    // Marks a body for removal inside the loop of the first test; it defaults to false, so SetUp
    // leaves all five to be kept.
    bool Del = false;
};
using BodyRef = std::shared_ptr<Body>;

class ListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int id = 1; id <= 5; ++id) {
            bodies_.push_back(std::make_shared<Body>(Body{id}));
            // Because bodies_ holds the same objects in the same order, bodies_[id - 1] names the
            // body with that id.
            list_->AddLast(bodies_.back());
        }
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (auto e = list_->ObjectEnumerator(); e.HasNext();) {
            ids.push_back(e.NextObject()->id);
        }
        return ids;
    }

    std::shared_ptr<TList<Body>> list_ = CreateEmptyList<Body>();
    std::vector<BodyRef> bodies_;
};

TEST_F(ListTest, LoopBodyMayRemoveTheElementItWasGiven) {
    for (int id : {1, 3, 5}) {
        bodies_[id - 1]->Del = true;
    }
    std::vector<int> visited;
    for (auto e = list_->ObjectEnumerator(); e.HasNext();) {
        const BodyRef body = e.NextObject();
        visited.push_back(body->id);
        if (body->Del) {
            // This removes the body that was just returned; the expected visit order 1 to 5
            // requires the enumerator to have moved past it already.
            list_->Remove(body);
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 4}));
}

TEST_F(ListTest, RemovingEveryElementWhileEnumeratingEmptiesTheList) {
    int visited = 0;
    for (auto e = list_->ObjectEnumerator(); e.HasNext();) {
        list_->Remove(e.NextObject());
        ++visited;
    }
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(list_->Count(), 0u);
    EXPECT_FALSE(list_->ObjectEnumerator().HasNext());
}

TEST_F(ListTest, RemoveUnlinksTheFirstLinkOfTheSameObjectOnly) {
    list_->AddLast(bodies_[1]);
    // bodies_[1] (id 2) is now linked twice, at the front and at the end; only the front link
    // goes, so 2 ends the list.
    list_->Remove(bodies_[1]);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 4, 5, 2}));
    // An equal object that is not the same one, or one not in the list, changes nothing.
    list_->Remove(std::make_shared<Body>(Body{3}));
    list_->Remove(nullptr);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 4, 5, 2}));
}

TEST(Arrays, EveryElementStartsEmptyAndCellsAreIndexedColumnThenRow) {
    const std::vector<String> names = NewArray1D<String>(12);
    EXPECT_EQ(names, std::vector<String>(12, ""));

    Array2D<int> tiles = NewArrayND<int>(3, 5);
    ASSERT_EQ(tiles.Columns(), 3);
    ASSERT_EQ(tiles.Rows(), 5);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(tiles(column, row), 0);
            tiles(column, row) = 10 * column + row;
        }
    }
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(tiles(column, row), 10 * column + row);
        }
    }
}

} // namespace
} // namespace gamelib
