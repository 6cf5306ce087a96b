/*
 * Exercises the store of link projects: handing out and releasing ids, renaming, updating with a
 * description, and the text form of an entry. The fixture opens the store on a fresh test
 * database, and the helpers add projects or list them as "id:name" in chain order, so most checks
 * compare whole lists. The update test also makes file operations fail one after another, to show
 * that a project survives a rewrite that breaks off.
 */
#include "store/sections/link_project_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "store/sections/tests/database_fixture.h"

namespace {

class LinkProjectTest : public DatabaseTest {
 protected:
  LinkProjectTest() : DatabaseTest("link_projects") {}
  void SetUp() override {
    DatabaseTest::SetUp();
    store_.OpenLinkProjectStore();
  }
  // Disarming comes first so that a fault still waiting cannot strike during the base class's
  // clean-up.
  void TearDown() override {
    DisarmFileFault();
    DatabaseTest::TearDown();
  }

  // The name is copied without a NUL when it fills the field; shorter names end in the zeros of
  // the initialised record. An id of -1 lets the store choose, and the text length includes the
  // NUL.
  int Add(const char* name, std::int32_t id = -1, const char* description = "about it") {
    LinkProjectRecord project{};
    std::memcpy(project.name, name, strnlen(name, sizeof project.name));
    return store_.InsertLinkProject(&project, description,
                                    static_cast<std::int32_t>(std::strlen(description) + 1), id);
  }
  // "id:name" of every project in chain order.
  std::vector<std::string> Listed() {
    std::vector<std::string> listed;
    for (const LinkProjectEntry& e : store_.ListLinkProjects()) {
      listed.push_back(std::to_string(e.project.id) + ":" +
                       std::string(e.project.name, strnlen(e.project.name, 50)));
    }
    return listed;
  }
  // Only the id is filled in, which is enough for the delete and rename calls to find the project.
  LinkProjectRecord Project(std::int32_t id) {
    LinkProjectRecord project{};
    project.id = id;
    return project;
  }

  LinkProjectStore store_;
};

TEST_F(LinkProjectTest, DefaultsComeFirstInIdOrderAndAgainOnceEveryProjectIsGone) {
  EXPECT_FALSE(store_.AnyProjectIdInUse());
  EXPECT_EQ(store_.AddDefaultProject("Daily Project", "everyday"), 1);
  EXPECT_EQ(store_.AddDefaultProject("Business Project", "business"), 1);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"0:Daily Project", "1:Business Project"}));
  EXPECT_TRUE(store_.AnyProjectIdInUse());
  // The release flag gives the id back along with the delete. Without it the id would stay in use
  // and the last check would fail.
  EXPECT_EQ(store_.DeleteLinkProject(Project(0), kReleaseProjectId), 1);
  EXPECT_EQ(store_.DeleteLinkProject(Project(1), kReleaseProjectId), 1);
  EXPECT_FALSE(store_.AnyProjectIdInUse());
}

TEST_F(LinkProjectTest, IdsAreHandedOutLowestFreeFirstAndTheHundredthAndFirstIsRefused) {
  for (int i = 0; i < kMaxLinkProjects; ++i) ASSERT_EQ(Add(("p" + std::to_string(i)).c_str()), 1);
  EXPECT_EQ(Add("one too many"), kLinkProjectsFull);
  EXPECT_EQ(store_.ListLinkProjects().size(), 100u);

  // With ids 0 to 99 taken, releasing 0 makes it the lowest free id, so the new project gets it
  // and heads the list.
  EXPECT_EQ(store_.DeleteLinkProject(Project(0), kReleaseProjectId), 1);
  EXPECT_EQ(Add("new"), 1);
  EXPECT_EQ(Listed().front(), "0:new");
  // Without the release flag the id stays taken; a missing project frees nothing.
  EXPECT_EQ(store_.DeleteLinkProject(Project(5), 5), 1);
  // Project 5 is already gone, so this call answers -1 and its release flag has no effect. The
  // next add is refused although only 99 projects are left.
  EXPECT_EQ(store_.DeleteLinkProject(Project(5), kReleaseProjectId), -1);
  EXPECT_EQ(Add("still full"), kLinkProjectsFull);
}

