/*
 * Checks ownership and notification between TComponent objects by watching them from a recording
 * subclass, Probe. A probe appends each notice and its own destruction to a log that the test then
 * compares as a whole, so order matters as much as content. Tests declare the log before the
 * components, because probes still write to it while they are being destroyed.
 */
#include "foundation/runtime/Component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vero::rtl;

namespace {

// Records every notice it gets and drops its link when the linked component goes.
class Probe : public TComponent {
 public:
  Probe(TComponent* owner, std::vector<std::string>* log, std::string tag)
      : TComponent(owner), log_(log), tag_(std::move(tag)) {}
  // The suffix " linked" shows that a probe died while still holding its link, so an expected "~w"
  // also proves the link was cleared in time.
  ~Probe() override { if (log_) log_->push_back("~" + tag_ + (link_ ? " linked" : "")); }
  void Link(TComponent* c) {
    link_ = c;
    if (c) c->FreeNotification(this);
  }
  TComponent* link_ = nullptr;

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op == TOperation::opRemove && c == link_) link_ = nullptr;
    if (log_) log_->push_back(tag_ + (op == TOperation::opInsert ? "+" : "-") + c->Name());
  }

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

TEST(Component, OwnerFreesItsComponentsLastFirst) {
  std::vector<std::string> log;
  {
    TComponent owner;
    new Probe(&owner, &log, "a");
    new Probe(&owner, &log, "b");
    EXPECT_EQ(owner.ComponentCount(), 2);
  }
  ASSERT_GE(log.size(), 2u);
  std::vector<std::string> frees;
  // Siblings also log each other's insertion and removal, so only the destructor entries are kept
  // to compare the order of freeing.
  for (auto& s : log) if (s[0] == '~') frees.push_back(s);
  EXPECT_EQ(frees, (std::vector<std::string>{"~b", "~a"}));
}

TEST(Component, FreedComponentLeavesItsOwner) {
  TComponent owner;
  auto* a = new TComponent(&owner);
  auto b = std::make_unique<TComponent>(&owner);
  EXPECT_EQ(a->Owner(), &owner);
  EXPECT_EQ(b->ComponentIndex(), 1);
  b.reset();
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), a);
  EXPECT_THROW(owner.Components(1), EListError);
}

TEST(Component, FreeNotificationClearsLinksAcrossOwners) {
  std::vector<std::string> log;
  TComponent ownerA, ownerB;
  auto* target = new TComponent(&ownerA);
  target->SetName("Alvo");
  auto* watcher = new Probe(&ownerB, &log, "w");
  watcher->Link(target);
  // The two components have different owners, so the notice can reach the watcher only through the
  // registration made in Link.
  delete target;
  EXPECT_EQ(watcher->link_, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"w-Alvo"}));
}

TEST(Component, SiblingsHearOfRemovalWhenTheOwnerGoes) {
  // The sibling that is freed second must not keep a link to the first.
  std::vector<std::string> log;
  {
    TComponent owner;
    auto* watcher = new Probe(&owner, &log, "w");
    auto* target = new TComponent(&owner);
    // The owner frees target first, being the last created, and w hears of it while still alive.
    // The component has no name, so nothing follows the sign in "w+" and "w-".
    watcher->Link(target);
  }
  // The sibling hears of the insertion too, as in the run time.
  EXPECT_EQ(log, (std::vector<std::string>{"w+", "w-", "~w"}));
}

TEST(Component, RemovedFreeNotificationIsNotSent) {
  std::vector<std::string> log;
  auto target = std::make_unique<TComponent>();
  Probe watcher(nullptr, &log, "w");
  watcher.Link(target.get());
  target->RemoveFreeNotification(&watcher);
  target.reset();
  EXPECT_TRUE(log.empty());
  // The pointer now dangles: it may be compared with null but not dereferenced.
  EXPECT_NE(watcher.link_, nullptr);  // the link was not cleared: nobody told it
}

TEST(Component, OwnerNotifiedOfInsertAndRemove) {
  std::vector<std::string> log;
  Probe owner(nullptr, &log, "o");
  auto c = std::make_unique<TComponent>();
  c->SetName("Filho");
  owner.InsertComponent(c.get());
  owner.RemoveComponent(c.get());
  EXPECT_EQ(c->Owner(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"o+Filho", "o-Filho"}));
}

TEST(Component, NamesAreIdentifiersUniqueUnderTheOwner) {
  TComponent owner;
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("ECF1");
  EXPECT_EQ(owner.FindComponent("ecf1"), a);
  try {
    b->SetName("Ecf1");
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "Duplicate component name: \"Ecf1\"");
  }
  try {
    b->SetName("1x");
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "Invalid component name: \"1x\"");
  }
  // An empty name is accepted without an exception, unlike "1x".
  b->SetName("");
  EXPECT_EQ(owner.FindComponent("nada"), nullptr);
}

}  // namespace
