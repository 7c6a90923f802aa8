#include "foundation/base/VozuObjectList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vero::foundation;

namespace {

struct Item {
  Item(int v, int* frees = nullptr) : value(v), frees_(frees) {}
  ~Item() { if (frees_) ++*frees_; }
  int value;
  int* frees_;
};

int Cmp(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
int ByValue(const Item* a, const Item* b) { return Cmp(a->value, b->value); }
int KeyCmp(const int& key, const Item* item) { return Cmp(key, item->value); }

void Fill(TVozuObjectList<Item>& list, const std::vector<int>& values) {
  for (int v : values) list.Add(new Item(v));
}

struct SearchCase {
  std::vector<int> values;  // added in this order, then sorted
  int key;
  int found;                // without the nearest flag
  int nearest;              // with it
};

class BuscarObjeto : public ::testing::TestWithParam<SearchCase> {};

TEST_P(BuscarObjeto, FindsFirstOfARunOrTheInsertionPoint) {
  const auto& c = GetParam();
  TVozuObjectList<Item> list(true);
  Fill(list, c.values);
  list.Sort(ByValue);
  EXPECT_EQ(list.BuscarObjeto(c.key, KeyCmp, false), c.found);
  EXPECT_EQ(list.BuscarObjeto(c.key, KeyCmp, true), c.nearest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuscarObjeto,
    ::testing::Values(SearchCase{{}, 5, -1, 0}, SearchCase{{7}, 7, 0, 0}, SearchCase{{1, 3, 5}, 4, -1, 2},
                      SearchCase{{1, 3, 5}, 0, -1, 0}, SearchCase{{1, 3, 5}, 6, -1, 3},
                      SearchCase{{2, 2, 2, 2, 2, 2, 2}, 2, 0, 0},                 // probe lands mid-run
                      SearchCase{{3, 2, 2, 1, 2, 2, 2, 2}, 2, 1, 1},              // run after one smaller item
                      SearchCase{{1, 1, 1, 2, 2, 2, 2, 2, 9}, 2, 3, 3},           // first probe at the run's end side
                      SearchCase{{5, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 9, 2, 2}));

TEST(VozuObjectList, SearchRefusedUntilSortedAgain) {
  TVozuObjectList<Item> list(true);
  EXPECT_FALSE(list.Sorted());
  Fill(list, {3, 1, 2});
  list.Sort(ByValue);
  EXPECT_EQ(list.BuscarObjeto(2, KeyCmp), 1);

  list.Add(new Item(0));
  try {
    list.BuscarObjeto(2, KeyCmp);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Lista de Objetos não foi ordenada por chamada ao método \"Sort\"");
  }
  EXPECT_EQ(list.Count(), 4);
  list.Sort(ByValue);
  EXPECT_EQ(list.BuscarObjeto(0, KeyCmp), 0);

  // Only Add forgets the order.
  list.Insert(0, new Item(-1));
  list.Delete(1);
  list.Exchange(0, 1);
  EXPECT_TRUE(list.Sorted());
}

TEST(VozuObjectList, CompareOutsideMinusOneToOneStopsAtFirstProbe) {
  TVozuObjectList<Item> list(true);
  Fill(list, {1, 2, 3, 4, 5});
  list.Sort(ByValue);
  auto loose = [](const int& key, const Item* item) { return key - item->value; };
  EXPECT_EQ(list.BuscarObjeto(5, loose), 2);  // 5 - 3 = 2 counts as equal
}

TEST(VozuObjectList, OwningListFreesRemovedItems) {
  int frees = 0;
  auto* kept = new Item(9, &frees);
  {
    TVozuObjectList<Item> list(true);
    list.Add(new Item(1, &frees));
    list.Add(std::make_unique<Item>(2, &frees));
    list.Add(kept);
    list.Add(new Item(3, &frees));
    list.Delete(0);
    EXPECT_EQ(frees, 1);
    std::unique_ptr<Item> out = list.Extract(kept);
    EXPECT_EQ(out.get(), kept);
    EXPECT_EQ(frees, 1);
    list.SetItems(0, new Item(4, &frees));
    EXPECT_EQ(frees, 2);
    out.release();
  }
  EXPECT_EQ(frees, 4);
  delete kept;
  EXPECT_EQ(frees, 5);
}

TEST(VozuObjectList, NonOwningListLeavesItemsAlone) {
  int frees = 0;
  Item a(1, &frees), b(2, &frees);
  {
    TVozuObjectList<Item> list(false);
    list.Add(&a);
    list.Add(&b);
    EXPECT_EQ(list.Remove(&a), 0);
    EXPECT_EQ(list.IndexOf(&b), 0);
  }
  EXPECT_EQ(frees, 0);
}

TEST(VozuObjectList, BadIndexRaisesListError) {
  TVozuObjectList<Item> list(true);
  Fill(list, {1});
  EXPECT_THROW(list.Items(1), vero::rtl::EListError);
  EXPECT_THROW(list.Delete(-1), vero::rtl::EListError);
}

}  // namespace
