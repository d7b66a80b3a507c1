/*
 * Feeds hand-made SDL events to WindowEvents and checks what the engine shows of them: pointer,
 * keys and text through Input, pause and quit through the application. Events are delivered in
 * batches, each followed by one frame, because presses and releases are visible for a frame and
 * several events may fall into the same one. The handler lives as long as the test, so what it
 * remembers, such as the leading finger, carries over from batch to batch.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "EngineTest.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

using engine::Input;
using engine::KeyCode;

namespace {

// Keeps every pause notice in order, so that a repeated notice shows as an extra entry.
class PauseListener : public engine::Component {
 public:
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// The events of a 360x640-point window drawn at 720x1280 pixels (a high-density display).
class WindowEventsTest : public EngineTest {
 protected:
  void TearDown() override {
    // The paused state belongs to the whole application, so a test that ends while minimised must
    // not hand it to the next one.
    engine::Application::SendPause(false);
    EngineTest::TearDown();
  }

  // Handles the events and runs a frame, so that Input shows them.
  void Deliver(std::initializer_list<SDL_Event> events) {
    // The window size in points comes first, then the drawable size in pixels; mouse positions are
    // therefore doubled.
    for (const SDL_Event& event : events) handler.Handle(event, {360, 640}, {720, 1280});
    Step();
  }

  // Positions are in points from the upper left. A press and a release differ only in their type,
  // as the state field stays 0 for both.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                         Uint32 which = 0) {
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION) {
      event.motion = {type, 0, 0, which, 0, x, y, 0, 0};
    } else {
      event.button = {type, 0, 0, which, button, 0, 1, 0, x, y};
    }
    return event;
  }
  // SDL gives finger positions as fractions of the window, from 0 to 1, measured from the upper
  // left.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger = {type, 0, 1, finger, x, y, 0, 0, 1, 0};
    return event;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = type;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    return event;
  }
  static SDL_Event OfType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
  }
  static SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event = OfType(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
  }

  engine::WindowEvents handler;
};

TEST_F(WindowEventsTest, LeftMouseButtonIsThePointerInPixelsFromTheLowerLeft) {
  Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
  EXPECT_TRUE(Input::pointerDown());
  // The pointer sits at the middle of the point: x is 10.5 * 2 = 21, and y, flipped to count from
  // below, is 1280 - 20.5 * 2 = 1239.
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(21, 1239));

  Deliver({Mouse(SDL_MOUSEMOTION, 100, 600)});
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(201, 79));

  // Other buttons, and the mouse events made up from touches, are not the pointer.
  Deliver({Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
           Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
           Mouse(SDL_MOUSEMOTION, 5, 5, 0, SDL_TOUCH_MOUSEID)});
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(201, 79));

  Deliver({Mouse(SDL_MOUSEBUTTONUP, 100, 600)});
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(WindowEventsTest, FirstFingerIsThePointerUntilItLifts) {
  Deliver({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f)});
  EXPECT_TRUE(Input::pointerDown());
  // Fractions scale straight to pixels, with no half-point shift: 0.25 * 720 = 180 and (1 - 0.75)
  // * 1280 = 320.
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(180, 320));

  // The second finger's moves and its lift must neither shift the pointer nor release it.
  Deliver({Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f), Finger(SDL_FINGERUP, 8, 0.5f, 0.5f)});
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(180, 320));

  // The move and the lift share a frame, so the release must be reported at the new position.
  Deliver({Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(360, 640));

  // With the first finger gone, the next one to touch leads.
  Deliver({Finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f)});
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(0, 1280));
}

TEST_F(WindowEventsTest, BackKeysAndText) {
  SDL_Event text = OfType(SDL_TEXTINPUT);
  // The event holds its text in a fixed array, so it is copied in; the two escaped bytes are one
  // accented letter in UTF-8.
  std::strcpy(text.text.text, "h\xC3\xA9");
  Deliver({Key(SDL_KEYDOWN, SDLK_AC_BACK), Key(SDL_KEYDOWN, SDLK_BACKSPACE), text});
  // The Back key of a phone arrives as Escape.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  EXPECT_EQ(Input::inputString(), "h\xC3\xA9");

  // A held key's repeats are not new presses.
  Deliver({Key(SDL_KEYUP, SDLK_AC_BACK), Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1)});
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));

  Deliver({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(WindowEventsTest, MinimisingPausesRestoringResumesClosingQuits) {
  auto* listener = engine::GameObject::Create("listener")->AddComponent<PauseListener>();
  Deliver({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(engine::Application::isPaused());
  // The second restore arrives when the application already runs, and must not send another resume
  // notice.
  Deliver({WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_FALSE(engine::Application::isPaused());
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(app->quitRequested());

  Deliver({OfType(SDL_QUIT)});
  EXPECT_TRUE(app->quitRequested());
}

TEST_F(WindowEventsTest, DisplayChangeIsReportedOnce) {
  EXPECT_FALSE(handler.TakeDisplayChanged());
  Deliver({WindowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED)});
  EXPECT_TRUE(handler.TakeDisplayChanged());
  // Taking the flag clears it.
  EXPECT_FALSE(handler.TakeDisplayChanged());
}

}  // namespace
