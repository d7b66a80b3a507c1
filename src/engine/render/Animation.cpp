/*
 * Plays named clips on an object and its children. Play and CrossFade start states through Begin,
 * which binds each curve to a Transform; Update advances times and fades, then calls Sample.
 * Sample sums the weighted curve values per target and property into blends_, and only then writes
 * them to the transforms, so the states mix before anything moves. Halt ends a state but leaves
 * the last applied pose in place.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <glm/gtx/euler_angles.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(engine::Animation, "Animation");

namespace engine {

namespace {

using Property = AnimationClip::Property;

// Builds Y * X * Z, so a vector is turned about z first, then x, then y. The result stores w last:
// (0, 90, 0) gives about (0, 0.707, 0, 0.707).
glm::vec4 EulerToQuaternion(const glm::vec4& degrees) {
  const glm::vec3 radians = glm::radians(glm::vec3(degrees));
  const glm::quat rotation = glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
  clip_ = std::move(clip);
  // An existing state of that name is kept, so choosing a default clip does not disturb its
  // playback.
  if (clip_ && !GetState(clip_->name())) AddClip(clip_);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip) return;
  // Must come before clip is moved into the new state.
  if (name.empty()) name = clip->name();
  auto state = std::make_shared<AnimationState>(std::move(name), std::move(clip));
  auto existing = std::find_if(states_.begin(), states_.end(),
                               [&](const auto& held) { return held->name() == state->name(); });
  // Replacing drops the old state with its time and weight, so a raw pointer from an earlier
  // GetState must not be used afterwards.
  if (existing != states_.end()) {
    *existing = std::move(state);
  } else {
    states_.push_back(std::move(state));
  }
}

AnimationState* Animation::GetState(std::string_view name) const {
  for (const auto& state : states_) {
    if (state->name() == name) return state.get();
  }
  return nullptr;
}

bool Animation::Play(std::string_view name) {
  AnimationState* state = GetState(name);
  if (!state) {
    Log::Warning("Animation \"" + std::string(name) + "\" cannot play: there is no such clip");
    return false;
  }
  for (const auto& other : states_) {
    if (other.get() != state) Halt(*other);
  }
  if (!state->enabled) Begin(*state);
  // Also cancels a fade in progress, including a fade-out that would have stopped this state.
  state->weight = 1;
  state->fading_ = false;
  return true;
}

bool Animation::Play() {
  if (!clip_) return false;
  return Play(clip_->name());
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0) return Play(name);
  AnimationState* state = GetState(name);
  if (!state) {
    Log::Warning("Animation \"" + std::string(name) + "\" cannot fade in: there is no such clip");
    return false;
  }
  for (const auto& other : states_) {
    if (other.get() == state || !other->enabled) continue;
    other->fading_ = true;
    other->fadeTarget_ = 0;
    // Weight change per second: a fadeLength of 0.5 gives 2, so a state at weight 0.4 is gone
    // after 0.2 seconds.
    other->fadeRate_ = 1 / fadeLength;
  }
  // A state that is already playing keeps its time and fades up from its present weight.
  if (!state->enabled) {
    Begin(*state);
    state->weight = 0;
  }
  state->fading_ = true;
  state->fadeTarget_ = 1;
  state->fadeRate_ = 1 / fadeLength;
  return true;
}

void Animation::Stop() {
  for (const auto& state : states_) Halt(*state);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) Halt(*state);
}

void Animation::Rewind() {
  for (const auto& state : states_) state->time = 0;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* state = GetState(name)) state->time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = GetState(name);
  return state && state->enabled;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(),
                     [](const auto& state) { return state->enabled; });
}

void Animation::Awake() {
  // States must exist before OnEnable, since Play finds clips by state name. The default clip
  // comes last and adds a state only if the list did not supply one.
  for (const auto& clip : clips_) AddClip(clip);
  SetClip(clip_);
}

void Animation::OnEnable() {
  if (playAutomatically && clip_) Play();
}

void Animation::Update() {
  const float delta = Time::deltaTime();
  bool playing = false;
  for (const auto& state : states_) {
    if (!state->enabled) continue;
    // A state started since the last pass shows its start first.
    if (!state->fresh_) state->time += delta * state->speed;
    // Only the time waits for one pass; a fade moves from the first pass on.
    state->fresh_ = false;
    if (state->fading_) {
      state->weight =
          engine::Mathf::MoveTowards(state->weight, state->fadeTarget_, state->fadeRate_ * delta);
      // The equality test relies on MoveTowards landing exactly on the target.
      if (state->weight == state->fadeTarget_) state->fading_ = false;
      // A state that has faded out is halted before sampling and no longer counts as playing.
      if (!state->fading_ && state->fadeTarget_ <= 0) Halt(*state);
    }
    playing = playing || state->enabled;
  }
  // With nothing playing, the transforms are left for other code to move.
  if (!playing) return;
  Sample();
  // A Once clip shows its last pose, then stops.
  for (const auto& state : states_) {
    if (state->enabled && state->Finished()) Halt(*state);
  }
}

void Animation::OnDestroy() {
  states_.clear();
  blends_.clear();
}

// Does not advance time, so it can be called directly after changing a state's time or weight.
void Animation::Sample() {
  blends_.clear();
  for (const auto& state : states_) {
    if (state->enabled && state->weight > 0) Accumulate(*state);
  }
  // Transforms first: a change of active state may run callbacks.
  for (const Blend& blend : blends_) {
    if (blend.channel != Property::Active) Apply(blend);
  }
  for (const Blend& blend : blends_) {
    if (blend.channel == Property::Active) Apply(blend);
  }
}

void Animation::Begin(AnimationState& state) {
  state.enabled = true;
  state.fresh_ = true;
  state.time = 0;
  state.targets_.clear();
  for (const auto& curve : state.clip()->curves()) {
    // Adds an entry even when Find yields no child, because targets_[i] must belong to curve i.
    // Children added or renamed later are not picked up until the state starts again.
    state.targets_.emplace_back(curve.path.empty() ? transform() : transform()->Find(curve.path));
  }
}

// Leaves weight alone; Play and CrossFade set it when they start a stopped state.
void Animation::Halt(AnimationState& state) {
  state.enabled = false;
  state.time = 0;
  state.fading_ = false;
}

void Animation::Accumulate(const AnimationState& state) {
  const float time = state.WrappedTime();
  const auto& curves = state.clip()->curves();
  for (size_t i = 0; i < curves.size() && i < state.targets_.size(); ++i) {
    Transform* target = state.targets_[i].get();
    if (!target) continue;
    const AnimationClip::Curve& curve = curves[i];
    glm::vec4 value = curve.Evaluate(time);
    Property channel = curve.property;
    if (channel == Property::LocalEulerAngles) {
      // Converting here lets Euler and quaternion curves for one target share a blend.
      value = EulerToQuaternion(value);
      channel = Property::LocalRotation;
    }
    Blend& blend = BlendFor(target, channel);
    if (channel == Property::Active) {
      // On and off cannot be averaged, so the heaviest state decides. On equal weights the earlier
      // state in states_ wins, and the initial -1 lets the first one in.
      if (state.weight > blend.activeWeight) {
        blend.active = value.x > 0.5f;
        blend.activeWeight = state.weight;
      }
    } else {
      // Quaternions q and -q are the same rotation; sum them on the same side.
      if (channel == Property::LocalRotation && glm::dot(blend.sum, value) < 0) value = -value;
      // Weights 0.5 and 0.25 with x values 2 and 8 give a sum of 3 and a total weight of 0.75.
      blend.sum += state.weight * value;
    }
    blend.weight += state.weight;
  }
}

Animation::Blend& Animation::BlendFor(Transform* target, Property channel) {
  for (Blend& blend : blends_) {
    if (blend.channel == channel && blend.target == target) return blend;
  }
  // Growing the vector can move its elements, so a returned reference holds only until the next
  // BlendFor call.
  Blend& blend = blends_.emplace_back();
  blend.target = target;
  blend.channel = channel;
  return blend;
}

void Animation::Apply(const Blend& blend) {
  Transform* target = blend.target.get();
  if (!target || blend.weight <= 0) return;
  // Below full weight the pose blends with the target's own value.
  const float share = std::min(blend.weight, 1.0f);
  switch (blend.channel) {
    case Property::Active:
      // Applied in full at any weight above 0, without regard to share.
      target->gameObject()->SetActive(blend.active);
      break;
    case Property::LocalRotation:
    case Property::LocalEulerAngles: {
      // Normalising removes the weight from the sum, so no division is needed. The constructor
      // takes w first, whereas the vector holds it last.
      const glm::quat rotation =
          glm::normalize(glm::quat(blend.sum.w, blend.sum.x, blend.sum.y, blend.sum.z));
      target->SetLocalRotation(glm::slerp(target->localRotation(), rotation, share));
      break;
    }
    case Property::LocalPosition:
      // For a sum of 3 at weight 0.75 the average is 4; a target at 0 moves by a share of 0.75 and
      // ends at 3.
      target->SetLocalPosition(
          glm::mix(target->localPosition(), glm::vec3(blend.sum) / blend.weight, share));
      break;
    case Property::LocalScale:
      target->SetLocalScale(
          glm::mix(target->localScale(), glm::vec3(blend.sum) / blend.weight, share));
      break;
  }
}

}  // namespace engine
