#pragma once

// The order in which an App creates and drives its engine modules, in one place: physics
// steps first; the canvas lays out before UI events route the pointer; rendering comes last.
namespace engine::ModuleOrder {

constexpr int kPhysics = 100;
constexpr int kAudio = 300;
constexpr int kCanvasLayout = 500;
constexpr int kUiEvents = 510;
// Messages from the Java side, after the pointer events and before Update.
constexpr int kJavaMessages = 520;
// Outcomes of background saves, before Update.
constexpr int kSaves = 530;
constexpr int kRender = 1000;

}  // namespace engine::ModuleOrder
