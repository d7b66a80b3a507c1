/*
 * Numbers the keys from 0, so Count sizes the key bitsets.
 */
#pragma once

namespace engine {

enum class KeyCode { Escape, Backspace, Return, LeftArrow, RightArrow, Count };

}  // namespace engine
