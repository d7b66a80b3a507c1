/*
 * Drives the shared input entries by hand, with no on-screen control involved: the tests write
 * press state into an entry and call its EndFrame where a frame should pass. The entries are
 * static state behind accessors that return references, so the mapping tests compare addresses
 * rather than values. Because that state could outlive an app, the last test checks that a restart
 * puts it back to rest.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "framework/InputManager.h"

namespace {

using Brevon::InputManager;

using InputManagerTest = EngineTest;

TEST_F(InputManagerTest, ButtonCountsItsHoldAndReportsTheReleaseForOneFrame) {
  InputManager::Button& button = InputManager::Fire();
  button.PointerDown();
  EXPECT_TRUE(button.isPointerDown);
  EXPECT_FALSE(button.isPointerHold);

  // The hold starts at the first EndFrame after the press, not at the press itself, and each call
  // adds its time: 0.25 + 0.5 = 0.75.
  button.EndFrame(0.25f);
  button.EndFrame(0.5f);
  EXPECT_TRUE(button.isPointerDown);
  EXPECT_TRUE(button.isPointerHold);
  EXPECT_FLOAT_EQ(button.pressTime, 0.75f);

  button.PointerUp();
  EXPECT_TRUE(button.isPointerUp);
  EXPECT_FALSE(button.isPointerDown);
  EXPECT_FALSE(button.isPointerHold);
  EXPECT_EQ(button.pressTime, 0.0f);

  // The release lasts until the next EndFrame, which adds no press time because the button is up.
  button.EndFrame(0.25f);
  EXPECT_FALSE(button.isPointerUp);
  EXPECT_EQ(button.pressTime, 0.0f);
}

TEST_F(InputManagerTest, PressAfterAReleaseInTheSameFrameClearsTheRelease) {
  InputManager::Button& button = InputManager::Jump();
  button.PointerDown();
  button.PointerUp();
  button.PointerDown();
  EXPECT_FALSE(button.isPointerUp);
  EXPECT_TRUE(button.isPointerDown);
}

TEST_F(InputManagerTest, ButtonTypesAndHandsNameTheirOwnEntries) {
  using Type = InputManager::ButtonType;
  const std::pair<Type, InputManager::Button& (*)()> buttons[] = {
      {Type::Jump, &InputManager::Jump},
      {Type::Fire, &InputManager::Fire},
      {Type::Accelerate, &InputManager::Accelerate},
      {Type::Boost, &InputManager::Boost},
      {Type::Break, &InputManager::Break},
      {Type::Left, &InputManager::Left},
      {Type::Right, &InputManager::Right},
      {Type::Horn, &InputManager::Horn},
  };
  for (const auto& [type, entry] : buttons) {
    EXPECT_EQ(&InputManager::GetButton(type), &entry()) << static_cast<int>(type);
  }
  EXPECT_NE(&InputManager::Jump(), &InputManager::Horn());
  // A value outside the enum falls back to the Jump entry.
  EXPECT_EQ(&InputManager::GetButton(static_cast<Type>(42)), &InputManager::Jump());

  EXPECT_EQ(&InputManager::GetJoystick(InputManager::Hand::Left), &InputManager::JoystickLeft());
  EXPECT_EQ(&InputManager::GetJoystick(InputManager::Hand::Right), &InputManager::JoystickRight());
  EXPECT_NE(&InputManager::JoystickLeft(), &InputManager::JoystickRight());
}

TEST_F(InputManagerTest, ANewAppReleasesEveryEntry) {
  InputManager::Horn().PointerDown();
  InputManager::JoystickRight().horizontalValue = 1;
  InputManager::Steering().totalAngle = 90;
  RestartApp();
  EXPECT_FALSE(InputManager::Horn().isPointerDown);
  EXPECT_EQ(InputManager::JoystickRight().horizontalValue, 0.0f);
  EXPECT_EQ(InputManager::Steering().totalAngle, 0.0f);
}

}  // namespace
