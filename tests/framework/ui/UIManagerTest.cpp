/*
 * Checks the stack of open UI panels: which state calls a panel gets, and in what order, as panels
 * are opened, closed or sent the back key. The panels are built from small templates written to a
 * temporary folder, each carrying a component that notes its calls in one shared list. Tests
 * compare that list with the expected sequence, and compare the stack and the children of the UI
 * root with what should be open. Closed panels destroy their own objects, so some tests run a
 * frame before they look for what is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Valtrane/Framework/UI/UIMgr.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using Valtrane::UI::UIBase;
using Valtrane::UI::UIManager;
using Valtrane::UI::UIMgr;

// Shared by all panels, because the manager creates them from templates and a test can't hand them
// a recorder. It outlives a test, so SetUp clears it.
std::vector<std::string> calls;

// Follows the panels' pattern: LeaveState destroys its own object.
class RecordingPanel : public UIBase {
public:
    void EnterState() override { Note("Enter"); }
    // The call is noted first, while the owner, whose name goes into the entry, is certainly still
    // there.
    void LeaveState() override {
        Note("Leave");
        engine::Destroy(&Owner());
    }
    void PauseState() override { Note("Pause"); }
    void ResumeState() override { Note("Resume"); }
    // The play panel answers the back key itself; the others leave it to the stack.
    bool OnBack() override {
        Note("Back");
        return Owner().Name() == "GameingPanel";
    }

private:
    void Note(const char* what) { calls.push_back(Owner().Name() + "." + what); }
};

class UIManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        calls.clear();
        // The type must be known before a template naming it is loaded, or the template would load
        // as nothing.
        engine::ComponentRegistry::Register<RecordingPanel>("RecordingPanel");
        for (const char* name : {"GameingPanel", "SettingPanel"})
            folder.Write(std::string("Prefabs/UI/") + name + ".json",
                         std::string(R"({"template": {"name": ")") + name +
                             R"(", "components": [{"type": "RecordingPanel"}]}})");
        engine::ResourceStore::Shared().SetRoots({folder.Path().string()});
        // The manager hangs the panels under this "Panel" object, which is why the tests can count
        // its children.
        engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
        root = engine::SceneObject::Create("Panel", canvas);
    }
    // Names run from the bottom of the stack to the panel in front.
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (UIBase* panel : UIManager::GetInstance()->OpenPanels())
            names.push_back(panel->Owner().Name());
        return names;
    }
    testing_support::TempFolder folder;
    engine::SceneObject* root = nullptr;
};

TEST_F(UIManagerTest, OpeningPausesTheTopAndClosingResumesIt) {
    UIMgr::OpenUI("GameingPanel");
    UIMgr::OpenUI("SettingPanel");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel", "SettingPanel"}));
    EXPECT_EQ(root->ChildCount(), 2u) << "panels are made under the UI root";
    UIMgr::CloseUI();
    // The old top is paused before the new panel enters, and the closed panel leaves before the
    // one below it resumes.
    EXPECT_EQ(calls, (std::vector<std::string>{"GameingPanel.Enter", "GameingPanel.Pause",
                                               "SettingPanel.Enter", "SettingPanel.Leave",
                                               "GameingPanel.Resume"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
}

TEST_F(UIManagerTest, BackGoesToThePanelInFrontWhichAnswersItOrIsClosed) {
    UIManager::GetInstance()->Back();
    EXPECT_TRUE(calls.empty()) << "nothing open, nothing to do";
    UIMgr::OpenUI("GameingPanel");
    UIMgr::OpenUI("SettingPanel");
    calls.clear();
    UIManager::GetInstance()->Back();
    // SettingPanel returns false from OnBack, so Back goes on to close it, with the same Leave and
    // Resume as CloseUI.
    EXPECT_EQ(calls, (std::vector<std::string>{"SettingPanel.Back", "SettingPanel.Leave",
                                               "GameingPanel.Resume"}));
    calls.clear();
    UIManager::GetInstance()->Back();
    // GameingPanel returns true, so there is no Leave after its Back and it stays on the stack.
    EXPECT_EQ(calls, (std::vector<std::string>{"GameingPanel.Back"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
}

TEST_F(UIManagerTest, ReopeningAfterACloseMakesAFreshInstance) {
    UIMgr::OpenUI("SettingPanel");
    // The Ref can be asked whether its panel is still alive, and for its id afterwards; a plain
    // pointer would dangle once the panel is destroyed.
    engine::Ref<UIBase> first(UIManager::GetInstance()->OpenPanels().back());
    UIMgr::CloseUI();
    // LeaveState has asked for the destruction; a frame is run so that it is carried out before
    // the check.
    testing_support::RunFrames(1);
    EXPECT_FALSE(first.IsAlive());
    UIMgr::OpenUI("SettingPanel");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"SettingPanel"}));
    EXPECT_NE(UIManager::GetInstance()->OpenPanels().back()->Id(), first.Id());
}

TEST_F(UIManagerTest, ClosingAndReopeningInOneFrameLeavesALivePanelOnTheStack) {
    // Wrapping both ways of closing in lambdas without captures gives them one function pointer
    // type, so the loop can run the same steps for each.
    const std::vector<void (*)()> closes = {[] { UIMgr::CloseUI(); },
                                            [] { UIMgr::CloseUI("SettingPanel"); }};
    for (auto close : closes) {
        UIMgr::OpenUI("SettingPanel");
        close();
        UIMgr::OpenUI("SettingPanel");
        // The closed instance and its replacement have the same name. After this frame only the
        // new one may remain, both on the stack and under the root.
        testing_support::RunFrames(1);
        EXPECT_EQ(Stack(), (std::vector<std::string>{"SettingPanel"}));
        EXPECT_EQ(root->ChildCount(), 1u);
        // Closing and running a frame gives the second round an empty stack and an empty root.
        UIMgr::CloseUI();
        testing_support::RunFrames(1);
    }
}

TEST_F(UIManagerTest, ClosingTheLastPanelResumesNothing) {
    // Closing with nothing open must leave no entry, which the full list below confirms.
    UIMgr::CloseUI();
    UIMgr::OpenUI("GameingPanel");
    UIMgr::CloseUI();
    EXPECT_EQ(calls, (std::vector<std::string>{"GameingPanel.Enter", "GameingPanel.Leave"}));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(UIManagerTest, ClosingByANameThatIsNotOpenOnlyResumesTheTop) {
    UIMgr::OpenUI("GameingPanel");
    calls.clear();
    UIMgr::CloseUI("SettingPanel");
    // The open panel gets a Resume although it was not paused before, and it is not closed in
    // place of the named one.
    EXPECT_EQ(calls, (std::vector<std::string>{"GameingPanel.Resume"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
    EXPECT_EQ(root->ChildCount(), 1u) << "no stray instance is made";
}

TEST_F(UIManagerTest, ClosingByNamePopsTheOpenPanel) {
    UIMgr::OpenUI("GameingPanel");
    UIMgr::OpenUI("SettingPanel");
    calls.clear();
    UIMgr::CloseUI("SettingPanel");
    EXPECT_EQ(calls, (std::vector<std::string>{"SettingPanel.Leave", "GameingPanel.Resume"}));
}

TEST_F(UIManagerTest, AnUnknownNameChangesNothing) {
    UIMgr::OpenUI("GameingPanel");
    calls.clear();
    engine::LogCapture log;
    // The template has to be looked up before the top panel is paused; otherwise a failed open
    // would leave GameingPanel paused with nothing in front of it.
    UIMgr::OpenUI("NoSuchPanel");
    EXPECT_TRUE(calls.empty()) << "the panel in front is not paused for nothing";
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"no panel template named NoSuchPanel"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
}

}  // namespace