// Sixty characters are cut to the 50 the name field holds, with no NUL after them. A missing
// project answers 0 here, while delete answers -1.
TEST_F(LinkProjectTest, RenameKeepsFiftyCharactersAndAnswersZeroForAMissingProject) {
  ASSERT_EQ(Add("old"), 1);
  std::string sixty(60, 'x');
  EXPECT_EQ(store_.RenameLinkProject(Project(0), sixty.c_str()), 1);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"0:" + std::string(50, 'x')}));
  EXPECT_EQ(store_.RenameLinkProject(Project(7), "nobody"), 0);
}

TEST_F(LinkProjectTest, UpdateKeepsTheIdAndAFailedRewriteLeavesTheOldProject) {
  ASSERT_EQ(Add("first", -1, "first text"), 1);
  LinkProjectRecord project = Project(0);
  std::strcpy(project.name, "renamed");
  // The length 21 is the 20 characters of the description plus the NUL.
  ASSERT_EQ(store_.UpdateLinkProject(project, "a longer description", 21), 1);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"0:renamed"}));
  std::int32_t position = store_.ListLinkProjects()[0].position;
  EXPECT_EQ(store_.ReadLinkProjectTextLength(position), 21);
  char text[32] = {};
  EXPECT_EQ(store_.ReadLinkProjectText(position, text, 21), 21);
  EXPECT_STREQ(text, "a longer description");

  // Every file operation of an update failing in turn: the project is never lost.
  std::strcpy(project.name, "again");
  // Each pass lets a later file operation fail. The loop ends when the update finishes before the
  // fault is reached, so an update of 60 or more operations would not be covered to its end.
  for (int nth = 1; nth < 60; ++nth) {
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = store_.UpdateLinkProject(project, "x", 2);
    bool fired = FileFaultFired();
    // Listing reads files as well, so a fault that has not fired must be disarmed before it.
    DisarmFileFault();
    std::vector<std::string> listed = Listed();
    // Exactly one entry means that the project is neither lost nor left behind twice.
    ASSERT_EQ(listed.size(), 1u) << nth;
    if (result != 1) {
      EXPECT_EQ(listed[0], "0:renamed") << nth;
    }
    if (!fired) break;
    if (result == 1) {  // the fault hit after the rewrite: start over from the old name
      std::strcpy(project.name, "renamed");
      ASSERT_EQ(store_.UpdateLinkProject(project, "y", 2), 1);
      std::strcpy(project.name, "again");
    }
  }
}

// An entry reads position, id and name with dashes between them. Only the first two dashes
// separate, so the name keeps its own. An empty text changes neither the record nor the position,
// which is why 446000 is still there at the end.
TEST(LinkProjectEntryText, FormatsAndSplitsOnTheFirstTwoDashes) {
  LinkProjectRecord project{};
  project.id = 7;
  std::strcpy(project.name, "Smith-Jones - 2004");
  std::string entry = FormatLinkProjectEntry(446000, project);
  EXPECT_EQ(entry, "446000-7-Smith-Jones - 2004");

  LinkProjectRecord parsed{};
  std::int32_t position = 0;
  ParseLinkProjectText(entry.c_str(), &parsed, &position);
  EXPECT_EQ(position, 446000);
  EXPECT_EQ(parsed.id, 7);
  EXPECT_STREQ(parsed.name, "Smith-Jones - 2004");

  LinkProjectRecord untouched{};
  untouched.id = 3;
  ParseLinkProjectText("", &untouched, &position);
  EXPECT_EQ(untouched.id, 3);
  EXPECT_EQ(position, 446000);
}

}  // namespace
