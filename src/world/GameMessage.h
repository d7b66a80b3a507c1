#pragma once

// Message kinds broadcast between track objects.
enum class GameMessage { Null = 0, OnGrenade = 1 };
